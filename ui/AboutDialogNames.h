#pragma once

#include <array>

namespace velmora {

// The object names of the About dialog and of its parts, by role, as the designer named
// them: the names that automation and the tests find them by.
struct AboutDialogNames {
  static constexpr const char* dialog = "Form2";
  static constexpr const char* group = "GroupBox1";
  static constexpr const char* credits = "Memo1";
  static constexpr const char* logoTextFrame = "Bevel1";
  static constexpr const char* logoStart = "Label1";
  static constexpr const char* logoMiddle = "Label2";
  static constexpr const char* logoEnd = "Label3";
  static constexpr const char* version = "Label4";
  static constexpr const char* logoCircle = "Shape1";
  static constexpr const char* logoBarsFrame = "Bevel2";
  // In the designer's order, not quite their order on screen: the third stands right of the
  // fourth.
  static constexpr std::array<const char*, 5> logoBars = {
      "ProgressBar1", "ProgressBar2", "ProgressBar3", "ProgressBar4", "ProgressBar5"};
  static constexpr const char* logoBarsLine = "Bevel3";
  static constexpr const char* leftOfOk = "Bevel4";
  static constexpr const char* rightOfOk = "Bevel5";
  static constexpr const char* okButton = "BitBtn1";
  static constexpr const char* animationTimer = "Timer1";
};

}  // namespace velmora
