#include "player/AudioSession.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>

#include "player/MediaDevice.h"
#include "player/Mpg123Decoder.h"
#include "player/ServiceText.h"

namespace velmora {
namespace {

// The sound server holds this much audio ahead of what is heard. Small enough that the
// output starts and stops at once, large enough to ride out a late feed.
constexpr int kBufferMs = 200;
constexpr int kFeedIntervalMs = 20;

std::string SinkErrorText(QAudio::Error error) {
  switch (error) {
    case QAudio::OpenError:
      return "Не удаётся открыть вывод звука";
    case QAudio::FatalError:
      return "Нет связи со звуковым сервером";
    case QAudio::IOError:
      return "Вывод звука не принимает данные";
    default:
      return kUnknownErrorCode;
  }
}

}  // namespace

AudioSession::AudioSession() {
  feedTimer_.setInterval(kFeedIntervalMs);
  connect(&feedTimer_, &QTimer::timeout, this, [this] {
    Feed();
    PublishPosition();
  });
}

AudioSession::~AudioSession() { Close(); }

std::int32_t AudioSession::Open(const std::string& path) {
  Close();
  auto decoder = std::make_unique<Mpg123Decoder>(path);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    throw MediaError("Нет вывода звука: звуковой сервер не запущен");
  }
  QAudioFormat format;
  format.setSampleRate(decoder->sampleRate());
  format.setChannelCount(decoder->channelCount());
  format.setSampleFormat(QAudioFormat::Int16);
  auto sink = std::make_unique<QAudioSink>(device, format);
  const auto bufferBytes =
      static_cast<qsizetype>(decoder->sampleRate()) * kBufferMs / 1000 * decoder->bytesPerFrame();
  sink->setBufferSize(bufferBytes);
  // Opening the output once proves now that the server takes this stream.
  if (sink->start() == nullptr) throw MediaError(SinkErrorText(sink->error()));
  sink->stop();

  buffer_.assign(static_cast<std::size_t>(std::max(sink->bufferSize(), bufferBytes)), 0);
  decoder_ = std::move(decoder);
  sink_ = std::move(sink);
  startFrame_ = 0;
  return ToMs(decoder_->lengthFrames());
}

void AudioSession::Close() {
  if (!decoder_) return;
  StopOutput();
  sink_.reset();
  decoder_.reset();
  buffer_.clear();
  buffer_.shrink_to_fit();
  startFrame_ = 0;
}

void AudioSession::Play(std::optional<std::int32_t> startMs) noexcept {
  if (!decoder_) return;
  if (startMs) {
    StopOutput(ToFrames(*startMs));
    StartOutput();
    return;
  }
  switch (mode_) {
    case Mode::kPlaying:
      return;
    case Mode::kPaused:
      Resume();
      return;
    case Mode::kStopped:
      if (ToMs(startFrame_) == ToMs(decoder_->lengthFrames())) startFrame_ = 0;
      StartOutput();
      return;
  }
}

void AudioSession::Pause() {
  if (mode_ != Mode::kPlaying) return;
  // While suspended the output reports the played time it last computed: compute it now.
  sink_->processedUSecs();
  sink_->suspend();
  feedTimer_.stop();
  mode_ = Mode::kPaused;
}

void AudioSession::Resume() noexcept {
  if (mode_ != Mode::kPaused) return;
  sink_->resume();
  const QAudio::State state = sink_->state();
  if (state == QAudio::ActiveState || state == QAudio::IdleState) {
    mode_ = Mode::kPlaying;
    Feed();
    feedTimer_.start();
    return;
  }
  // The output refused to resume: play from the position instead.
  StopOutput();
  StartOutput();
}

void AudioSession::Stop() {
  if (decoder_) StopOutput();
}

void AudioSession::Seek(std::int32_t ms) {
  if (!decoder_) return;
  StopOutput(ToFrames(ms));
}

std::int32_t AudioSession::position() { return decoder_ ? ToMs(CurrentFrame()) : 0; }

void AudioSession::StartOutput() {
  writtenFrames_ = 0;
  if (!decoder_->Seek(startFrame_)) return;
  output_ = sink_->start();
  if (output_ == nullptr) return;
  mode_ = Mode::kPlaying;
  Feed();
  feedTimer_.start();
}

void AudioSession::StopOutput(std::optional<std::int64_t> frame) {
  const std::int64_t stopFrame = frame.value_or(CurrentFrame());
  if (mode_ != Mode::kStopped) {
    feedTimer_.stop();
    sink_->stop();
    output_ = nullptr;
    mode_ = Mode::kStopped;
  }
  startFrame_ = std::clamp<std::int64_t>(stopFrame, 0, decoder_->lengthFrames());
}

void AudioSession::Feed() {
  if (mode_ != Mode::kPlaying) return;
  if (sink_->state() == QAudio::StoppedState) {
    // The server dropped the stream: playback stops where it started.
    feedTimer_.stop();
    output_ = nullptr;
    mode_ = Mode::kStopped;
    return;
  }
  const auto frameBytes = static_cast<std::size_t>(decoder_->bytesPerFrame());
  std::size_t room = std::min(static_cast<std::size_t>(std::max<qsizetype>(sink_->bytesFree(), 0)),
                              buffer_.size());
  room -= room % frameBytes;
  const std::size_t decoded = decoder_->Read(buffer_.data(), room);
  writtenFrames_ += static_cast<std::int64_t>(decoded / frameBytes);
  if (decoder_->ended()) {
    if (ProcessedFrames() >= writtenFrames_) {
      StopOutput(decoder_->lengthFrames());
      return;
    }
    // Silence after the last frame keeps the stream running until that frame is heard.
    std::memset(buffer_.data() + decoded, 0, room - decoded);
  }
  if (room > 0) output_->write(buffer_.data(), static_cast<qint64>(room));
}

std::int64_t AudioSession::ProcessedFrames() const {
  const std::int64_t processed = sink_->processedUSecs() * decoder_->sampleRate() / 1'000'000;
#ifdef _WIN32
  // Qt's Windows output counts the frames it was handed, those still queued for the device
  // among them, which are not heard yet.
  const std::int64_t queued =
      std::max<qsizetype>(sink_->bufferSize() - sink_->bytesFree(), 0) / decoder_->bytesPerFrame();
  return std::max<std::int64_t>(processed - queued, 0);
#else
  return processed;
#endif
}

std::int64_t AudioSession::CurrentFrame() const {
  if (mode_ == Mode::kStopped) return startFrame_;
  const std::int64_t played = std::min(ProcessedFrames(), writtenFrames_);
  return std::min(startFrame_ + played, decoder_->lengthFrames());
}

// Rounds up, so that the frame reached by a seek to ms reads back as ms.
std::int64_t AudioSession::ToFrames(std::int32_t ms) const {
  return (static_cast<std::int64_t>(std::max(ms, 0)) * decoder_->sampleRate() + 999) / 1000;
}

std::int32_t AudioSession::ToMs(std::int64_t frames) const {
  return static_cast<std::int32_t>(frames * 1000 / decoder_->sampleRate());
}

}  // namespace velmora
