#pragma once

#include <QChar>
#include <optional>

class QKeyEvent;

namespace velmora {

// The keys that the grid and the path list share.

// Where a navigation key moves the current row of rows `first` to `last`, before it is
// clamped to them: Up and Down by one row, Page Up and Page Down by a page, Home and End
// to the first and the last row. Nothing for any other key.
std::optional<int> NavigationTarget(int key, int current, int first, int last, int rowsPerPage);

// The character that a key press types, Enter included; nothing for a key that types none
// and for Tab, which moves the focus.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

}  // namespace velmora
