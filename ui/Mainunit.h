#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

#include "engine/PreviewRename.h"
#include "engine/Reporter.h"
#include "engine/Undo.h"
#include "platform/Folder.h"
#include "ui/Actions.h"

class QStatusBar;
class QTabWidget;

namespace velmora {

class FileTable;
class GridWays;
class FileTableModel;
class FilesPage;
class HelpViewer;
class HintTracker;
class MainToolBar;
class MediaDevice;
class PathListModel;
class PathListView;
class PlayerController;
class Prompts;
class RenameSettingsPage;
class RowMarks;
class TagReading;
class TForm2;
class TForm3;

// The main window: the file table on a grid and a list, the rename settings, the player,
// and every command as an action of the menu, the tool bar and the keyboard. Each command
// runs through Run(), which shows a failure in the standard error box.
class TForm1 : public QMainWindow, public Reporter {
  Q_OBJECT

 public:
  TForm1(GridWays& grid, MediaDevice& device, Prompts& prompts, QWidget* parent = nullptr);
  ~TForm1() override;

  // The two dialogs, created after the main window.
  void AttachDialogs(TForm2& about, TForm3& newName);

  const MainActions& actions() const { return actions_; }
  const QString& chosenFolder() const { return chosenFolder_; }
  MainToolBar& toolBar() { return *toolBar_; }

  // Opens a folder as the folder choice does once the picker returned it; an MP3 file
  // opens its folder and then makes the file's row current and its list entry selected.
  // A path that cannot be entered gets the folder choice's warning box.
  void OpenPath(const QString& path);

  void Status(const std::string& text) override;
  void WarningBox(const std::string& text) override;
  void ErrorBox(const std::string& text) override;

 public slots:
  void SelectDirExecute();
  void ApplyExecute();
  void ExitExecute();
  void HelpExecute();
  void AboutExecute();
  void SearchExecute();
  void ChangeStateExecute();
  void PreviewRenameExecute();
  void StringGrid1DblClick();
  void PauseExecute();
  void StopExecute();
  void PrevExecute();
  void NextExecute();
  void ClearExecute();
  void SetFNameExecute();
  void UndoRenameExecute();

  void StringGrid1Click();
  void StringGrid1KeyPress(QChar key);
  void ListBox1Click();
  void ListBox1KeyPress(QChar key);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  QMenu* createPopupMenu() override;

 private:
  // Runs one command; a failure it does not catch itself reaches the standard error box.
  void Run(const std::function<void()>& command);
  // Before playing: with no path-list entry selected, selects the entry of the grid's
  // current row, the row drawn highlighted, so that what plays is what looks selected. The
  // header row has no entry and leaves the list without a selection.
  void SelectEntryOfCurrentRow();

  void BuildMenu();
  void BuildToolBar();
  void BuildPages();
  void ConnectCommands();

  // The folder the window lists: the current directory, which a folder choice enters.
  static platform::Folder ListedFolder();
  void SelectDir();
  void OpenFolder(const QString& folder);
  void OpenFile(const QString& file);
  void Search();
  void Clear();
  void PreviewRename();
  void Apply();
  void Help();
  void SetFName();
  void UndoRename();
  // Reads the listed files' tags on worker threads, then previews again.
  void ReadTagsThenPreview();
  // The rows change: the tags being read would belong to files no longer listed.
  void StopTagReading();
  // Marks the rows that applying would not rename as asked, or would move elsewhere, and the
  // rows whose name from the template lacks a tag.
  void MarkOutlook();
  void ShowRowReasonOnTheStatusLine();
  // Undo is there while the record of the last apply holds a file to take back, whatever
  // folder is listed.
  void EnableUndo();

  GridWays& grid_;
  FileTable& table_;
  Prompts& prompts_;
  TForm2* about_ = nullptr;
  TForm3* newName_ = nullptr;
  QString chosenFolder_;
  MainActions actions_;
  RowMarks* rowMarks_;
  std::vector<TemplateNote> templateNotes_;
  TagReading* tagReading_;
  FileTableModel* gridModel_;
  PathListModel* listModel_;
  MainToolBar* toolBar_ = nullptr;
  QTabWidget* pages_ = nullptr;
  FilesPage* filesPage_ = nullptr;
  RenameSettingsPage* settingsPage_ = nullptr;
  PathListView* pathList_ = nullptr;
  QStatusBar* statusLine_ = nullptr;
  HelpViewer* helpViewer_ = nullptr;
  PlayerController* player_ = nullptr;
  HintTracker* hints_ = nullptr;
  // What the last apply renamed, for as long as it can be taken back.
  std::optional<UndoRecord> undoRecord_;
};

}  // namespace velmora
