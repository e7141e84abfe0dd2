#include "engine/GridWays.h"

#include <algorithm>

namespace velmora {

GridWays::GridWays(FileTable& table) : table_(table) { table_.AddObserver(*this); }

GridWays::~GridWays() { table_.RemoveObserver(*this); }

void GridWays::AddObserver(FileTableObserver& observer) { observers_.push_back(&observer); }

void GridWays::RemoveObserver(FileTableObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void GridWays::setRowCount(int count) {
  const int previous = rowCount_;
  if (count > previous) {
    Tell([&](FileTableObserver& observer) { observer.RowsAboutToBeInserted(previous, count - 1); });
    rowCount_ = count;
    Tell([](FileTableObserver& observer) { observer.RowsInserted(); });
  } else if (count < previous) {
    Tell([&](FileTableObserver& observer) { observer.RowsAboutToBeRemoved(count, previous - 1); });
    rowCount_ = count;
    Tell([](FileTableObserver& observer) { observer.RowsRemoved(); });
  }
  if (count <= currentRow_) setCurrentRow(count - 1);
}

void GridWays::setCurrentRow(int row) {
  currentRow_ = row;
  Tell([row](FileTableObserver& observer) { observer.CurrentRowMoved(row); });
}

void GridWays::setPathListSelection(int index) {
  pathListSelection_ = index;
  Tell([index](FileTableObserver& observer) { observer.PathListSelectionMoved(index); });
}

// The table is quiet while it is reset, but for the files listed: the row count follows them,
// and the observers read it anew when the reset ends.
void GridWays::TableAboutToBeReset() {
  Tell([](FileTableObserver& observer) { observer.TableAboutToBeReset(); });
  ++resetDepth_;
}

void GridWays::TableReset() {
  --resetDepth_;
  Tell([](FileTableObserver& observer) { observer.TableReset(); });
}

void GridWays::CellsChanged(int column, int firstRow, int lastRow) {
  Tell([&](FileTableObserver& observer) { observer.CellsChanged(column, firstRow, lastRow); });
}

void GridWays::EntriesAboutToBeInserted(int first, int last) {
  Tell([&](FileTableObserver& observer) { observer.EntriesAboutToBeInserted(first, last); });
}

void GridWays::EntriesInserted() {
  Tell([](FileTableObserver& observer) { observer.EntriesInserted(); });
}

void GridWays::EntriesAboutToBeRemoved(int first, int last) {
  Tell([&](FileTableObserver& observer) { observer.EntriesAboutToBeRemoved(first, last); });
}

void GridWays::EntriesRemoved() {
  Tell([](FileTableObserver& observer) { observer.EntriesRemoved(); });
}

void GridWays::FileListed(int row) { setRowCount(GridRowOf(row) + 1); }

void GridWays::ListedPathsForgotten() { setPathListSelection(-1); }

}  // namespace velmora
