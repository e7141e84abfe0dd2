#pragma once

#include <QAbstractTableModel>

#include "engine/FileTableObserver.h"

namespace velmora {

class GridWays;
class RowMarks;

// The grid's view of the file table, read in place: model row i shows table row i, and the
// headers are the model's own. GridWays tells the model of every change.
class FileTableModel : public QAbstractTableModel, private FileTableObserver {
  Q_OBJECT

 public:
  explicit FileTableModel(GridWays& grid, QObject* parent = nullptr);
  // Rows with a mark are drawn in a colour derived from the palette, with the mark's reason
  // in the tool tip and the accessible description.
  FileTableModel(GridWays& grid, const RowMarks& marks, QObject* parent = nullptr);
  ~FileTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // The table's current row moved, or the whole table was read anew.
  void currentRowMoved();

 private:
  void TableAboutToBeReset() override;
  void TableReset() override;
  void RowsAboutToBeInserted(int firstRow, int lastRow) override;
  void RowsInserted() override;
  void RowsAboutToBeRemoved(int firstRow, int lastRow) override;
  void RowsRemoved() override;
  void CellsChanged(int column, int firstRow, int lastRow) override;
  void CurrentRowMoved(int row) override;

  void MarksChanged();
  QString CellText(int column, int row) const;

  GridWays& grid_;
  const RowMarks* marks_ = nullptr;
  // Whether the rows announced last are shown rows at all, so that their change is told.
  bool rowsAnnounced_ = false;
};

}  // namespace velmora
