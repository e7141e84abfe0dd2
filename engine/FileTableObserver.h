#pragma once

namespace velmora {

// Told of every change to a FileTable, so that a view of it can follow without guessing.
// "About to" comes before the data changes, the matching call after, as Qt's item models
// require. Rows are the table's grid rows (row 0 is the header); entries are path-list
// indices. Every range is inclusive. A reset covers the whole table, the path list
// included; no other call comes between its two halves.
class FileTableObserver {
 public:
  virtual ~FileTableObserver() = default;

  virtual void TableAboutToBeReset() {}
  virtual void TableReset() {}

  // The row count grows or shrinks; the rows named are those that appear or go.
  virtual void RowsAboutToBeInserted(int /*firstRow*/, int /*lastRow*/) {}
  virtual void RowsInserted() {}
  virtual void RowsAboutToBeRemoved(int /*firstRow*/, int /*lastRow*/) {}
  virtual void RowsRemoved() {}

  // After the cells of one column changed somewhere in the rows given; these rows may lie
  // at or beyond the row count.
  virtual void CellsChanged(int /*column*/, int /*firstRow*/, int /*lastRow*/) {}

  virtual void CurrentRowMoved(int /*row*/) {}

  virtual void EntriesAboutToBeInserted(int /*first*/, int /*last*/) {}
  virtual void EntriesInserted() {}
  virtual void EntriesAboutToBeRemoved(int /*first*/, int /*last*/) {}
  virtual void EntriesRemoved() {}

  // -1 for none.
  virtual void PathListSelectionMoved(int /*index*/) {}
};

}  // namespace velmora
