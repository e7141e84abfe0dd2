// The real media device against a real sound server: scripts/with-audio-server.sh starts
// a private PulseAudio server with a null sink, which plays in step with the clock.
#include <QElapsedTimer>
#include <QTest>
#include <cstdint>
#include <limits>
#include <string>

#include "player/Mpg123Device.h"
#include "player/ServiceText.h"
#include "tests/player/PlayerTestSupport.h"

using velmora::FailureOf;
using velmora::Fixture;
using velmora::MediaDevice;
using velmora::Mpg123Device;

namespace {

void RunOperation(MediaDevice& device, const QString& operation) {
  if (operation == "play") device.Play();
  if (operation == "pause") device.Pause();
  if (operation == "stop") device.Stop();
  if (operation == "seek") device.Seek(0);
  if (operation == "length") device.length();
}

}  // namespace

class Mpg123DeviceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY_SOUND_SERVER(); }

  void lengthIsExact_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lengthMs");
    QTest::newRow("CBR with Info tag") << "cbr.mp3" << 6000;
    // Its first frames' bit rate gives about 3800 ms; only a scan of every frame gives this.
    QTest::newRow("VBR without Xing header") << "vbr-no-xing.mp3" << 6034;
    QTest::newRow("22.05 kHz mono") << "short.mp3" << 1500;
    QTest::newRow("truncated inside a frame") << "truncated.mp3" << 3082;
  }
  void lengthIsExact() {
    QFETCH(QString, file);
    QFETCH(int, lengthMs);
    Mpg123Device device;
    device.Open(Fixture(file.toUtf8().constData()));
    QCOMPARE(device.length(), lengthMs);
    QCOMPARE(device.position(), 0);
  }

  void openFailureLeavesNoMediaOpen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "missing.mp3"
                             << "Не удаётся открыть файл: файл не найден";
    QTest::newRow("text") << "not-mp3.mp3"
                          << "Файл не является файлом MP3 или повреждён";
    QTest::newRow("empty") << "empty.mp3"
                           << "Файл не является файлом MP3 или повреждён";
#ifdef _WIN32
    // Windows opens no folder as a file. A path below a file is "path not found" to Windows
    // and "file not found" to Wine, so it is left to Linux.
    QTest::newRow("folder") << "."
                            << "Не удаётся открыть файл: нет доступа";
#else
    QTest::newRow("below a file") << "cbr.mp3/song.mp3"
                                  << "Не удаётся открыть файл: путь не найден";
    QTest::newRow("folder") << "."
                            << "Файл не является файлом MP3 или повреждён";
