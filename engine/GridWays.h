#pragma once

#include <vector>

#include "engine/FileTable.h"
#include "engine/FileTableObserver.h"

namespace velmora {

// How the program's grid shows the file table, and how the walks over the table follow the
// grid. Each of these ways is kept here alone:
// - Grid row r shows table row r - 1; grid row 0 is the header, which can be the current row.
// - The grid shows nine empty rows at start. Each file a scan lists makes it show the rows up
//   to that file, so a scan sets the row count and nothing else changes it: Clear leaves it,
//   and rows beyond it keep their texts, shown again when it grows.
// - The current row is 1 at start and stays where it is across a Clear. A row count at or
//   below it moves it to the new last row, the header when no other is left; that move is no
//   choice of the user's.
// - The listed paths' selection is -1 for none, and goes when the listed paths are forgotten.
// - Clear and applying walk one row past the listed paths: the row after the list, normally
//   empty (LastRowWalked). A scan keeps the path of the file it found just beyond the limit
//   of listed files in one more row than it lists (kRowsForPaths), and Clear empties it.
// Views observe the table through this adapter: it passes the table's changes on, in the
// table's rows, and tells its own in grid rows.
class GridWays : private FileTableObserver {
 public:
  static constexpr int kRowsForPaths = kMaxListedFiles + 1;
  static constexpr int kInitialRowCount = 10;
  // Clear and applying walk one row past the list, so that the path a scan stopped at the
  // limit stored in the last row is emptied too; the list's bound keeps them in the rows.
  static constexpr int LastRowWalked(int listedCount) { return listedCount; }
  static constexpr int TableRowOf(int gridRow) { return gridRow - 1; }
  static constexpr int GridRowOf(int tableRow) { return tableRow + 1; }

  explicit GridWays(FileTable& table);
  ~GridWays() override;
  GridWays(const GridWays&) = delete;
  GridWays& operator=(const GridWays&) = delete;

  // The observer must outlive this adapter or be removed first.
  void AddObserver(FileTableObserver& observer);
  void RemoveObserver(FileTableObserver& observer);

  FileTable& table() const { return table_; }

  // Grid rows, the header included; it decides only which rows are shown.
  int rowCount() const { return rowCount_; }
  void setRowCount(int count);
  int currentRow() const { return currentRow_; }
  void setCurrentRow(int row);
  // An index of the listed paths; -1 for none.
  int pathListSelection() const { return pathListSelection_; }
  void setPathListSelection(int index);

 private:
  void TableAboutToBeReset() override;
  void TableReset() override;
  void CellsChanged(int column, int firstRow, int lastRow) override;
  void EntriesAboutToBeInserted(int first, int last) override;
  void EntriesInserted() override;
  void EntriesAboutToBeRemoved(int first, int last) override;
  void EntriesRemoved() override;
  void FileListed(int row) override;
  void ListedPathsForgotten() override;

  template <typename Call>
  void Tell(Call call) {
    if (resetDepth_ > 0) return;
    for (FileTableObserver* observer : observers_) call(*observer);
  }

  FileTable& table_;
  std::vector<FileTableObserver*> observers_;
  int rowCount_ = kInitialRowCount;
  int currentRow_ = 1;
  int pathListSelection_ = -1;
  int resetDepth_ = 0;
};

static_assert(GridWays::LastRowWalked(kMaxListedFiles) < GridWays::kRowsForPaths);

}  // namespace velmora
