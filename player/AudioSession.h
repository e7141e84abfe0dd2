#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAudioSink;
class QIODevice;

namespace velmora {

class Mpg123Decoder;

// The audio service behind Mpg123Device: the open file's decoder and its sound output.
// It lives in a thread of its own and feeds the sound server from a timer there, so that
// playback goes on whatever the window's thread is doing. Every method runs in that thread.
class AudioSession : public QObject {
 public:
  enum class Mode { kStopped, kPlaying, kPaused };

  AudioSession();
  ~AudioSession() override;

  // Closes any open file, then opens this one and returns its length in ms. Throws
  // MediaError; no file is open after a failure.
  std::int32_t Open(const std::string& path);
  void Close();
  // From startMs when one is given, else from the current position, or from the start
  // when that is the end. A refusal of the output leaves playback stopped.
  void Play(std::optional<std::int32_t> startMs) noexcept;
  void Pause();
  // Plays from the current position when the output refuses to resume.
  void Resume() noexcept;
  void Stop();
  // Stops and moves to ms, clamped to the length.
  void Seek(std::int32_t ms);

  Mode mode() const { return mode_; }
  // 0 when no file is open.
  std::int32_t position();
  // Stores the position for other threads; done after every operation and every feed.
  void PublishPosition() { publishedPosition_.store(position(), std::memory_order_relaxed); }
  // The position as last published: any thread may read it without waiting for this one.
  std::int32_t publishedPosition() const {
    return publishedPosition_.load(std::memory_order_relaxed);
  }

 private:
  void StartOutput();
  // Stops the output where it has played to, or at `frame` when one is given.
  void StopOutput(std::optional<std::int64_t> frame = std::nullopt);
  void Feed();
  std::int64_t ProcessedFrames() const;
  std::int64_t CurrentFrame() const;
  std::int64_t ToFrames(std::int32_t ms) const;
  std::int32_t ToMs(std::int64_t frames) const;

  std::unique_ptr<Mpg123Decoder> decoder_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* output_ = nullptr;
  QTimer feedTimer_;
  std::vector<char> buffer_;
  std::atomic<std::int32_t> publishedPosition_{0};
  Mode mode_ = Mode::kStopped;
  // The frame where playback last started, and the decoded frames written since then.
  std::int64_t startFrame_ = 0;
  std::int64_t writtenFrames_ = 0;
};

}  // namespace velmora
