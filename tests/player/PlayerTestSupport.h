#pragma once

// What the tests that play real files through the real media device share: the fixture
// files that make-fixtures.sh writes, the sound server that scripts/with-audio-server.sh
// starts, and how near a played position must come to the clock.
#include <QString>
#include <QTest>
#include <functional>
#include <string>

#include "player/MediaDevice.h"

namespace velmora {

// How far the played position may be from the time that passed: the feed period and the
// server's latency, with room for a loaded machine.
inline constexpr int kClockToleranceMs = 100;

inline std::string Fixture(const char* name) {
  return std::string(VELMORA_PLAYER_FIXTURES) + "/" + name;
}

// The text of the media failure that the command threw, or "" when it threw nothing.
inline std::string FailureOf(const std::function<void()>& command) {
  try {
    command();
  } catch (const MediaError& e) {
    return e.what();
  }
  return "";
}

}  // namespace velmora

// Fails the test unless `actual` lies within kClockToleranceMs of `expected`; each is
// evaluated once.
#define QVERIFY_NEAR(actual, expected)                                      \
  do {                                                                      \
    const auto nearActual = (actual);                                       \
    const auto nearExpected = (expected);                                   \
    QVERIFY2(qAbs(nearActual - nearExpected) <= velmora::kClockToleranceMs, \
             qPrintable(QString("%1 is %2, expected about %3")              \
                            .arg(#actual)                                   \
                            .arg(nearActual)                                \
                            .arg(nearExpected)));                           \
  } while (false)

// Fails the test unless the private sound server is there to play to.
#define QVERIFY_SOUND_SERVER()                                                             \
  QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"),                                      \
           "PULSE_SERVER is not set: run the tests through scripts/with-audio-server.sh, " \
           "which starts the sound server they play to")
