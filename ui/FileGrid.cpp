#include "ui/FileGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/GridWays.h"
#include "ui/ItemViewKeys.h"

namespace velmora {
namespace {
constexpr int kColumnWidth = 295;
constexpr int kRowHeight = 16;
constexpr int kWheelStep = 120;
}  // namespace

FileGrid::FileGrid(GridWays& grid, QWidget* parent) : PressOnlyView(parent), grid_(grid) {
  setSelectionBehavior(SelectRows);
  setSelectionMode(ExtendedSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setShowGrid(true);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(std::max(kRowHeight, fontMetrics().height() + 2));

  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->viewport()->installEventFilter(this);
}

void FileGrid::SetRow(int row) {
  if (row < 0 || row >= grid_.rowCount()) throw std::out_of_range("Grid index out of range");
  if (row == grid_.currentRow()) return;
  SetCurrentGridRow(row);
  anchorRow_ = row;
  Highlight();
  emit rowClicked();
}

void FileGrid::ShowCurrentRow() {
  if (settingRow_) return;
  anchorRow_ = grid_.currentRow();
  Highlight();
}

void FileGrid::MoveByUser(int row, bool extend) {
  if (!extend) anchorRow_ = row;
  const bool moved = row != grid_.currentRow();
  SetCurrentGridRow(row);
  Highlight();
  if (moved) emit rowClicked();
}

void FileGrid::SetCurrentGridRow(int row) {
  settingRow_ = true;
  grid_.setCurrentRow(row);
  settingRow_ = false;
}

void FileGrid::Highlight() {
  QItemSelectionModel* selection = selectionModel();
  if (!selection || !model()) return;
  const int row = grid_.currentRow();
  if (row < 1 || row > lastRow()) {
    selection->clear();
    return;
  }
  const int anchor = std::clamp(anchorRow_, 1, lastRow());
  const QItemSelection rows(model()->index(std::min(anchor, row) - 1, 0),
                            model()->index(std::max(anchor, row) - 1, kColumnCount - 1));
  selection->select(rows, QItemSelectionModel::ClearAndSelect);
  const QModelIndex current = model()->index(row - 1, std::max(columnAt(0), 0));
  selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  scrollTo(current);
}

int FileGrid::lastRow() const { return grid_.rowCount() - 1; }

int FileGrid::rowsPerPage() const {
  return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

void FileGrid::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) return;
  anchorRow_ = index.row() + 1;
  SetCurrentGridRow(anchorRow_);
  Highlight();
  emit rowClicked();
}

void FileGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit gridDoubleClicked();
}

bool FileGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit gridDoubleClicked();
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

void FileGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
      return;
    case Qt::Key_Right:
      horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      return;
    default:
      break;
  }
  const std::optional<int> target =
      NavigationTarget(event->key(), grid_.currentRow(), 1, lastRow(), rowsPerPage());
  if (target) {
    if (lastRow() < 1) return;
    MoveByUser(std::clamp(*target, 1, lastRow()), event->modifiers().testFlag(Qt::ShiftModifier));
    return;
  }
  if (const std::optional<QChar> typed = TypedCharacter(*event)) {
    emit characterTyped(*typed);
    return;
  }
  event->ignore();
}

void FileGrid::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    QTableView::wheelEvent(event);
    return;
  }
  event->accept();
  wheelRemainder_ += delta;
  while (std::abs(wheelRemainder_) >= kWheelStep && lastRow() >= 1) {
    const int step = wheelRemainder_ > 0 ? -1 : 1;
    wheelRemainder_ += step * kWheelStep;
    MoveByUser(std::clamp(grid_.currentRow() + step, 1, lastRow()), false);
  }
}

void FileGrid::focusInEvent(QFocusEvent* event) {
  PressOnlyView::focusInEvent(event);
  Highlight();
}

}  // namespace velmora
