// The player's commands through the main window, with the real media device playing to
// the sound server that scripts/with-audio-server.sh starts: F2, a double click on the grid
// and Enter in the path list play; F3, F4, F7 and F8 pause, stop and jump.
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "player/Mpg123Device.h"
#include "tests/player/PlayerTestSupport.h"
#include "tests/ui/MainWindowHarness.h"
#include "ui/FilesPageNames.h"
#include "ui/MainWindowNames.h"
#include "ui/PlayerController.h"

namespace {

using velmora::Fixture;
using velmora::kNoDeviceOpen;
using FilesNames = velmora::FilesPageNames;
using WindowNames = velmora::MainWindowNames;

enum class PlayWay { kF2, kEnterInList, kHeaderDoubleClick };

const QString kInitialCaption = "Чтобы воспроизвести файл, щелкните ''Воспроизведение''";

// The main window as start-up builds it, on the real media device, over a folder that
// holds a 6 s file, a 1.5 s file and a file that is not MP3 at all.
struct PlayerWindow {
  PlayerWindow() : form1(gridWays, device, prompts) {
    std::filesystem::copy_file(Fixture("cbr.mp3"), folder.path() + "/long.mp3");
    std::filesystem::copy_file(Fixture("short.mp3"), folder.path() + "/short.mp3");
    std::filesystem::copy_file(Fixture("not-mp3.mp3"), folder.path() + "/broken.mp3");
    form1.show();
    prompts.folderAnswers.push_back(folder.qpath());
    form1.actions().selectDir->trigger();
  }
  ~PlayerWindow() {
    std::error_code ignored;
    std::filesystem::current_path(startFolder, ignored);
  }

  velmora::FileGrid& grid() { return *form1.findChild<velmora::FileGrid*>(FilesNames::grid); }
  velmora::PathListView& list() {
    return *form1.findChild<velmora::PathListView*>(WindowNames::pathList);
  }
  QLabel& playerPanel() { return *form1.findChild<QLabel*>(FilesNames::playerPanel); }
  QProgressBar& playerProgress() {
    return *form1.findChild<QProgressBar*>(FilesNames::playerProgress);
  }
  QTimer& timer() { return form1.findChild<velmora::PlayerController*>()->timer(); }
  QString status() const { return form1.statusBar()->currentMessage(); }

  // The grid row (1-based) that lists the file, and its full path.
  int RowOf(const char* name) const {
    for (int row = 1; row <= table.fileCount(); ++row) {
      if (table.text(row - 1, velmora::kSourceColumn) == name) return row;
    }
    return -1;
  }
  QString PathOf(const char* name) const {
    return QString::fromStdString(std::string(table.path(RowOf(name) - 1)));
  }
  QPoint RowPoint(int row) { return grid().visualRect(grid().model()->index(row - 1, 0)).center(); }

  void ClickRow(const char* name) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, RowPoint(RowOf(name)));
  }
  void Press(Qt::Key key) { QTest::keyClick(&form1, key); }
  // One tick of Timer1, as its period ends.
  void Tick() { QVERIFY(QMetaObject::invokeMethod(&timer(), "timeout")); }

  std::filesystem::path startFolder = std::filesystem::current_path();
  velmora::Mp3Folder folder;
  velmora::FileTable table;
  velmora::GridWays gridWays{table};
  velmora::Mpg123Device device;
  velmora::ScriptedPrompts prompts;
  velmora::TForm1 form1;
};

}  // namespace

class PlayerCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY_SOUND_SERVER(); }

  void init() {
    window_ = std::make_unique<PlayerWindow>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:3"));
  }
  void cleanup() { window_.reset(); }

  void f2PlaysTheClickedRowAndTheDisplayFollowsEachSecond() {
    PlayerWindow& w = *window_;
    w.ClickRow("long.mp3");
    QSignalSpy ticks(&w.timer(), &QTimer::timeout);
    w.Press(Qt::Key_F2);
    QCOMPARE(w.status(), "Проигрываю " + w.PathOf("long.mp3"));
    QCOMPARE(w.playerPanel().text(), kInitialCaption);
    QCOMPARE(w.playerProgress().value(), 0);

    w.form1.statusBar()->showMessage("a hint");
    QVERIFY(ticks.wait(2000));
    QVERIFY(w.playerPanel().text().startsWith("0:0:6 - 0:0:"));
    QCOMPARE(w.playerProgress().maximum(), 6000);
    QVERIFY_NEAR(w.playerProgress().value(), 1000);
    QCOMPARE(w.status(), "->" + w.PathOf("long.mp3"));
    QVERIFY(w.prompts.errors.empty());
  }

  void doubleClickOnTheGridAndEnterInTheListPlay() {
    PlayerWindow& w = *window_;
    // A double click is a press and a release, which select the row, then the double click.
    w.ClickRow("short.mp3");
    QTest::mouseDClick(w.grid().viewport(), Qt::LeftButton, {}, w.RowPoint(w.RowOf("short.mp3")));
    QCOMPARE(w.status(), "Проигрываю " + w.PathOf("short.mp3"));
    QCOMPARE(w.device.length(), 1500);

    w.form1.findChild<QTabWidget*>(WindowNames::pages)->setCurrentIndex(2);
    w.list().SetSelection(w.RowOf("long.mp3") - 1);
    QTest::keyClick(&w.list(), Qt::Key_Return);
    QCOMPARE(w.status(), "Проигрываю " + w.PathOf("long.mp3"));
    QCOMPARE(w.gridWays.currentRow(), w.RowOf("long.mp3"));
    QCOMPARE(w.device.length(), 6000);
    QTest::qWait(300);
    QVERIFY_NEAR(w.device.position(), 300);
  }

  // Playing, paused, playing, stopped, playing after a jump, ended, playing after a jump.
  void playerKeysWalkThroughTheStates() {
    PlayerWindow& w = *window_;
    w.ClickRow("long.mp3");
    w.Press(Qt::Key_F2);
    QTest::qWait(300);

    w.Press(Qt::Key_F3);
    const std::int32_t paused = w.device.position();
    QVERIFY(w.timer().isActive());
    QTest::qWait(200);
    QCOMPARE(w.device.position(), paused);
    w.Press(Qt::Key_F3);
    QTest::qWait(200);
    QVERIFY_NEAR(w.device.position(), paused + 200);

    w.Press(Qt::Key_F4);
    const std::int32_t stopped = w.device.position();
    QVERIFY(!w.timer().isActive());
    w.Press(Qt::Key_F3);
    QTest::qWait(200);
    QCOMPARE(w.device.position(), stopped);

    w.Press(Qt::Key_F8);
    QVERIFY(w.timer().isActive());
    QVERIFY_NEAR(w.device.position(), stopped + 5000);
    QTRY_COMPARE_WITH_TIMEOUT(w.device.position(), 6000, 2000);
    QVERIFY(w.timer().isActive());
    w.Press(Qt::Key_F3);
    QCOMPARE(w.device.position(), 6000);
    w.Tick();
    QCOMPARE(w.playerPanel().text(), "0:0:6 - 0:0:6");

    w.Press(Qt::Key_F7);
    QTest::qWait(200);
    QVERIFY_NEAR(w.device.position(), 1200);
    QVERIFY(w.prompts.errors.empty());
  }

  // Right after the folder is read the grid draws row 1 highlighted and the path list has
  // no selection: each way of playing plays row 1 and selects its entry. With the header
  // row current there is nothing to play.
  void playWithNoEntrySelected_data() {
    QTest::addColumn<PlayWay>("way");
    QTest::addColumn<int>("currentRow");
    const std::pair<const char*, PlayWay> ways[] = {
        {"F2", PlayWay::kF2},
        {"Enter in the list", PlayWay::kEnterInList},
        {"double click on the header", PlayWay::kHeaderDoubleClick}};
    for (const auto& [name, way] : ways) {
      QTest::addRow("%s, row 1 current", name) << way << 1;
      QTest::addRow("%s, header current", name) << way << 0;
    }
  }
  void playWithNoEntrySelected() {
    QFETCH(PlayWay, way);
    QFETCH(int, currentRow);
    PlayerWindow& w = *window_;
    if (currentRow == 0) w.grid().SetRow(0);
    QCOMPARE(w.gridWays.currentRow(), currentRow);
    QCOMPARE(w.gridWays.pathListSelection(), -1);

    switch (way) {
      case PlayWay::kF2:
        w.Press(Qt::Key_F2);
        break;
      case PlayWay::kEnterInList:
        w.form1.findChild<QTabWidget*>(WindowNames::pages)->setCurrentIndex(2);
        QTest::keyClick(&w.list(), Qt::Key_Return);
        break;
      case PlayWay::kHeaderDoubleClick:
        QTest::mouseDClick(w.grid().horizontalHeader()->viewport(), Qt::LeftButton, {},
                           QPoint(20, 5));
        break;
    }

    QCOMPARE(w.gridWays.currentRow(), currentRow);
    if (currentRow == 0) {
      QVERIFY(w.prompts.errors.empty());
      QCOMPARE(w.gridWays.pathListSelection(), -1);
      QVERIFY(!w.list().selectionModel()->hasSelection());
      QCOMPARE(w.status(), QString("Чтение завершено. Найдено файлов:3"));
      QVERIFY(!w.timer().isActive());
      return;
    }
    QCOMPARE(w.gridWays.pathListSelection(), 0);
    QVERIFY(w.list().selectionModel()->isRowSelected(0));
    // The folder is read in the file system's order: row 1 may be the file that is no MP3,
    // which is opened, fails and is told.
    const bool playable = w.RowOf("broken.mp3") != 1;
    const QString path = QString::fromStdString(std::string(w.table.path(0)));
    QCOMPARE(w.status(), (playable ? "Проигрываю " : "Открывается ") + path);
    QCOMPARE(w.prompts.errors.empty(), playable);
    QCOMPARE(w.timer().isActive(), playable);
  }

  void unplayableFileReachesTheErrorBoxAndLeavesNothingOpen() {
    PlayerWindow& w = *window_;
    w.ClickRow("long.mp3");
    w.Press(Qt::Key_F2);
    w.ClickRow("broken.mp3");
    w.Press(Qt::Key_F2);
    QCOMPARE(w.prompts.errors, std::vector<QString>({"Файл не является файлом MP3 или повреждён"}));
    QCOMPARE(w.status(), "Открывается " + w.PathOf("broken.mp3"));
    QVERIFY(!w.timer().isActive());

    for (const Qt::Key key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F7, Qt::Key_F8}) w.Press(key);
    QCOMPARE(w.prompts.errors,
             std::vector<QString>({"Файл не является файлом MP3 или повреждён", kNoDeviceOpen,
                                   kNoDeviceOpen, kNoDeviceOpen, kNoDeviceOpen}));
    QCOMPARE(w.status(), "Открывается " + w.PathOf("broken.mp3"));
    QVERIFY(!w.timer().isActive());
  }

  void closingTheWindowClosesTheMedia() {
    PlayerWindow& w = *window_;
    w.ClickRow("short.mp3");
    w.Press(Qt::Key_F2);
    w.form1.close();
    QVERIFY(!w.timer().isActive());
    QCOMPARE(w.device.position(), 0);
    QVERIFY_THROWS_EXCEPTION(velmora::MediaError, w.device.length());
  }

 private:
  std::unique_ptr<PlayerWindow> window_;
};

QTEST_MAIN(PlayerCommandsTest)
#include "PlayerCommandsTest.moc"
