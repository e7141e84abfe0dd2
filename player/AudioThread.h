#pragma once

#include <QSemaphore>
#include <QThread>

namespace velmora {

class AudioSession;

// The thread the audio service lives in. The session is made and destroyed in this
// thread, so that its sound output and timers belong to it from start to end.
class AudioThread : public QThread {
 public:
  // Starts the thread and returns once its session exists.
  AudioThread();
  // Ends the thread's event loop, which destroys the session, and waits for the thread.
  ~AudioThread() override;

  AudioSession& session() { return *session_; }

 protected:
  void run() override;

 private:
  AudioSession* session_ = nullptr;
  QSemaphore ready_;
};

}  // namespace velmora
