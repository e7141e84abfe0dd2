#include "ui/Mainunit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <new>
#include <optional>
#include <utility>

#include "engine/Clear.h"
#include "engine/EngineTexts.h"
#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/Rescan.h"
#include "engine/Search.h"
#include "platform/CurrentFolder.h"
#include "platform/ErrorText.h"
#include "ui/Aboutunit.h"
#include "ui/FileGrid.h"
#include "ui/FileTableModel.h"
#include "ui/FilesPage.h"
#include "ui/HelpViewer.h"
#include "ui/HintTracker.h"
#include "ui/MainToolBar.h"
#include "ui/MainWindowNames.h"
#include "ui/Nfilename.h"
#include "ui/PathListModel.h"
#include "ui/PathListView.h"
#include "ui/PlayerController.h"
#include "ui/Prompts.h"
#include "ui/RenameSettingsPage.h"
#include "ui/RowMarks.h"
#include "ui/TagReading.h"

namespace velmora {
namespace {

using Names = MainWindowNames;

constexpr QSize kStartSize(620, 400);
constexpr QSize kMinimumSize(600, 400);
constexpr int kStatusLineHeight = 19;

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// A regular file, or a link to one, that the scan would list.
bool IsMp3File(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() &&
         HasMp3Extension(QFile::encodeName(info.fileName()).toStdString());
}

// What a file manager dropped, if the window opens it: one local folder or one MP3 file.
std::optional<QString> DroppedPath(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = QDir::cleanPath(urls.front().toLocalFile());
  if (!IsFolder(path) && !IsMp3File(path)) return std::nullopt;
  return path;
}

}  // namespace

TForm1::TForm1(GridWays& grid, MediaDevice& device, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      grid_(grid),
      table_(grid.table()),
      prompts_(prompts),
      actions_(CreateMainActions(*this)),
      rowMarks_(new RowMarks(this)),
      tagReading_(new TagReading(this)),
      gridModel_(new FileTableModel(grid, *rowMarks_, this)),
      listModel_(new PathListModel(grid, this)) {
  setObjectName(Names::window);
  setWindowTitle("Переименование MP3 Файлов");
  resize(kStartSize);
  setMinimumSize(kMinimumSize);

  BuildMenu();
  BuildToolBar();
  BuildPages();
  // Drops land on the window, also over the read-only folder field.
  setAcceptDrops(true);
  filesPage_->folderEdit().setAcceptDrops(false);
  statusLine_ = statusBar();
  statusLine_->setObjectName(Names::statusLine);
  statusLine_->setMinimumHeight(kStatusLineHeight);
  hints_ = new HintTracker(*this, [this](const QString& hint) { statusLine_->showMessage(hint); });
  ShowRowReasonOnTheStatusLine();
  player_ = new PlayerController(device, grid_, filesPage_->playerPanel(),
                                 filesPage_->playerProgress(), *this, this);
  ConnectCommands();
  EnableUndo();
  filesPage_->grid().ShowCurrentRow();
  filesPage_->grid().setFocus();
}

TForm1::~TForm1() = default;

// The reason of the current row's mark has a place of its own at the right of the status
// line, so that a keyboard reaches it as the pointer reaches the tool tip; the status texts
// keep the rest of the line.
void TForm1::ShowRowReasonOnTheStatusLine() {
  auto* reason = new QLabel(statusLine_);
  reason->setObjectName(Names::rowReason);
  reason->setAccessibleName("Причина отметки строки");
  reason->setTextFormat(Qt::PlainText);
  statusLine_->addPermanentWidget(reason);
  FileGrid& grid = filesPage_->grid();
  const auto show = [this, reason, &grid] {
    reason->setText(rowMarks_->mark(grid.currentIndex().row()).reason);
  };
  connect(grid.selectionModel(), &QItemSelectionModel::currentChanged, reason, show);
  connect(rowMarks_, &RowMarks::changed, reason, show);
}

void TForm1::AttachDialogs(TForm2& about, TForm3& newName) {
  about_ = &about;
  newName_ = &newName;
}

void TForm1::BuildMenu() {
  QMenu* file = menuBar()->addMenu("&Файл");
  file->addActions({actions_.clear, actions_.selectDir});
  file->addSeparator();
  file->addActions({actions_.previewRename, actions_.setFName});
  file->addSeparator();
  file->addActions({actions_.apply, actions_.undoRename});
  file->addSeparator();
  file->addAction(actions_.exit);
  QMenu* player = menuBar()->addMenu("&Проигрыватель");
  player->addActions({actions_.play, actions_.pause, actions_.stop, actions_.prev, actions_.next});
  QMenu* help = menuBar()->addMenu("&Справка");
  help->addAction(actions_.help);
  help->addSeparator();
  help->addAction(actions_.about);
}

void TForm1::BuildToolBar() {
  const auto separator = [](int width) { return ToolBarItem{nullptr, width}; };
  const auto button = [](QAction* action) { return ToolBarItem{action}; };
  toolBar_ = new MainToolBar(
      {separator(4), button(actions_.selectDir), separator(8), button(actions_.clear), separator(8),
       button(actions_.apply), separator(12), button(actions_.previewRename), separator(8),
       button(actions_.setFName), separator(10), button(actions_.prev), button(actions_.play),
       button(actions_.pause), button(actions_.stop), button(actions_.next), separator(8),
       button(actions_.help)},
      {actions_.undoRename}, prompts_, this);
  addToolBar(Qt::TopToolBarArea, toolBar_);
}

void TForm1::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName(Names::pages);
  filesPage_ = new FilesPage(grid_, pages_);
  filesPage_->setObjectName(Names::filesPage);
  filesPage_->grid().setModel(gridModel_);
  connect(gridModel_, &FileTableModel::currentRowMoved, &filesPage_->grid(),
          &FileGrid::ShowCurrentRow);
  QPushButton& folderButton = filesPage_->folderButton();
  folderButton.setText(actions_.selectDir->text());
  folderButton.setStatusTip(actions_.selectDir->statusTip());
  folderButton.setToolTip(actions_.selectDir->toolTip());
  pages_->addTab(filesPage_, "Работа с файлами");

  settingsPage_ = new RenameSettingsPage(pages_);
  settingsPage_->setObjectName(Names::settingsPage);
  pages_->addTab(settingsPage_, "Установки переименования");

  pathList_ = new PathListView(grid_, *listModel_, SteadyMs, pages_);
  pathList_->setObjectName(Names::pathList);
  pathList_->setAccessibleName("Список файлов");
  pathList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  pages_->addTab(pathList_, "Список файлов");

  pages_->setCurrentIndex(0);
  setCentralWidget(pages_);
}

void TForm1::ConnectCommands() {
  const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
      {actions_.selectDir, &TForm1::SelectDirExecute},
      {actions_.apply, &TForm1::ApplyExecute},
      {actions_.exit, &TForm1::ExitExecute},
      {actions_.help, &TForm1::HelpExecute},
      {actions_.about, &TForm1::AboutExecute},
      {actions_.search, &TForm1::SearchExecute},
      {actions_.changeState, &TForm1::ChangeStateExecute},
      {actions_.previewRename, &TForm1::PreviewRenameExecute},
      {actions_.play, &TForm1::StringGrid1DblClick},
      {actions_.pause, &TForm1::PauseExecute},
      {actions_.stop, &TForm1::StopExecute},
      {actions_.prev, &TForm1::PrevExecute},
      {actions_.next, &TForm1::NextExecute},
      {actions_.clear, &TForm1::ClearExecute},
      {actions_.setFName, &TForm1::SetFNameExecute},
      {actions_.undoRename, &TForm1::UndoRenameExecute},
  };
  for (const auto& [action, handler] : handlers)
    connect(action, &QAction::triggered, this, handler);

