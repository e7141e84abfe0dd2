#pragma once

#include <QAbstractTableModel>

#include "engine/FileTableObserver.h"

namespace velmora {

class FileTable;
class RowMarks;

// The grid's view of the file table, read in place. Model row i shows grid row i + 1; the
// headers are the model's own. The table tells the model of every change.
class FileTableModel : public QAbstractTableModel, private FileTableObserver {
  Q_OBJECT

 public:
  explicit FileTableModel(FileTable& table, QObject* parent = nullptr);
  // Rows with a mark are drawn in a colour derived from the palette, with the mark's reason
  // in the tool tip and the accessible description.
  FileTableModel(FileTable& table, const RowMarks& marks, QObject* parent = nullptr);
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

  FileTable& table_;
  const RowMarks* marks_ = nullptr;
  // Whether the rows announced last are shown rows at all, so that their change is told.
  bool rowsAnnounced_ = false;
};

}  // namespace velmora
