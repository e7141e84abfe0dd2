// The player's display: the time format of the panel caption, and what each tick of
// Timer1 shows of the real media device, playing to the sound server that
// scripts/with-audio-server.sh starts.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "player/Mpg123Device.h"
#include "tests/player/PlayerTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/PlayerHarness.h"
#include "ui/PlayerController.h"

using velmora::Fixture;
using velmora::kInitialCaption;
using velmora::PlayerController;
using velmora::PlayerHarness;

class PlayerDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY_SOUND_SERVER(); }

  void formatTimeWritesHoursMinutesAndSeconds_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("4 min 5 s") << 245000 << "0:4:5";
    QTest::newRow("1 min 30 s") << 90000 << "0:1:30";
    QTest::newRow("1 h 15 min 20 s") << 4520000 << "1:15:20";
    QTest::newRow("nothing") << 0 << "0:0:0";
    QTest::newRow("milliseconds are cut off") << 1999 << "0:0:1";
    QTest::newRow("less than a second") << 999 << "0:0:0";
    QTest::newRow("a minute") << 60000 << "0:1:0";
    QTest::newRow("an hour") << 3600000 << "1:0:0";
    QTest::newRow("just under an hour") << 3599999 << "0:59:59";
    QTest::newRow("a hundred hours") << 360000000 << "100:0:0";
    QTest::newRow("longest") << 2147483647 << "596:31:23";
  }
  void formatTimeWritesHoursMinutesAndSeconds() {
    QFETCH(int, ms);
    QFETCH(QString, text);
    QCOMPARE(PlayerController::FormatTime(ms), text);
  }

  // The caption is the length, " - ", then the position.
  void tickShowsTheDevicesLengthAndPosition() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    player.controller.Stop();
    device.Seek(4500);
    player.reporter.Status("a command's message");
    player.Tick();
    QCOMPARE(player.panel.text(), "0:0:6 - 0:0:4");
    QCOMPARE(player.progress.maximum(), 6000);
    QCOMPARE(player.progress.value(), 4500);
    QCOMPARE(player.reporter.statuses.back(), "->" + Fixture("cbr.mp3"));
  }

  void playOpensPlaysAndTicksASecondLater() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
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
    QVERIFY2(clock.elapsed() >= 1000 - velmora::kClockToleranceMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(player.panel.text().startsWith("0:0:6 - 0:0:"));
    QCOMPARE(player.progress.maximum(), 6000);
    QVERIFY_NEAR(player.progress.value(), 1000);
    QCOMPARE(player.reporter.statuses.back(), "->" + path);
  }

  void pathsAreShownDecoded_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in a plain folder") << ""
                                       << "/Песня.mp3";
    // The folder's name is UTF-8 on disk, the file's name in it Windows-1251: each reads in
    // its own encoding.
    QTest::newRow("in a Cyrillic UTF-8 folder") << "/Музыка"
                                                << "/Музыка/Песня.mp3";
  }
  void pathsAreShownDecoded() {
#ifdef _WIN32
    QSKIP("names on Windows are UTF-16: none is read as bytes");
#endif
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    const velmora::ScratchFolder temporary;
    const std::string parent = temporary.path() + folder.toStdString();
    std::filesystem::create_directories(parent);
    // "Песня" in Windows-1251, as an old Windows disk holds it.
    const std::string path = parent + "/\xcf\xe5\xf1\xed\xff.mp3";
    std::filesystem::copy_file(Fixture("short.mp3"), path);
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    player.List({path}, 0);
    player.controller.Play();
    player.Tick();
    const std::string shownPath = temporary.path() + shown.toStdString();
    QCOMPARE(player.reporter.statuses,
             std::vector<std::string>(
                 {"Открывается " + shownPath, "Проигрываю " + shownPath, "->" + shownPath}));
    QCOMPARE(device.length(), 1500);
  }

  void endOfMediaKeepsTheTimerAndShowsTheLength() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    player.List({Fixture("short.mp3")}, 0);
    player.controller.Play();
    QTRY_COMPARE_WITH_TIMEOUT(device.position(), 1500, 3000);
    QVERIFY(player.controller.timer().isActive());
    player.Tick();
    QCOMPARE(player.panel.text(), "0:0:1 - 0:0:1");
    QCOMPARE(player.progress.value(), 1500);
    QCOMPARE(player.progress.maximum(), 1500);
  }

  void tickFailureReachesTheErrorBoxOnce() {
    velmora::Mpg123Device device;
    PlayerHarness player(device);
    player.List({Fixture("cbr.mp3")}, 0);
    player.controller.Play();
    device.Close();
    player.Tick();
    QCOMPARE(player.reporter.errors, std::vector<std::string>({velmora::kNoDeviceOpen}));
    QVERIFY(!player.controller.timer().isActive());
  }
};

QTEST_MAIN(PlayerDisplayTest)
#include "PlayerDisplayTest.moc"
