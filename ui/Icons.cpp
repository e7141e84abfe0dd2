#include "ui/Icons.h"

#include <QString>

// The icons are resources of a static library: they are registered by hand, and at file
// scope, where the registration function is declared.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace velmora {
namespace {

const char* FileName(ProgramIcon icon) {
  switch (icon) {
    case ProgramIcon::Apply:
      return "apply";
    case ProgramIcon::Cancel:
      return "cancel";
    case ProgramIcon::Clear:
      return "clear";
    case ProgramIcon::Exit:
      return "exit";
    case ProgramIcon::FolderOpen:
      return "folder-open";
    case ProgramIcon::Help:
      return "help";
    case ProgramIcon::Ok:
      return "ok";
    case ProgramIcon::Pause:
      return "pause";
    case ProgramIcon::Play:
      return "play";
    case ProgramIcon::Preview:
      return "preview";
    case ProgramIcon::SeekBackward:
      return "seek-backward";
    case ProgramIcon::SeekForward:
      return "seek-forward";
    case ProgramIcon::SetName:
      return "set-name";
    case ProgramIcon::Stop:
      return "stop";
    case ProgramIcon::Undo:
      return "undo";
  }
  return "";
}

}  // namespace

QIcon Icon(ProgramIcon icon) {
  [[maybe_unused]] static const bool registered = (RegisterIconResources(), true);
  const QLatin1String name(FileName(icon));
#ifdef VELMORA_PNG_ICON_SIZES
  QIcon drawn;
  for (const int size : {VELMORA_PNG_ICON_SIZES}) {
    drawn.addFile(QStringLiteral(":/velmora/icons/%1-%2.png").arg(name).arg(size));
  }
  return drawn;
#else
  return QIcon(QStringLiteral(":/velmora/icons/%1.svg").arg(name));
#endif
}

}  // namespace velmora
