// The real media device with no sound server to play to: CTest points PULSE_SERVER at a
// socket that does not exist.
#include <QTest>

#include "player/Mpg123Device.h"

class Mpg123DeviceNoServerTest : public QObject {
  Q_OBJECT

 private slots:
  void openFailsAndLeavesNoMediaOpen() {
    velmora::Mpg123Device device;
    try {
      device.Open(VELMORA_PLAYER_FIXTURES "/cbr.mp3");
      QFAIL("open succeeded without a sound server");
    } catch (const velmora::MediaError& e) {
      QCOMPARE(e.what(), "Нет вывода звука: звуковой сервер не запущен");
    }
    try {
      device.Play();
      QFAIL("play succeeded with no media open");
    } catch (const velmora::MediaError& e) {
      QCOMPARE(e.what(), velmora::kNoDeviceOpen);
    }
    QCOMPARE(device.position(), 0);
  }
};

QTEST_GUILESS_MAIN(Mpg123DeviceNoServerTest)
#include "Mpg123DeviceNoServerTest.moc"
