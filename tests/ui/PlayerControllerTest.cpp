// The player's commands and display over the real media device, playing to the sound
// server that scripts/with-audio-server.sh starts.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "engine/FileTable.h"
#include "player/Mpg123Device.h"
#include "tests/engine/RecordingReporter.h"
#include "ui/PlayerController.h"

using velmora::MediaDevice;
using velmora::PlayerController;

namespace {

constexpr int kClockToleranceMs = 100;
const QString kInitialCaption = "Чтобы воспроизвести файл, щелкните ''Воспроизведение''";

std::string Fixture(const char* name) { return std::string(VELMORA_PLAYER_FIXTURES) + "/" + name; }

// The text of what the command threw, or "" when it threw nothing.
std::string FailureOf(const std::function<void()>& command) {
  try {
    command();
  } catch (const velmora::MediaError& e) {
    return e.what();
  }
  return "";
}

// Stands in for the media service where the real one cannot be brought to a state on
// demand: a 4 min 5 s or 1 h 15 min 20 s file at a given position.
class FixedPositionDevice : public MediaDevice {
 public:
  FixedPositionDevice(std::int32_t lengthMs, std::int32_t positionMs)
      : length_(lengthMs), position_(positionMs) {}
  void close() override {}
  void open(const std::string&) override {}
  void play() override {}
  void pause() override {}
  void stop() override {}
  void seek(std::int32_t) override {}
  void setStartPosition(std::int32_t) override {}
  std::int32_t position() override { return position_; }
  std::int32_t length() override { return length_; }

 private:
  std::int32_t length_;
  std::int32_t position_;
};

// QTemporaryDir leaves a name that is not UTF-8 behind when it cleans up.
struct RemovedAtEnd {
  ~RemovedAtEnd() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  std::string path;
};

// The main window's part of the player: the path list, the panel, the progress bar and
// the status line around one controller.
struct Player {
  explicit Player(MediaDevice& device) : controller(device, table, panel, progress, reporter) {
    panel.setText(kInitialCaption);
    progress.setRange(0, 100);
    progress.setValue(0);
  }

  // Lists the files as a scan does and selects one entry of the path list.
  void List(const std::vector<std::string>& paths, int selection) {
    table.clearPathList();
    for (int k = 0; k < static_cast<int>(paths.size()); ++k) {
      table.setPathSlot(k, paths[k]);
      table.appendPathListEntry(paths[k]);
    }
    table.setPathListSelection(selection);
  }

  // One tick of Timer1, as its period ends.
  void Tick() { QVERIFY(QMetaObject::invokeMethod(&controller.timer(), "timeout")); }

