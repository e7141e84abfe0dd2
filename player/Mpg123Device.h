#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "player/AudioThread.h"
#include "player/MediaDevice.h"

namespace velmora {

class AudioSession;

// The media service on libmpg123 and Qt's audio output. Decoding and output run in the
// device's own thread; the operations that wait block the caller until that thread has
// carried them out, while Play and resuming only hand their request over.
class Mpg123Device : public MediaDevice {
 public:
  Mpg123Device() = default;
  ~Mpg123Device() override;

  void Close() override;
  void Open(const std::string& path) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  void Seek(std::int32_t ms) override;
  void setStartPosition(std::int32_t ms) override;
  std::int32_t position() override;
  std::int32_t length() override;

 private:
  // Runs the operation in the audio thread and waits; rethrows what it threw.
  void Call(const std::function<void(AudioSession&)>& operation);
  // Hands the operation to the audio thread and returns at once.
  void Post(std::function<void(AudioSession&)> operation);
  void RequireOpen() const;

  AudioThread thread_;
  bool open_ = false;
  std::int32_t length_ = 0;
  std::optional<std::int32_t> startPosition_;
};

}  // namespace velmora
