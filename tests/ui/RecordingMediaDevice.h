#pragma once

#include <string>
#include <vector>

#include "player/MediaDevice.h"

namespace velmora {

// Stands in for the media service in the window's tests, which check which file the
// player is asked for; playing real audio is the player's own tests' business.
class RecordingMediaDevice : public MediaDevice {
 public:
  void Close() override { open_ = false; }
  void Open(const std::string& path) override {
    opened.push_back(path);
    open_ = true;
  }
  void Play() override { RequireOpen(); }
  void Pause() override { RequireOpen(); }
  void Stop() override { RequireOpen(); }
  void Seek(std::int32_t) override { RequireOpen(); }
  void setStartPosition(std::int32_t) override {}
  std::int32_t position() override { return 0; }
  std::int32_t length() override {
    RequireOpen();
    return 0;
  }

  std::vector<std::string> opened;

 private:
  void RequireOpen() const {
    if (!open_) throw MediaError(kNoDeviceOpen);
  }
  bool open_ = false;
};

}  // namespace velmora
