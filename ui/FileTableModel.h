#pragma once

#include <QAbstractTableModel>

namespace velmora {

class FileTable;

// The grid's view of the file table, read in place. Model row i shows grid row i + 1; the
// table's row 0 gives the column headers. The commands that change the table tell the
// model what changed.
class FileTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit FileTableModel(const FileTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // After the row count or many rows changed (a scan).
  void Reset();
  // After one column changed in the first `gridRows` data rows (a preview, the marks).
  void ColumnChanged(int column, int gridRows);
  // After the cells of the first `gridRows` data rows changed (Clear).
  void RowsChanged(int gridRows);
  // After one cell changed.
  void CellChanged(int column, int gridRow);

 private:
  const FileTable& table_;
};

}  // namespace velmora