  connect(&filesPage_->folderButton(), &QPushButton::clicked, actions_.selectDir,
          &QAction::trigger);
  connect(settingsPage_, &RenameSettingsPage::checkBoxClicked, actions_.changeState,
          &QAction::trigger);
  FileGrid& grid = filesPage_->grid();
  connect(&grid, &FileGrid::rowClicked, this, &TForm1::StringGrid1Click);
  connect(&grid, &FileGrid::characterTyped, this, &TForm1::StringGrid1KeyPress);
  connect(&grid, &FileGrid::gridDoubleClicked, this, &TForm1::StringGrid1DblClick);
  connect(pathList_, &PathListView::selectionChangedByUser, this, &TForm1::ListBox1Click);
  connect(pathList_, &PathListView::characterTyped, this, &TForm1::ListBox1KeyPress);
}

void TForm1::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::bad_alloc&) {
    ErrorBox(texts::kOutOfMemory);
  } catch (const std::exception& failure) {
    ErrorBox(failure.what());
  } catch (...) {
    ErrorBox("");
  }
}

void TForm1::Status(const std::string& text) {
  statusLine_->showMessage(QString::fromStdString(text));
}

void TForm1::WarningBox(const std::string& text) {
  const HintTracker::Pause quietHints(*hints_);
  prompts_.WarningBox(QString::fromStdString(text));
}

void TForm1::ErrorBox(const std::string& text) {
  const HintTracker::Pause quietHints(*hints_);
  prompts_.ErrorBox(this, QString::fromStdString(text));
}

// The window shows hints through its own tracker, not through Qt's status tips.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  tagReading_->Stop();
  Run([this] { player_->Shutdown(); });
  event->accept();
}

QMenu* TForm1::createPopupMenu() { return nullptr; }

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (DroppedPath(event->mimeData())) event->acceptProposedAction();
}

// The folder is opened once the drop is over, so that the file manager is not held up by the
// scan or by a warning box.
void TForm1::dropEvent(QDropEvent* event) {
  const std::optional<QString> path = DroppedPath(event->mimeData());
  if (!path) return;
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, folderOrFile = *path] { OpenPath(folderOrFile); });
}

