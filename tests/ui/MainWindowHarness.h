#pragma once

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/RecordingMediaDevice.h"
#include "tests/ui/ScriptedPrompts.h"
#include "ui/Aboutunit.h"
#include "ui/FileGrid.h"
#include "ui/FilesPageNames.h"
#include "ui/MainWindowNames.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/PathListView.h"

namespace velmora {

// A scratch folder to list and rename in, holding files that each contain their own name.
class Mp3Folder : public ScratchFolder {
 public:
  explicit Mp3Folder(const std::vector<std::string>& names = {}) {
    for (const std::string& name : names) Add(name);
  }

  void Add(const std::string& name) const { CreateFile(name, name); }
  QString qpath() const { return QString::fromStdString(path()); }
  // The path of `relative` in the folder as the window shows it, with the system's separators.
  QString qpath(const QString& relative) const {
    return QDir::toNativeSeparators(qpath() + "/" + relative);
  }
};

// The program as start-up builds it, with scripted prompts and a recording media device.
// The working directory is put back when it ends.
struct MainWindowHarness {
  MainWindowHarness() : form1(gridWays, device, prompts), form2(&form1), form3(gridWays, &form1) {
    form1.AttachDialogs(form2, form3);
    form1.show();
  }
  ~MainWindowHarness() {
    std::error_code ignored;
    std::filesystem::current_path(startFolder, ignored);
  }

  FileGrid& grid() { return *form1.findChild<FileGrid*>(FilesPageNames::grid); }
  PathListView& list() { return *form1.findChild<PathListView*>(MainWindowNames::pathList); }
  QLineEdit& folderEdit() { return *form1.findChild<QLineEdit*>(FilesPageNames::folderEdit); }
  QCheckBox& checkBox(const char* name) { return *form1.findChild<QCheckBox*>(name); }
  QLineEdit& edit(const char* name) { return *form1.findChild<QLineEdit*>(name); }
  QString status() const { return form1.statusBar()->currentMessage(); }

  // Picks the folder through the picker, as Ctrl+O does.
  void ChooseFolder(const QString& folder) {
    prompts.folderAnswers.push_back(folder);
    form1.actions().selectDir->trigger();
  }
  // The texts of one grid column, data rows 1 to `rows`.
  std::vector<QString> Column(int column, int rows) const {
    std::vector<QString> texts;
    const QAbstractItemModel* model = const_cast<MainWindowHarness*>(this)->grid().model();
    for (int row = 0; row < rows; ++row)
      texts.push_back(model->index(row, column).data().toString());
    return texts;
  }
  // Where grid row `row` (1-based, under the header) lies in the grid's viewport.
  QPoint GridRowPoint(int row) {
    return grid().visualRect(grid().model()->index(row - 1, 0)).center();
  }

  std::filesystem::path startFolder = std::filesystem::current_path();
  FileTable table;
  GridWays gridWays{table};
  RecordingMediaDevice device;
  ScriptedPrompts prompts;
  TForm1 form1;
  TForm2 form2;
  TForm3 form3;
};

}  // namespace velmora
