#include "player/Mpg123Decoder.h"

#include <mpg123.h>

#include <cerrno>
#include <string>

#include "platform/ErrorText.h"
#include "player/MediaDevice.h"
#include "player/ServiceText.h"

namespace velmora {
namespace {

// Frames decoded ahead of a seek target, so that the bit reservoir is full when the
// target is reached and no glitch follows the seek.
constexpr long kPreFrames = 10;

constexpr const char* kCannotOpenFile = "Не удаётся открыть файл: ";

void AllowSigned16AtEveryRate(mpg123_handle* handle) {
  mpg123_format_none(handle);
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i) {
    mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
}

}  // namespace

Mpg123Decoder::Mpg123Decoder(const std::string& path) {
  int error = MPG123_OK;
  handle_ = mpg123_new(nullptr, &error);
  if (handle_ == nullptr) {
    throw MediaError(
        ServiceText("Не удаётся запустить декодер MP3: ", mpg123_plain_strerror(error)));
  }
  mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_param(handle_, MPG123_PREFRAMES, kPreFrames, 0);
  AllowSigned16AtEveryRate(handle_);

  errno = 0;
  if (mpg123_open(handle_, path.c_str()) != MPG123_OK) {
    const int openErrno = errno;
    const std::string text =
        openErrno != 0
            ? kCannotOpenFile + platform::ErrorTextOfErrno(openErrno, platform::ErrorSubject::kFile)
            : ServiceText(kCannotOpenFile, mpg123_strerror(handle_));
    mpg123_delete(handle_);
    throw MediaError(text);
  }

  long rate = 0;
  int channels = 0;
  int encoding = 0;
  const bool decodable = mpg123_scan(handle_) == MPG123_OK &&
                         mpg123_getformat(handle_, &rate, &channels, &encoding) == MPG123_OK;
  const off_t length = decodable ? mpg123_length(handle_) : off_t{0};
  if (length <= 0 || rate <= 0 || channels <= 0) {
    mpg123_delete(handle_);
    throw MediaError("Файл не является файлом MP3 или повреждён");
  }
  sampleRate_ = static_cast<int>(rate);
  channelCount_ = channels;
  lengthFrames_ = length;
}

Mpg123Decoder::~Mpg123Decoder() { mpg123_delete(handle_); }

bool Mpg123Decoder::Seek(std::int64_t frame) {
  ended_ = false;
  return mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

std::size_t Mpg123Decoder::Read(char* buffer, std::size_t capacity) {
  const std::size_t wholeFrames = capacity - capacity % static_cast<std::size_t>(bytesPerFrame());
  std::size_t filled = 0;
  while (!ended_ && filled < wholeFrames) {
    std::size_t decoded = 0;
    const int result = mpg123_read(handle_, buffer + filled, wholeFrames - filled, &decoded);
    filled += decoded;
    const bool stalled = result == MPG123_OK && decoded == 0;
    if (stalled || (result != MPG123_OK && result != MPG123_NEW_FORMAT)) ended_ = true;
  }
  return filled;
}

}  // namespace velmora