void TForm1::SelectDirExecute() {
  Run([this] { SelectDir(); });
}
void TForm1::ApplyExecute() {
  Run([this] { Apply(); });
}
void TForm1::ExitExecute() {
  Run([this] { close(); });
}
void TForm1::HelpExecute() {
  Run([this] { Help(); });
}
void TForm1::SearchExecute() {
  Run([this] { Search(); });
}
void TForm1::PreviewRenameExecute() {
  Run([this] { PreviewRename(); });
}
void TForm1::ClearExecute() {
  Run([this] { Clear(); });
}
void TForm1::SetFNameExecute() {
  Run([this] { SetFName(); });
}
void TForm1::UndoRenameExecute() {
  Run([this] { UndoRename(); });
}
void TForm1::StringGrid1DblClick() {
  Run([this] {
    SelectEntryOfCurrentRow();
    player_->Play();
  });
}
void TForm1::PauseExecute() {
  Run([this] { player_->Pause(); });
}
void TForm1::StopExecute() {
  Run([this] { player_->Stop(); });
}
void TForm1::PrevExecute() {
  Run([this] { player_->Prev(); });
}
void TForm1::NextExecute() {
  Run([this] { player_->Next(); });
}

void TForm1::AboutExecute() {
  Run([this] {
    if (about_) prompts_.RunModal(*about_);
  });
}

void TForm1::ChangeStateExecute() {
  Run([this] {
    settingsPage_->ChangeState();
    PreviewRename();
  });
}

void TForm1::StringGrid1Click() {
  Run([this] { pathList_->SetSelection(GridWays::TableRowOf(grid_.currentRow())); });
}

void TForm1::StringGrid1KeyPress(QChar) {
  Run([this] { pathList_->SetSelection(GridWays::TableRowOf(grid_.currentRow())); });
}

void TForm1::ListBox1Click() {
  Run([this] { filesPage_->grid().SetRow(GridWays::GridRowOf(grid_.pathListSelection())); });
}

void TForm1::ListBox1KeyPress(QChar key) {
  Run([this, key] {
    const bool enter = key == QChar(u'\r');
    if (enter) SelectEntryOfCurrentRow();
    filesPage_->grid().SetRow(GridWays::GridRowOf(grid_.pathListSelection()));
    if (enter) player_->Play();
  });
}

void TForm1::SelectEntryOfCurrentRow() {
  if (grid_.pathListSelection() < 0) {
    pathList_->SetSelection(GridWays::TableRowOf(grid_.currentRow()));
  }
}

void TForm1::SelectDir() {
  const QString preselected = IsFolder(chosenFolder_) ? chosenFolder_ : QString();
  chosenFolder_ = preselected;
  std::optional<QString> chosen;
  {
    const HintTracker::Pause quietHints(*hints_);
    chosen = prompts_.ChooseFolder(*this, preselected);
  }
  if (!chosen) return;
  OpenFolder(*chosen);
}

void TForm1::OpenFolder(const QString& folder) {
  const auto updateUndo = qScopeGuard([this] { EnableUndo(); });
  StopTagReading();
  chosenFolder_ = QDir::toNativeSeparators(folder);
  int notEntered = 0;
  {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    notEntered = platform::EnterFolder(chosenFolder_.toUtf8().toStdString());
    filesPage_->folderEdit().setText(chosenFolder_);
    // A scan now would list the folder that is still current, whose files F9 would then
    // rename under the name of the chosen one: nothing is listed instead.
    if (notEntered) {
      EmptyTable(table_, *this);
    } else {
      Rescan(ListedFolder(), table_, *this);
    }
  }
  if (notEntered) {
    WarningBox("Не удаётся открыть каталог " + chosenFolder_.toStdString() + " (" +
               platform::ErrorText(notEntered, platform::ErrorSubject::kFolder) + ")");
  }
}

void TForm1::OpenFile(const QString& file) {
  const QFileInfo info(file);
  OpenFolder(info.absolutePath());
  const std::string path = table_.folderPrefix() + info.fileName().toUtf8().toStdString();
  for (int k = 0; k < table_.listedCount(); ++k) {
    if (table_.listedPath(k) == path) {
      filesPage_->grid().SetRow(GridWays::GridRowOf(k));
      pathList_->SetSelection(k);
      return;
    }
  }
}

void TForm1::OpenPath(const QString& path) {
  Run([this, &path] {
    if (IsMp3File(path)) {
      OpenFile(path);
    } else {
      OpenFolder(path);
    }
  });
}

platform::Folder TForm1::ListedFolder() { return platform::Folder("."); }

void TForm1::Search() {
  StopTagReading();
  velmora::Search(ListedFolder(), table_, *this);
}

void TForm1::Clear() {
  StopTagReading();
  velmora::Clear(table_, *this);
}

void TForm1::Help() {
  const QString helpFile = HelpFilePath(QCoreApplication::applicationDirPath());
  if (!helpViewer_) helpViewer_ = new HelpViewer(this);
  helpViewer_->ShowContents(QDir::toNativeSeparators(helpFile));
}

}  // namespace velmora
