#pragma once

#include <vector>

class QAction;

namespace velmora {

// One place on the tool bar: the button of an action, or, without one, a separator.
struct ToolBarItem {
  QAction* action = nullptr;
  int separatorWidth = kDefaultSeparatorWidth;

  static constexpr int kDefaultSeparatorWidth = 8;
  bool isSeparator() const { return action == nullptr; }
  bool operator==(const ToolBarItem&) const = default;
};

using ToolBarArrangement = std::vector<ToolBarItem>;

}  // namespace velmora
