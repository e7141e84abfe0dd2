#include "ui/PathListView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <optional>

#include "engine/GridWays.h"
#include "ui/ItemViewKeys.h"
#include "ui/PathListModel.h"

namespace velmora {

PathListView::PathListView(GridWays& grid, PathListModel& model, TypingSearch::Clock clock,
                           QWidget* parent)
    : PressOnlyView(parent), grid_(grid), model_(model), typingSearch_(std::move(clock)) {
  setModel(&model_);
  setUniformItemSizes(true);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  connect(&model_, &PathListModel::selectionMoved, this, &PathListView::ShowSelection);
}

void PathListView::SetSelection(int index) {
  const bool names = index >= 0 && index < grid_.table().listedCount();
  grid_.setPathListSelection(names ? index : -1);
}

void PathListView::ShowSelection() {
  QItemSelectionModel* selection = selectionModel();
  const int index = grid_.pathListSelection();
  if (index < 0 || index >= model_.rowCount()) {
    selection->clear();
    return;
  }
  const QModelIndex entry = model_.index(index);
  selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
  scrollTo(entry);
}

void PathListView::SelectByUser(int index) {
  grid_.setPathListSelection(index);
  emit selectionChangedByUser();
}

int PathListView::rowsPerPage() const {
  const int entryHeight = std::max(1, sizeHintForRow(0));
  return std::max(1, viewport()->height() / entryHeight);
}

void PathListView::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex entry = indexAt(event->position().toPoint());
  if (entry.isValid()) SelectByUser(entry.row());
}

void PathListView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PathListView::keyPressEvent(QKeyEvent* event) {
  const int count = grid_.table().listedCount();
  const int current = grid_.pathListSelection();
  if (const std::optional<int> target =
          NavigationTarget(event->key(), current, 0, count - 1, rowsPerPage())) {
    if (count == 0) return;
    const int entry = std::clamp(*target, 0, count - 1);
    if (entry != current) SelectByUser(entry);
    return;
  }
  const std::optional<QChar> typed = TypedCharacter(*event);
  if (!typed) {
    event->ignore();
    return;
  }
  emit characterTyped(*typed);
  const QString text = event->text();
  if (text != QChar(u'\r') && TypingSearch::Takes(text)) {
    const int found = typingSearch_.Type(text, grid_.table().listedCount(),
                                         [this](int k) { return model_.entryText(k); });
    if (found >= 0) SelectByUser(found);
  }
}

void PathListView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  ShowSelection();
}

}  // namespace velmora
