// The player's commands over the real media device, playing to the sound server that
// scripts/with-audio-server.sh starts: play, pause, stop, the jumps, and their failures.
#include <QTest>
#include <cstdint>
#include <map>
#include <string>

#include "player/Mpg123Device.h"
#include "tests/player/PlayerTestSupport.h"
#include "tests/ui/PlayerHarness.h"
#include "ui/PlayerController.h"

using velmora::FailureOf;
using velmora::Fixture;
using velmora::kInitialCaption;
using velmora::PlayerController;
using velmora::PlayerHarness;

class PlayerControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY_SOUND_SERVER(); }

  void pauseKeepsTheTimerAndPauseAgainResumes() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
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
    PlayerHarness player(device);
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
    PlayerHarness player(device);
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
    PlayerHarness player(device);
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
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    device.Seek(next && state != "ended" ? 500 : 5500);
    device.Play();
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
    PlayerHarness player(device);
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
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3"), Fixture("short.mp3")}, 0);
    player.controller.Play();
    QTest::qWait(300);
    player.gridWays.setPathListSelection(1);
    player.controller.Play();
    QCOMPARE(device.length(), 1500);
    QCOMPARE(player.reporter.statuses.back(), "Проигрываю " + Fixture("short.mp3"));
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void playFailureLeavesNoMediaOpen() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    const std::string missing = Fixture("missing.mp3");
    player.List({Fixture("cbr.mp3"), missing}, 0);
    player.controller.Play();
    player.gridWays.setPathListSelection(1);
    QCOMPARE(FailureOf([&] { player.controller.Play(); }),
             "Не удаётся открыть файл: файл не найден");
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
    PlayerHarness player(device);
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
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3")}, -1);
    QCOMPARE(FailureOf([&] { player.controller.Play(); }), "");
    QVERIFY(player.reporter.statuses.empty());
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(FailureOf([&] { device.length(); }), velmora::kNoDeviceOpen);

    // What plays goes on.
    player.gridWays.setPathListSelection(0);
    player.controller.Play();
    player.gridWays.setPathListSelection(-1);
    player.controller.Play();
    QCOMPARE(player.reporter.statuses.size(), std::size_t{2});
    QVERIFY(player.controller.timer().isActive());
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void shutdownClosesTheMedia() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    player.controller.Shutdown();
    QVERIFY(!player.controller.timer().isActive());
    QCOMPARE(FailureOf([&] { device.length(); }), velmora::kNoDeviceOpen);
  }
};

QTEST_MAIN(PlayerControllerTest)
#include "PlayerControllerTest.moc"
