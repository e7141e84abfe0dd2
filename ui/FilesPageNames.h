#pragma once

namespace velmora {

// The object names of the files page's controls, by role, as the designer named them: the
// names that automation and the tests find the controls by.
struct FilesPageNames {
  static constexpr const char* folderEdit = "Edit1";
  static constexpr const char* folderButton = "SpeedButton1";
  static constexpr const char* grid = "StringGrid1";
  static constexpr const char* playerPanel = "Panel1";
  static constexpr const char* playerProgress = "ProgressBar1";
};

}  // namespace velmora
