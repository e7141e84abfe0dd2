#include "player/Mpg123Device.h"

#include <exception>
#include <utility>

#include "player/AudioSession.h"

namespace velmora {

Mpg123Device::~Mpg123Device() { Close(); }

void Mpg123Device::Close() {
  if (!open_) return;
  Call([](AudioSession& session) { session.Close(); });
  open_ = false;
}

void Mpg123Device::Open(const std::string& path) {
  open_ = false;
  std::int32_t length = 0;
  Call([&](AudioSession& session) { length = session.Open(path); });
  length_ = length;
  open_ = true;
}

void Mpg123Device::Play() {
  RequireOpen();
  Post([start = std::exchange(startPosition_, std::nullopt)](AudioSession& session) {
    session.Play(start);
  });
}

void Mpg123Device::Pause() {
  RequireOpen();
  AudioSession::Mode mode = AudioSession::Mode::kStopped;
  Call([&](AudioSession& session) { mode = session.mode(); });
  if (mode == AudioSession::Mode::kPlaying) {
    Call([](AudioSession& session) { session.Pause(); });
  } else if (mode == AudioSession::Mode::kPaused) {
    Post([](AudioSession& session) { session.Resume(); });
  }
}

void Mpg123Device::Stop() {
  RequireOpen();
  Call([](AudioSession& session) { session.Stop(); });
}

void Mpg123Device::Seek(std::int32_t ms) {
  RequireOpen();
  // The decoder does not clamp a seek: a target outside the media is refused here.
  if (ms < 0 || ms > length_) return;
  Call([ms](AudioSession& session) { session.Seek(ms); });
}

void Mpg123Device::setStartPosition(std::int32_t ms) { startPosition_ = ms; }

// Read without waiting for the audio thread, which publishes the position after every
// operation and every feed: a slow audio thread never holds up the window's display.
std::int32_t Mpg123Device::position() {
  if (!open_) return 0;
  return thread_.session().publishedPosition();
}

std::int32_t Mpg123Device::length() {
  RequireOpen();
  return length_;
}

void Mpg123Device::Call(const std::function<void(AudioSession&)>& operation) {
  AudioSession& session = thread_.session();
  std::exception_ptr failure;
  QMetaObject::invokeMethod(
      &session,
      [&] {
        try {
          operation(session);
        } catch (...) {
          failure = std::current_exception();
        }
        session.PublishPosition();
      },
      Qt::BlockingQueuedConnection);
  if (failure) std::rethrow_exception(failure);
}

void Mpg123Device::Post(std::function<void(AudioSession&)> operation) {
  AudioSession& session = thread_.session();
  QMetaObject::invokeMethod(
      &session,
      [&session, operation = std::move(operation)] {
        operation(session);
        session.PublishPosition();
      },
      Qt::QueuedConnection);
}

void Mpg123Device::RequireOpen() const {
  if (!open_) throw MediaError(kNoDeviceOpen);
}

}  // namespace velmora