#endif
  }
  void openFailureLeavesNoMediaOpen() {
    QFETCH(QString, file);
    QFETCH(QString, error);
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QCOMPARE(
        QString::fromStdString(FailureOf([&] { device.Open(Fixture(file.toUtf8().constData())); })),
        error);
    QCOMPARE(FailureOf([&] { device.length(); }), velmora::kNoDeviceOpen);
    QCOMPARE(device.position(), 0);
  }

  // A failure that the decoder or the sound output reports without a text of its own.
  void failureWithoutServiceTextIsAnUnknownErrorCode_data() {
    QTest::addColumn<QString>("serviceText");
    QTest::addColumn<QString>("text");
    QTest::newRow("no text") << QString() << "Unknown error code";
    QTest::newRow("empty text") << ""
                                << "Unknown error code";
    QTest::newRow("a text") << "File access error."
                            << "Не удаётся открыть файл: File access error.";
  }
  void failureWithoutServiceTextIsAnUnknownErrorCode() {
    QFETCH(QString, serviceText);
    QFETCH(QString, text);
    const QByteArray bytes = serviceText.toUtf8();
    const char* service = serviceText.isNull() ? nullptr : bytes.constData();
    QCOMPARE(QString::fromStdString(velmora::ServiceText("Не удаётся открыть файл: ", service)),
             text);
  }

  void operationNeedsOpenMedia_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("afterClose");
    for (const char* operation : {"play", "pause", "stop", "seek", "length"}) {
      QTest::addRow("%s before any open", operation) << operation << false;
      QTest::addRow("%s after close", operation) << operation << true;
    }
  }
  void operationNeedsOpenMedia() {
    QFETCH(QString, operation);
    QFETCH(bool, afterClose);
    Mpg123Device device;
    if (afterClose) {
      device.Open(Fixture("cbr.mp3"));
      device.Play();
      device.Close();
    }
    QCOMPARE(FailureOf([&] { RunOperation(device, operation); }), velmora::kNoDeviceOpen);
    QCOMPARE(FailureOf([&] {
               device.Close();
               device.setStartPosition(1000);
             }),
             "");
    QCOMPARE(device.position(), 0);
  }

  void positionFollowsTheClock() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    QElapsedTimer clock;
    device.Play();
    clock.start();
    for (int i = 0; i < 3; ++i) {
      QTest::qWait(400);
      const std::int32_t position = device.position();
      const auto elapsed = static_cast<std::int32_t>(clock.elapsed());
      QVERIFY_NEAR(position, elapsed);
    }
  }

  void pauseHoldsThePositionAndPauseAgainResumes() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(500);
    device.Pause();
    const std::int32_t paused = device.position();
    QTest::qWait(400);
    QCOMPARE(device.position(), paused);

    device.Pause();
    QTest::qWait(400);
    const std::int32_t resumed = device.position();
    QVERIFY_NEAR(resumed, paused + 400);
  }

  void stopHoldsThePositionAndPlayGoesOnFromIt() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(500);
    device.Stop();
    const std::int32_t stopped = device.position();
    QTest::qWait(300);
    QCOMPARE(device.position(), stopped);

    device.Pause();
    QTest::qWait(300);
    QCOMPARE(device.position(), stopped);

    device.Play();
    QTest::qWait(300);
    const std::int32_t playing = device.position();
    QVERIFY_NEAR(playing, stopped + 300);
  }

  void playWhilePlayingGoesOn() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(500);
    device.Play();
    QTest::qWait(100);
    QVERIFY2(device.position() >= 600 - velmora::kClockToleranceMs,
             qPrintable(QString::number(device.position())));
  }

  void seekMovesThePositionExactly_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("targetMs");
    QTest::newRow("start") << "cbr.mp3" << 0;
    QTest::newRow("inside") << "cbr.mp3" << 2500;
    QTest::newRow("length") << "cbr.mp3" << 6000;
    // 1001 ms is 22072.05 frames at 22.05 kHz.
    QTest::newRow("between two frames") << "short.mp3" << 1001;
    QTest::newRow("length at 22.05 kHz") << "short.mp3" << 1500;
  }
  void seekMovesThePositionExactly() {
    QFETCH(QString, file);
    QFETCH(int, targetMs);
    Mpg123Device device;
    device.Open(Fixture(file.toUtf8().constData()));
    device.Seek(targetMs);
    QCOMPARE(device.position(), targetMs);
  }

  void seekWhilePlayingStopsThere() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(300);
    device.Seek(4000);
    QTest::qWait(300);
    QCOMPARE(device.position(), 4000);

    device.Play();
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 4300);
  }

  void seekOutsideTheMediaIsRefused_data() {
    QTest::addColumn<int>("targetMs");
    QTest::newRow("before the start") << -1;
    QTest::newRow("past the end") << 6001;
    QTest::newRow("lowest") << std::numeric_limits<std::int32_t>::min();
    QTest::newRow("highest") << std::numeric_limits<std::int32_t>::max();
  }
  void seekOutsideTheMediaIsRefused() {
    QFETCH(int, targetMs);
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Seek(2500);
    QCOMPARE(FailureOf([&] { device.Seek(targetMs); }), "");
    QCOMPARE(device.position(), 2500);

    // Refused while playing, playback goes on.
    device.Play();
    QTest::qWait(300);
    device.Seek(targetMs);
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 3100);
  }

  void startPositionIsUsedUpByOnePlay() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.setStartPosition(3000);
    QCOMPARE(device.position(), 0);
    device.Play();
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 3300);

    device.Stop();
    const std::int32_t stopped = device.position();
    device.Play();
    QTest::qWait(200);
    QVERIFY_NEAR(device.position(), stopped + 200);
  }

  void startPositionRestartsWhilePlaying() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(500);
    device.setStartPosition(100);
    device.Play();
    QTest::qWait(200);
    QVERIFY_NEAR(device.position(), 300);
  }

  void playbackStopsAtTheEndByItself_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lengthMs");
    QTest::newRow("whole frames") << "short.mp3" << 1500;
    QTest::newRow("truncated") << "truncated.mp3" << 3082;
  }
  void playbackStopsAtTheEndByItself() {
    QFETCH(QString, file);
    QFETCH(int, lengthMs);
    Mpg123Device device;
    device.Open(Fixture(file.toUtf8().constData()));
    device.Seek(lengthMs - 700);
    device.Play();
    QTest::qWait(300);
    QVERIFY(device.position() < lengthMs);
    QTRY_COMPARE_WITH_TIMEOUT(device.position(), lengthMs, 2000);

    QTest::qWait(300);
    device.Pause();
    QTest::qWait(200);
    QCOMPARE(device.position(), lengthMs);

    // Play at the end starts again from the beginning.
    device.Play();
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void playAfterSeekToTheEndStartsFromTheBeginning() {
    Mpg123Device device;
    device.Open(Fixture("short.mp3"));
    device.Seek(1500);
    device.Play();
    QTest::qWait(300);
    QVERIFY_NEAR(device.position(), 300);
  }

  void openClosesThePlayingMedia() {
    Mpg123Device device;
    device.Open(Fixture("cbr.mp3"));
    device.Play();
    QTest::qWait(300);
    device.Open(Fixture("short.mp3"));
    QCOMPARE(device.length(), 1500);
    QTest::qWait(200);
    QCOMPARE(device.position(), 0);
  }
};

QTEST_GUILESS_MAIN(Mpg123DeviceTest)
#include "Mpg123DeviceTest.moc"
