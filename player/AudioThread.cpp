#include "player/AudioThread.h"

#include "player/AudioSession.h"

namespace velmora {

AudioThread::AudioThread() {
  setObjectName("Velmora audio");
  start();
  ready_.acquire();
}

AudioThread::~AudioThread() {
  quit();
  wait();
}

void AudioThread::run() {
  AudioSession session;
  session_ = &session;
  ready_.release();
  exec();
  session_ = nullptr;
}

}  // namespace velmora
