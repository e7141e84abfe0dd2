// The real main window on a real X server: a private Xvfb that the test starts on a free
// display, with the openbox window manager framing the windows as on a desktop. Leaves
// screenshots of the window in the build folder for people to look at.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "player/Mpg123Device.h"
#include "tests/support/TagBytes.h"
#include "tests/ui/DarkPalette.h"
#include "ui/Aboutunit.h"
#include "ui/FileGrid.h"
#include "ui/FilesPageNames.h"
#include "ui/MainWindowNames.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"
#include "ui/RenameSettingsNames.h"

extern char** environ;

namespace {

// Xvfb on the first free display, which it names through a pipe; stopped at the end.
class XvfbServer {
 public:
  XvfbServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string displayFd = std::to_string(pipeEnds[1]);
    const char* arguments[] = {"Xvfb",     "-displayfd",   displayFd.c_str(), "-screen",
                               "0",        "1280x1024x24", "-nolisten",       "tcp",
                               "-noreset", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      pid_ = -1;
    }
    close(pipeEnds[1]);
    std::string number;
    char digit = 0;
    while (pid_ > 0 && read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipeEnds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Runs a program to its end; its standard output, or nothing when it could not be run or
// failed.
std::optional<std::string> Output(std::vector<std::string> arguments) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  ssize_t got = 0;
  while (spawned && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
    output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  if (!spawned || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return output;
}

// openbox on the display in DISPLAY, running once it has claimed the screen; stopped at the
// end. The dialogs, of a fixed size, get frames without the main window's resize grip: their
// frames are not the main window's.
class WindowManager {
 public:
  WindowManager() {
    const char* arguments[] = {"openbox", "--sm-disable", nullptr};
    if (posix_spawnp(&pid_, "openbox", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      pid_ = -1;
      return;
    }
    // A window manager names its check window on the root window once it manages the screen.
    for (int attempt = 0; attempt < 100 && !running_; ++attempt) {
      const std::optional<std::string> check =
          Output({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
      running_ = check && check->find("window id") != std::string::npos;
      if (!running_) usleep(50'000);
    }
  }
  ~WindowManager() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool running() const { return running_; }

 private:
  pid_t pid_ = -1;
  bool running_ = false;
};

// The first number after `label` in xwininfo's report, hexadecimal as 0x... or decimal.
std::optional<long> Field(const std::string& report, const char* label) {
  const QRegularExpression pattern(QString("%1:\\s+(-?(0x[0-9a-f]+|\\d+))").arg(label));
  const QRegularExpressionMatch match = pattern.match(QString::fromStdString(report));
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const long value = match.captured(1).toLong(&ok, 0);
  if (!ok) return std::nullopt;
  return value;
}

// The window's outer frame, decorations included, as the X server has it: the window the
// window manager put the client window in, the child of the root window above it.
std::optional<QRect> OuterFrame(const QWidget& window) {
  std::string id = std::to_string(window.winId());
  for (int depth = 0; depth < 10; ++depth) {
    const std::optional<std::string> tree = Output({"xwininfo", "-tree", "-id", id});
    if (!tree) return std::nullopt;
    const std::optional<long> root = Field(*tree, "Root window id");
    const std::optional<long> parent = Field(*tree, "Parent window id");
    if (!root || !parent) return std::nullopt;
    if (*parent == *root) break;
    id = std::to_string(*parent);
  }
  const std::optional<std::string> info = Output({"xwininfo", "-id", id});
  if (!info) return std::nullopt;
  const std::optional<long> x = Field(*info, "Absolute upper-left X");
  const std::optional<long> y = Field(*info, "Absolute upper-left Y");
  const std::optional<long> width = Field(*info, "Width");
  const std::optional<long> height = Field(*info, "Height");
  if (!x || !y || !width || !height) return std::nullopt;
  return QRect(static_cast<int>(*x), static_cast<int>(*y), static_cast<int>(*width),
               static_cast<int>(*height));
}

QPointF Centre(const QRect& rect) {
  return {rect.x() + rect.width() / 2.0, rect.y() + rect.height() / 2.0};
}

int ColourCount(const QImage& image) {
  QList<QRgb> seen;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) {
      if (!seen.contains(image.pixel(x, y))) seen << image.pixel(x, y);
    }
  }
  return static_cast<int>(seen.size());
}

// Grabs the window with its frame, once it has had time to paint, into the screenshot folder.
void SaveScreenshot(QWidget& window, const QString& name) {
  QTest::qWait(150);
  const QRect frame = window.frameGeometry();
  const QImage shot =
      window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
  QCOMPARE(shot.size(), frame.size());
  QVERIFY(ColourCount(shot) > 4);
  const QString path = QString(VELMORA_SCREENSHOT_DIR "/") + name;
  QVERIFY(shot.save(path));
  std::printf("screenshot: %s\n", qPrintable(path));
}

// The program's windows as start-up makes them, with the real player and prompts, the main
// window shown.
struct RealWindows {
  RealWindows() : form1(gridWays, device, prompts), form2(&form1), form3(gridWays, &form1) {
    form1.AttachDialogs(form2, form3);
    form1.show();
  }

  velmora::FileTable table;
  velmora::GridWays gridWays{table};
  velmora::Mpg123Device device;
  velmora::DesktopPrompts prompts;
  velmora::TForm1 form1;
  velmora::TForm2 form2;
  velmora::TForm3 form3;
};

}  // namespace

class XvfbWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The name template on a folder of tagged files, for the pictures of its group and of its
  // preview: an old ID3v1 tag in Windows-1251 reads as Cyrillic.
  void theTemplateNamesTaggedFiles() {
    RealWindows windows;
    velmora::TForm1& form1 = windows.form1;
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    namespace tags = velmora::tag_bytes;
    QTemporaryDir folder;
    const auto write = [&folder](const char* name, const std::string& bytes) {
      QFile file(folder.filePath(QString::fromUtf8(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    write("track01.mp3",
          tags::Audio() + tags::Id3v1("\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8",
                                      "\xCA\xE8\xED\xEE", "", "1988", 1, 17));
    write("track02.mp3",
          tags::Audio() + tags::Id3v1("\xC7\xE2\xE5\xE7\xE4\xE0 \xEF\xEE \xE8\xEC\xE5\xED\xE8 "
                                      "\xD1\xEE\xEB\xED\xF6\xE5",
                                      "\xCA\xE8\xED\xEE", "", "1989", 2, 17));
    write("untitled.mp3", tags::Audio());
    form1.OpenPath(folder.path());
    auto* pages = form1.findChild<QTabWidget*>(velmora::MainWindowNames::pages);
    pages->setCurrentIndex(1);
    form1.findChild<QLineEdit*>(velmora::RenameSettingsNames::templateEdit)
        ->setText("%track:2% - %artist% - %title%");
    form1.findChild<QCheckBox*>(velmora::RenameSettingsNames::useTemplateBox)->click();
    auto* grid = form1.findChild<velmora::FileGrid*>(velmora::FilesPageNames::grid);
    QTRY_VERIFY(grid->model()
                    ->match(grid->model()->index(0, 1), Qt::DisplayRole,
                            QString("01 - Кино - Группа крови.mp3"))
                    .size() == 1);
    SaveScreenshot(form1, "template-settings.png");
    pages->setCurrentIndex(0);
    SaveScreenshot(form1, "template-preview.png");
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
  }

  void realWindowShowsItsMenuGridAndCaption() {
    RealWindows windows;
    velmora::TForm1& form1 = windows.form1;
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(form1.size(), QSize(620, 400));
    QCOMPARE(form1.windowHandle()->title(), QString("Переименование MP3 Файлов"));

    QMenuBar* menus = form1.menuBar();
    QVERIFY(menus->isVisible());
    QStringList titles;
    for (const QAction* menu : menus->actions()) titles << menu->text().remove('&');
    QCOMPARE(titles, QStringList({"Файл", "Проигрыватель", "Справка"}));

    auto* grid = form1.findChild<velmora::FileGrid*>(velmora::FilesPageNames::grid);
    QVERIFY(grid->isVisible());
    QVERIFY(grid->horizontalHeader()->isVisible());
    QStringList headers;
    for (int column = 0; column < 3; ++column) {
      headers << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Исходный файл", "Переименованный файл", "Процесс"}));

    // A few files listed, so that the pictures show a filled grid and path list.
    QTemporaryDir folder;
    for (const char* name : {"01_Утро.mp3", "02_day-and-night.MP3", "03 Вечер.mp3"}) {
      QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    }
    QVERIFY(QDir::setCurrent(folder.path()));
    form1.actions().search->trigger();
    QCOMPARE(grid->model()->rowCount(), 3);

    auto* pages = form1.findChild<QTabWidget*>(velmora::MainWindowNames::pages);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      SaveScreenshot(form1, QString("main-window-%1.png").arg(page + 1));
    }

    // A preview whose rows meet names already taken, by a folder and by another file, for
    // the picture of the marks.
    QVERIFY(QDir(folder.path()).mkdir(QString::fromUtf8("01+Утро.mp3")));
    for (const char* name : {"04_a.mp3", "04+a.mp3"}) {
      QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    }
    form1.OpenPath(folder.path());
    pages->setCurrentIndex(0);
    form1.findChild<QCheckBox*>(velmora::RenameSettingsNames::useReplaceBox)->click();
    windows.gridWays.setCurrentRow(2);
    SaveScreenshot(form1, "preview-conflicts.png");
    // The same in a dark style.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(velmora::DarkPalette());
    SaveScreenshot(form1, "preview-conflicts-dark.png");
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
  }

  // On their first showing the dialogs stand centred on the main window as the user sees
  // them: frame on frame, the title bars included.
  void dialogsOpenCentredOnTheMainWindow_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("About") << QString("About");
    QTest::newRow("new name") << QString("new name");
  }
  void dialogsOpenCentredOnTheMainWindow() {
    QFETCH(QString, dialog);
    RealWindows windows;
    velmora::TForm1& form1 = windows.form1;
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QDialog& shown = dialog == "About" ? static_cast<QDialog&>(windows.form2) : windows.form3;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    const std::optional<QRect> mainFrame = OuterFrame(form1);
    QVERIFY(mainFrame);
    // The frame must be a real one, or the test would not tell frame from client area.
    QVERIFY(mainFrame->height() > form1.height());
    std::optional<QRect> dialogFrame;
    const auto offset = [&] {
      dialogFrame = OuterFrame(shown);
      return dialogFrame ? Centre(*dialogFrame) - Centre(*mainFrame) : QPointF(1e6, 1e6);
    };
    const auto describe = [&] {
      const QPointF off = offset();
      return QString("dialog frame centre minus main frame centre: (%1, %2) px")
          .arg(off.x())
          .arg(off.y());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(std::abs(offset().x()) <= 1 && std::abs(offset().y()) <= 1,
                              qPrintable(describe()), 2000);
    shown.hide();
  }
};

int main(int argc, char** argv) {
  const XvfbServer server;
  if (server.display().empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  qputenv("DISPLAY", server.display().c_str());
  const WindowManager windowManager;
  if (!windowManager.running()) {
    std::fprintf(stderr, "openbox did not start\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  XvfbWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "XvfbWindowTest.moc"
