#pragma once

namespace velmora {

// The object names of the main window and of the parts it holds, by role, as the designer
// named them: the names that automation and the tests find them by.
struct MainWindowNames {
  static constexpr const char* window = "Form1";
  static constexpr const char* toolBar = "ToolBar1";
  static constexpr const char* pages = "PageControl1";
  static constexpr const char* filesPage = "TabSheet1";
  static constexpr const char* settingsPage = "TabSheet2";
  static constexpr const char* pathList = "ListBox1";
  static constexpr const char* statusLine = "StatusBar1";
  // The status line's place for the reason of the current row's mark.
  static constexpr const char* rowReason = "RowReason";
};

}  // namespace velmora