  velmora::FileTable table;
  QLabel panel;
  QProgressBar progress;
  velmora::RecordingReporter reporter;
  PlayerController controller;
};

#define QVERIFY_NEAR(actual, expected)                  \
  QVERIFY2(                                             \
      qAbs((actual) - (expected)) <= kClockToleranceMs, \
      qPrintable(QString("%1 is %2, expected about %3").arg(#actual).arg(actual).arg(expected)))

}  // namespace

class PlayerControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),
             "PULSE_SERVER is not set: run the tests through scripts/with-audio-server.sh, "
             "which starts the sound server they play to");
  }

  void tickShowsLengthAndPosition_data() {
    QTest::addColumn<int>("lengthMs");
    QTest::addColumn<int>("positionMs");
    QTest::addColumn<QString>("caption");
    QTest::newRow("4 min 5 s at 1 min 30 s") << 245000 << 90000 << "0:4:5 - 0:1:30";
    QTest::newRow("1 h 15 min 20 s") << 4520000 << 0 << "1:15:20 - 0:0:0";
    QTest::newRow("nothing") << 0 << 0 << "0:0:0 - 0:0:0";
    QTest::newRow("milliseconds are cut off") << 1999 << 999 << "0:0:1 - 0:0:0";
    QTest::newRow("a minute and an hour") << 3600000 << 60000 << "1:0:0 - 0:1:0";
    QTest::newRow("at the end") << 3599999 << 3599999 << "0:59:59 - 0:59:59";
    QTest::newRow("a hundred hours") << 360000000 << 359999 << "100:0:0 - 0:5:59";
    QTest::newRow("longest") << 2147483647 << 2147483647 << "596:31:23 - 596:31:23";
  }
  void tickShowsLengthAndPosition() {
    QFETCH(int, lengthMs);
    QFETCH(int, positionMs);
    QFETCH(QString, caption);
    FixedPositionDevice device(lengthMs, positionMs);
    Player player(device);
    player.List({"/music/song.mp3"}, 0);
    player.controller.Play();
    player.Tick();
    QCOMPARE(player.panel.text(), caption);
    QCOMPARE(player.progress.maximum(), lengthMs);
    QCOMPARE(player.progress.value(), positionMs);
    QCOMPARE(player.reporter.statuses.back(), "->/music/song.mp3");
  }

  void playOpensPlaysAndTicksASecondLater() {
    velmora::Mpg123Device device;
    Player player(device);
    const std::string path = Fixture("cbr.mp3");
    player.List({Fixture("short.mp3"), path}, 1);
    QSignalSpy ticks(&player.controller.timer(), &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    player.controller.Play();

    QCOMPARE(player.reporter.statuses,
             std::vector<std::string>({"Открывается " + path, "Проигрываю " + path}));
    QVERIFY(player.controller.timer().isActive());
    QCOMPARE(player.controller.timer().interval(), 1000);
    QCOMPARE(device.length(), 6000);
    // Until the first tick the display keeps what it showed before.
    QCOMPARE(player.panel.text(), kInitialCaption);
    QCOMPARE(player.progress.maximum(), 100);
    QCOMPARE(player.progress.value(), 0);

    QVERIFY(ticks.wait(2000));
    QVERIFY2(clock.elapsed() >= 1000 - kClockToleranceMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(player.panel.text().startsWith("0:0:6 - 0:0:"));
    QCOMPARE(player.progress.maximum(), 6000);
    QVERIFY_NEAR(player.progress.value(), 1000);
    QCOMPARE(player.reporter.statuses.back(), "->" + path);
  }

  void tickShowsTheDevicesPosition() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    player.controller.Stop();
    device.seek(4500);
    player.reporter.status("a command's message");
    player.Tick();
    QCOMPARE(player.panel.text(), "0:0:6 - 0:0:4");
    QCOMPARE(player.progress.maximum(), 6000);
    QCOMPARE(player.progress.value(), 4500);
    QCOMPARE(player.reporter.statuses.back(), "->" + Fixture("cbr.mp3"));
  }

  void pathsAreShownDecoded() {
    QTemporaryDir folder;
    // "Песня" in Windows-1251, as an old Windows disk holds it.
    const std::string path = folder.path().toStdString() + "/\xcf\xe5\xf1\xed\xff.mp3";
    std::filesystem::copy_file(Fixture("short.mp3"), path);
    const RemovedAtEnd copy{path};
    velmora::Mpg123Device device;
    Player player(device);
    player.List({path}, 0);
    player.controller.Play();
    player.Tick();
    const std::string shown = folder.path().toStdString() + "/Песня.mp3";
    QCOMPARE(
        player.reporter.statuses,
        std::vector<std::string>({"Открывается " + shown, "Проигрываю " + shown, "->" + shown}));
    QCOMPARE(device.length(), 1500);
  }

  void pauseKeepsTheTimerAndPauseAgainResumes() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(300);
    player.controller.Pause();
    QVERIFY(player.controller.timer().isActive());
    const std::int32_t paused = device.position();
    QTest::qWait(300);
    QCOMPARE(device.position(), paused);

    player.controller.Pause();
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), paused + 300);
    QVERIFY(player.controller.timer().isActive());
  }

  void stopTurnsTheTimerOffAndPauseThenDoesNothing() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(300);
    player.Tick();
    const QString caption = player.panel.text();
    player.controller.Stop();
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(player.panel.text(), caption);
    const std::int32_t stopped = device.position();

    player.controller.Pause();
    QTest::qWait(300);
    QCOMPARE(device.position(), stopped);
    QVERIFY(!player.controller.timer().isActive());
  }

  void prevInTheFirstFiveSecondsPlaysOnFromThePosition() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(1000);
    player.controller.Prev();
    QVERIFY(player.controller.timer().isActive());
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 1300);
  }

  void nextAndPrevJumpFiveSeconds() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(300);
    player.controller.Next();
    QVERIFY_NEAR(device.position(), 5300);

    // Past the end the jump is refused and playback goes on.
    player.controller.Next();
    QTest::qWait(200);
    QVERIFY_NEAR(device.position(), 5500);

    player.controller.Prev();
    QTest::qWait(200);
    QVERIFY_NEAR(device.position(), 700);
  }

  void prevAndNextPlayFromEveryState_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("next");
    for (const char* state : {"playing", "paused", "stopped", "ended"}) {
      QTest::addRow("prev when %s", state) << state << false;
      QTest::addRow("next when %s", state) << state << true;
    }
  }
  void prevAndNextPlayFromEveryState() {
    QFETCH(QString, state);
    QFETCH(bool, next);
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    device.seek(next && state != "ended" ? 500 : 5500);
    device.play();
    if (state == "paused") player.controller.Pause();
    if (state == "stopped") player.controller.Stop();
    if (state == "ended") QTRY_COMPARE_WITH_TIMEOUT(device.position(), 6000, 3000);
    const std::int32_t before = device.position();
    next ? player.controller.Next() : player.controller.Prev();
    QVERIFY(player.controller.timer().isActive());
    if (state == "ended" && next) {
      // Five seconds past the end is refused: playback starts at the end and ends there.
      QCOMPARE(device.position(), 6000);
      return;
    }
    const std::int32_t from = before + (next ? 5000 : -5000);
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), from + 300);
  }

  void playAgainStartsTheFileFromItsBeginning_data() {
    QTest::addColumn<QString>("state");
    for (const char* state : {"playing", "paused", "stopped", "ended"})
      QTest::newRow(state) << state;
  }
  void playAgainStartsTheFileFromItsBeginning() {
    QFETCH(QString, state);
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("short.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(500);
    if (state == "paused") player.controller.Pause();
    if (state == "stopped") player.controller.Stop();
    if (state == "ended") QTRY_COMPARE_WITH_TIMEOUT(device.position(), 1500, 3000);
    player.controller.Play();
    QVERIFY(player.controller.timer().isActive());
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void playOnAnotherEntrySwitchesTheFile() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3"), Fixture("short.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(300);
    player.table.setPathListSelection(1);
    player.controller.Play();
    QCOMPARE(device.length(), 1500);
    QCOMPARE(player.reporter.statuses.back(), "Проигрываю " + Fixture("short.mp3"));
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void endOfMediaKeepsTheTimerAndShowsTheLength() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("short.mp3")}, 0);
    player.controller.Play();
    QTRY_COMPARE_WITH_TIMEOUT(device.position(), 1500, 3000);
    QVERIFY(player.controller.timer().isActive());
    player.Tick();
    QCOMPARE(player.panel.text(), "0:0:1 - 0:0:1");
    QCOMPARE(player.progress.value(), 1500);
    QCOMPARE(player.progress.maximum(), 1500);
  }

  void playFailureLeavesNoMediaOpen() {
    velmora::Mpg123Device device;
    Player player(device);
    const std::string missing = Fixture("missing.mp3");
    player.List({Fixture("cbr.mp3"), missing}, 0);
    player.controller.Play();
    player.table.setPathListSelection(1);
    QCOMPARE(FailureOf([&] { player.controller.Play(); }),
             "The file cannot be opened: No such file or directory");
    QCOMPARE(player.reporter.statuses.back(), "Открывается " + missing);
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(FailureOf([&] { player.controller.Pause(); }), velmora::kNoDeviceOpen);
    QCOMPARE(device.position(), 0);
  }

  void commandsWithNoMediaFail_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"Pause", "Stop", "Prev", "Next"}) QTest::newRow(command) << command;
  }
  void commandsWithNoMediaFail() {
    QFETCH(QString, command);
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    PlayerController& controller = player.controller;
    const std::map<QString, void (PlayerController::*)()> commands = {
        {"Pause", &PlayerController::Pause},
        {"Stop", &PlayerController::Stop},
        {"Prev", &PlayerController::Prev},
        {"Next", &PlayerController::Next}};
    const auto run = [&] { (controller.*commands.at(command))(); };
    QCOMPARE(FailureOf(run), velmora::kNoDeviceOpen);
    QVERIFY(!controller.timer().isActive());
    QVERIFY(player.reporter.statuses.empty());
    QCOMPARE(player.panel.text(), kInitialCaption);
  }

  void playWithNoSelectionDoesNothing() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, -1);
    QCOMPARE(FailureOf([&] { player.controller.Play(); }), "");
    QVERIFY(player.reporter.statuses.empty());
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(FailureOf([&] { device.length(); }), velmora::kNoDeviceOpen);

    // What plays goes on.
    player.table.setPathListSelection(0);
    player.controller.Play();
    player.table.setPathListSelection(-1);
    player.controller.Play();
    QCOMPARE(player.reporter.statuses.size(), std::size_t{2});
    QVERIFY(player.controller.timer().isActive());
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void tickFailureReachesTheErrorBoxOnce() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    device.close();
    player.Tick();
    QCOMPARE(player.reporter.errors, std::vector<std::string>({velmora::kNoDeviceOpen}));
    QVERIFY(!player.controller.timer().isActive());
  }

  void shutdownClosesTheMedia() {
    velmora::Mpg123Device device;
    Player player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    player.controller.Shutdown();
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(FailureOf([&] { device.length(); }), velmora::kNoDeviceOpen);
  }
};

QTEST_MAIN(PlayerControllerTest)
#include "PlayerControllerTest.moc"
