#pragma once

namespace velmora {

// Told of every change to a FileTable, and by GridWays of how the grid shows it, so that a
// view can follow without guessing. "About to" comes before the data changes, the matching
// call after, as Qt's item models require. Rows are the table's rows; entries are indices of
// the listed paths. Every range is inclusive. A reset covers the whole table, the listed
// paths included; no other call comes between its two halves but FileListed and
// ListedPathsForgotten, which a view need not follow.
class FileTableObserver {
 public:
  virtual ~FileTableObserver() = default;

  virtual void TableAboutToBeReset() {}
  virtual void TableReset() {}

  // After the texts of one column changed somewhere in the rows given.
  virtual void CellsChanged(int /*column*/, int /*firstRow*/, int /*lastRow*/) {}

  virtual void EntriesAboutToBeInserted(int /*first*/, int /*last*/) {}
  virtual void EntriesInserted() {}
  virtual void EntriesAboutToBeRemoved(int /*first*/, int /*last*/) {}
  virtual void EntriesRemoved() {}

  // A scan is listing the file of the row: its path is there, its name and entry follow.
  virtual void FileListed(int /*row*/) {}
  // The listed paths were forgotten, all at once.
  virtual void ListedPathsForgotten() {}

  // Told by GridWays: the grid's row count grows or shrinks; the grid rows named are those
  // that appear or go.
  virtual void RowsAboutToBeInserted(int /*firstRow*/, int /*lastRow*/) {}
  virtual void RowsInserted() {}
  virtual void RowsAboutToBeRemoved(int /*firstRow*/, int /*lastRow*/) {}
  virtual void RowsRemoved() {}

  // Told by GridWays, in grid rows.
  virtual void CurrentRowMoved(int /*row*/) {}
  // Told by GridWays; -1 for none.
  virtual void PathListSelectionMoved(int /*index*/) {}
};

}  // namespace velmora
