#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// A failure of the media service; what() is the UTF-8 text the user is shown.
class MediaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by Play, Pause, Stop, Seek and length while no media is open.
inline constexpr const char* kNoDeviceOpen = "No MCI device open";

// The media playback service the player drives. Positions and lengths are milliseconds.
// At most one media is open at a time.
class MediaDevice {
 public:
  virtual ~MediaDevice() = default;

  // Closes the open media and waits until it is closed; nothing when none is open.
  virtual void Close() = 0;
  // Closes any open media, then opens the file (a byte path) and waits until it is open.
  // Throws MediaError with the service's text, or "Unknown error code".
  virtual void Open(const std::string& path) = 0;
  // Starts playing and returns at once: from the start position when one is set (using
  // it up), else from the current position, rewinding first when that is the end.
  virtual void Play() = 0;
  // Playing: pauses and waits. Paused: resumes and returns at once (plays when resuming is
  // refused). Otherwise nothing.
  virtual void Pause() = 0;
  // Stops and waits; the position stays where playback stopped.
  virtual void Stop() = 0;
  // Moves the position and waits; a position outside 0 to length is refused silently.
  virtual void Seek(std::int32_t ms) = 0;
  // The start position of the next Play; nothing reaches the service.
  virtual void setStartPosition(std::int32_t ms) = 0;
  // Never throws; 0 when no media is open.
  virtual std::int32_t position() = 0;
  virtual std::int32_t length() = 0;
};

}  // namespace velmora
