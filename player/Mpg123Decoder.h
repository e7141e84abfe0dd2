#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct mpg123_handle_struct;

namespace velmora {

// One MP3 file decoded to interleaved signed 16-bit samples at the file's own rate and
// channel count. A frame is one sample of every channel.
class Mpg123Decoder {
 public:
  // Opens the file (a byte path) and scans all of it, so that the length is exact also
  // for VBR files without a Xing header. Throws MediaError when the file cannot be opened
  // or holds no MPEG audio.
  explicit Mpg123Decoder(const std::string& path);
  ~Mpg123Decoder();
  Mpg123Decoder(const Mpg123Decoder&) = delete;
  Mpg123Decoder& operator=(const Mpg123Decoder&) = delete;

  int sampleRate() const { return sampleRate_; }
  int channelCount() const { return channelCount_; }
  int bytesPerFrame() const { return channelCount_ * 2; }
  std::int64_t lengthFrames() const { return lengthFrames_; }

  // Moves to a frame, exactly; false when the stream refuses.
  bool Seek(std::int64_t frame);
  // Decodes whole frames into the buffer, at most `capacity` bytes; fewer only once the
  // stream has ended.
  std::size_t Read(char* buffer, std::size_t capacity);
  // True once the stream has ended or cannot be decoded any further.
  bool ended() const { return ended_; }

 private:
  mpg123_handle_struct* handle_ = nullptr;
  int sampleRate_ = 0;
  int channelCount_ = 0;
  std::int64_t lengthFrames_ = 0;
  bool ended_ = false;
};

}  // namespace velmora
