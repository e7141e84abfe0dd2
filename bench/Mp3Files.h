#pragma once

#include <string>

#include "tests/support/ScratchFolder.h"

namespace velmora {

// Writes `count` MP3 files with names of a usual length, half of them Cyrillic, into `folder`.
inline void WriteMp3Files(const ScratchFolder& folder, int count) {
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(100000 + i).substr(1);
    const std::string name = i % 2 == 0 ? "Artist Name - " + number + " Track Title.mp3"
                                        : "Исполнитель - " + number + " Песня.MP3";
    folder.CreateFile(name, "ID3");
  }
}

}  // namespace velmora
