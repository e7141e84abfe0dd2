#include "ui/ItemViewKeys.h"

#include <QKeyEvent>

namespace velmora {

std::optional<int> NavigationTarget(int key, int current, int first, int last, int rowsPerPage) {
  switch (key) {
    case Qt::Key_Up:
      return current - 1;
    case Qt::Key_Down:
      return current + 1;
    case Qt::Key_PageUp:
      return current - rowsPerPage;
    case Qt::Key_PageDown:
      return current + rowsPerPage;
    case Qt::Key_Home:
      return first;
    case Qt::Key_End:
      return last;
    default:
      return std::nullopt;
  }
}

std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty() || event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
    return std::nullopt;
  }
  return text.front();
}

}  // namespace velmora
