// Opening a folder or an MP3 file from outside the window: the command line of the window
// program, as start-up reads it, and drops from a file manager, on real temporary folders
// with the window offscreen.
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLibraryInfo>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "app/Startup.h"
#include "tests/ui/MainWindowHarness.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

namespace {

using Texts = std::vector<QString>;

QString WorkingFolder() { return QString::fromStdString(std::filesystem::current_path().string()); }

// The grid row (1-based) whose source name is `name`, 0 for none.
int RowOf(MainWindowHarness& window, const QString& name, int rows) {
  const Texts sources = window.Column(0, rows);
  for (int row = 1; row <= rows; ++row) {
    if (sources[row - 1] == name) return row;
  }
  return 0;
}

// The row of the path list the view shows selected, -1 for none.
int ShownListSelection(MainWindowHarness& window) {
  const QModelIndexList selected = window.list().selectionModel()->selectedIndexes();
  return selected.size() == 1 ? selected.front().row() : -1;
}

QMimeData* UrlData(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

}  // namespace

class OpenFromOutsideTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
  }
  void cleanup() { window_.reset(); }

  // The path is taken against the directory the program was started in.
  void startPathIsMadeAbsolute_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("no path") << QStringList{"velmora"} << "";
    QTest::newRow("relative folder") << QStringList{"velmora", "album"} << "START/album";
    QTest::newRow("relative file")
        << QStringList{"velmora", "./album/a.mp3"} << "START/album/a.mp3";
    QTest::newRow("parent folder") << QStringList{"velmora", ".."} << "START/..";
    QTest::newRow("absolute with a slash")
        << QStringList{"velmora", "START/album/"} << "START/album";
  }
  void startPathIsMadeAbsolute() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    const Mp3Folder start;
    QVERIFY(QDir::setCurrent(start.qpath()));
    arguments.replaceInStrings("START", start.qpath());
    QCOMPARE(velmora::StartPath(arguments).value(),
             QDir::cleanPath(path.replace("START", start.qpath())));
  }

  // The folder is chosen as through the picker: current directory, Edit1, scan, status,
  // and the picker preselects it the next time.
  void startFolderIsChosenAsByThePicker() {
    const Mp3Folder folder({"a_b.mp3", "c.MP3", "notes.txt"});
    window_->form1.OpenPath(velmora::StartPath({"velmora", folder.qpath()}).value());

    QCOMPARE(WorkingFolder(), folder.qpath());
    QCOMPARE(window_->form1.chosenFolder(), folder.qpath());
    QCOMPARE(window_->folderEdit().text(), folder.qpath());
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:2"));
    QCOMPARE(window_->list().model()->rowCount(), 2);
    QVERIFY(RowOf(*window_, "a_b.mp3", 2) > 0 && RowOf(*window_, "c.MP3", 2) > 0);
    QCOMPARE(window_->gridWays.currentRow(), 1);
    QVERIFY(window_->prompts.pickerInitialFolders.empty());
    QVERIFY(window_->prompts.warnings.empty());

    window_->form1.actions().selectDir->trigger();
    QCOMPARE(window_->prompts.pickerInitialFolders, Texts({folder.qpath()}));
  }

  // Every file of the folder, whichever row the scan gives it, becomes the current row with
  // its list entry selected, the one in the first row too.
  void startFileMakesItsRowCurrent_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a.mp3") << "a.mp3";
    QTest::newRow("b.MP3") << "b.MP3";
    QTest::newRow("c.Mp3") << "c.Mp3";
  }
  void startFileMakesItsRowCurrent() {
    QFETCH(QString, name);
    const Mp3Folder folder({"a.mp3", "b.MP3", "c.Mp3"});
    QVERIFY(QDir::setCurrent(folder.qpath()));
    window_->form1.OpenPath(velmora::StartPath({"velmora", name}).value());

    QCOMPARE(WorkingFolder(), folder.qpath());
    QCOMPARE(window_->folderEdit().text(), folder.qpath());
    const int row = RowOf(*window_, name, 3);
    QVERIFY(row > 0);
    QCOMPARE(window_->gridWays.currentRow(), row);
    QCOMPARE(window_->gridWays.pathListSelection(), row - 1);
    QCOMPARE(ShownListSelection(*window_), row - 1);
    QCOMPARE(window_->list().model()->index(row - 1, 0).data().toString(), folder.qpath(name));
  }

  // What cannot be entered gets the folder choice's warning, and nothing is listed, even
  // after a folder was listed before.
  void pathThatCannotBeOpenedWarnsAndListsNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "gone"
                                    << "каталог не найден";
    QTest::newRow("missing MP3 file") << "gone.mp3"
                                      << "каталог не найден";
    QTest::newRow("a file not MP3") << "notes.txt"
                                    << "это не каталог";
  }
  void pathThatCannotBeOpenedWarnsAndListsNothing() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const Mp3Folder listed({"a.mp3"});
    window_->ChooseFolder(listed.qpath());
    const Mp3Folder folder({"notes.txt"});
    const QString path = folder.qpath(name);
    window_->form1.OpenPath(velmora::StartPath({"velmora", path}).value());

    QCOMPARE(window_->prompts.warnings,
             Texts({"Не удаётся открыть каталог " + path + " (" + reason + ")"}));
    QCOMPARE(window_->folderEdit().text(), path);
    QCOMPARE(window_->list().model()->rowCount(), 0);
    QCOMPARE(window_->Column(0, 1), Texts({""}));
    QCOMPARE(window_->status(), QString("Список очищен."));
    QVERIFY(window_->prompts.errors.empty());
  }

  // A folder or an MP3 file is accepted and opened once the drop is over; anything else is
  // refused and changes nothing.
  void dropOpensFolderOrMp3File_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("folder with a slash") << "folder/" << true;
    QTest::newRow("MP3 file") << "b.Mp3" << true;
    QTest::newRow("other file") << "notes.txt" << false;
    QTest::newRow("missing file") << "gone.mp3" << false;
    QTest::newRow("two files") << "two" << false;
    QTest::newRow("web address") << "web" << false;
    QTest::newRow("text") << "text" << false;
  }
  void dropOpensFolderOrMp3File() {
    QFETCH(QString, what);
    QFETCH(bool, accepted);
    const Mp3Folder folder({"a.mp3", "b.Mp3", "notes.txt"});
    const QString start = WorkingFolder();
    const QUrl a = QUrl::fromLocalFile(folder.qpath() + "/a.mp3");
    QMimeData* data = nullptr;
    if (what == "folder") {
      data = UrlData({QUrl::fromLocalFile(folder.qpath())});
    } else if (what == "folder/") {
      data = UrlData({QUrl::fromLocalFile(folder.qpath() + "/")});
    } else if (what == "two") {
      data = UrlData({a, QUrl::fromLocalFile(folder.qpath() + "/b.Mp3")});
    } else if (what == "web") {
      data = UrlData({QUrl("https://example.org/a.mp3")});
    } else if (what == "text") {
      data = new QMimeData;
      data->setText(folder.qpath());
    } else {
      data = UrlData({QUrl::fromLocalFile(folder.qpath() + "/" + what)});
    }
    const std::unique_ptr<QMimeData> owned(data);
    const QPoint over = window_->grid().mapTo(&window_->form1, window_->grid().rect().center());

    QDragEnterEvent enter(over, Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&window_->form1, &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(over, Qt::CopyAction | Qt::LinkAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_->form1, &drop);
    QCOMPARE(drop.isAccepted(), accepted);

    if (!accepted) {
      QTest::qWait(20);
      QCOMPARE(WorkingFolder(), start);
      QCOMPARE(window_->folderEdit().text(), QString());
      QCOMPARE(window_->list().model()->rowCount(), 0);
      return;
    }
    QCOMPARE(WorkingFolder(), start);
    QTRY_COMPARE(WorkingFolder(), folder.qpath());
    QCOMPARE(window_->folderEdit().text(), folder.qpath());
    QCOMPARE(window_->list().model()->rowCount(), 2);
    const int row = what == "b.Mp3" ? RowOf(*window_, "b.Mp3", 2) : 1;
    QCOMPARE(window_->gridWays.currentRow(), row);
    QCOMPARE(ShownListSelection(*window_), what == "b.Mp3" ? row - 1 : -1);
  }

  // The read-only folder field takes no drop of its own: the window gets it.
  void folderFieldLeavesDropsToTheWindow() { QVERIFY(!window_->folderEdit().acceptDrops()); }

  // --help and --version answer on standard output and end the program before it reaches
  // the window system: the X11 one with no display to connect to would abort it. So is an
  // unknown option refused, with exit status 2; two paths reach the window system and are
  // refused there.
  void commandLineOptionsAnswerWithoutWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    const QString version = "Velmora " VELMORA_VERSION "\n";
    QTest::newRow("--help") << QStringList{"--help"} << "xcb" << 0 << "[FOLDER | FILE.mp3]";
    QTest::newRow("-h") << QStringList{"-h"} << "xcb" << 0 << "--version";
    QTest::newRow("--version") << QStringList{"--version"} << "xcb" << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << "xcb" << 0 << version;
    QTest::newRow("after a window system option")
        << QStringList{"-platform", "xcb", "--version"} << "xcb" << 0 << version;
    QTest::newRow("two paths") << QStringList{"a", "b"} << "offscreen" << 1 << "";
    QTest::newRow("unknown option") << QStringList{"--nonsense"} << "offscreen" << 2 << "";
    QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << "xcb" << 2 << "";
    QTest::newRow("unknown option after a window system option")
        << QStringList{"-platform", "offscreen", "-x"} << "offscreen" << 2 << "";
  }
  void commandLineOptionsAnswerWithoutWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", platform);
    // The plugins of the test's own Qt: on Windows the program's folder holds only the
    // platform it ships.
    environment.insert("QT_PLUGIN_PATH", QLibraryInfo::path(QLibraryInfo::PluginsPath));
    program.setProcessEnvironment(environment);
    program.start(VELMORA_EXECUTABLE, arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    if (exitCode == 0) {
      QVERIFY2(output.endsWith('\n') ? out == output : out.contains(output), qPrintable(out));
    } else {
      QCOMPARE(out, QString());
      QVERIFY(!program.readAllStandardError().isEmpty());
    }
  }

 private:
  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(OpenFromOutsideTest)
#include "OpenFromOutsideTest.moc"
