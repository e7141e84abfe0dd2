#pragma once

#include <QIcon>

namespace velmora {

// The program's own 16 x 16 icons. Light shapes in a dark outline keep them readable on
// light and dark palettes alike. They come from the program's resources, never from an
// icon theme, whose lookups would cost the start-up tens of thousands of file probes.
enum class ProgramIcon {
  Apply,
  Cancel,
  Clear,
  Exit,
  FolderOpen,
  Help,
  Ok,
  Pause,
  Play,
  Preview,
  SeekBackward,
  SeekForward,
  SetName,
  Stop,
  Undo,
};

QIcon Icon(ProgramIcon icon);

}  // namespace velmora
