#pragma once

namespace velmora {

// The object names of the new-name dialog and of its parts, by role, as the designer named
// them: the names that automation and the tests find them by.
struct NewNameDialogNames {
  static constexpr const char* dialog = "Form3";
  static constexpr const char* group = "GroupBox1";
  static constexpr const char* nameEdit = "Edit1";
  static constexpr const char* buttonsLine = "Bevel1";
  static constexpr const char* okButton = "BitBtn1";
  static constexpr const char* cancelButton = "BitBtn2";
};

}  // namespace velmora
