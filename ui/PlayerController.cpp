#include "ui/PlayerController.h"

#include <QLabel>
#include <QProgressBar>
#include <exception>

#include "engine/GridWays.h"
#include "engine/Reporter.h"
#include "engine/Text.h"
#include "player/MediaDevice.h"

namespace velmora {
namespace {

constexpr int kTimerIntervalMs = 1000;
constexpr std::int32_t kJumpMs = 5000;

// A path keeps the bytes of the names on disk; the user sees each name decoded on its own.
std::string Shown(const std::string& path) { return ToUtf8(DecodePath(path)); }

}  // namespace

PlayerController::PlayerController(MediaDevice& device, const GridWays& grid, QLabel& panel,
                                   QProgressBar& progress, Reporter& reporter, QObject* parent)
    : QObject(parent),
      device_(device),
      grid_(grid),
      panel_(panel),
      progress_(progress),
      reporter_(reporter) {
  displayTimer_.setInterval(kTimerIntervalMs);
  connect(&displayTimer_, &QTimer::timeout, this, &PlayerController::Timer1Timer);
}

void PlayerController::Play() {
  const int k = grid_.pathListSelection();
  // With no entry selected there is nothing to play; whatever plays goes on.
  if (k < 0 || k >= grid_.table().listedCount()) return;
  displayTimer_.stop();
  device_.Close();
  const std::string path(grid_.table().path(k));
  shownFileName_ = Shown(path);
  reporter_.Status("Открывается " + shownFileName_);
  device_.Open(path);
  reporter_.Status("Проигрываю " + shownFileName_);
  device_.Play();
  displayTimer_.start();
}

void PlayerController::Pause() { device_.Pause(); }

void PlayerController::Stop() {
  device_.Stop();
  displayTimer_.stop();
}

void PlayerController::Prev() { Jump(-kJumpMs); }

void PlayerController::Next() { Jump(kJumpMs); }

void PlayerController::Jump(std::int32_t offsetMs) {
  device_.Stop();
  displayTimer_.stop();
  device_.Seek(device_.position() + offsetMs);
  device_.setStartPosition(device_.position());
  device_.Play();
  displayTimer_.start();
}

void PlayerController::Shutdown() {
  displayTimer_.stop();
  device_.Close();
}

QString PlayerController::FormatTime(std::int32_t ms) {
  const std::int32_t s = ms / 1000;
  return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60).arg(s % 60);
}

void PlayerController::Timer1Timer() {
  try {
    const std::int32_t pos = device_.position();
    const std::int32_t len = device_.length();
    progress_.setMaximum(device_.length());
    progress_.setValue(device_.position());
    panel_.setText(FormatTime(len) + " - " + FormatTime(pos));
    reporter_.Status("->" + shownFileName_);
  } catch (const std::exception& e) {
    // Ticking on would open one error box a second.
    displayTimer_.stop();
    reporter_.ErrorBox(e.what());
  }
}

}  // namespace velmora
