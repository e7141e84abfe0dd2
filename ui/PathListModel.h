#pragma once

#include <QAbstractListModel>

#include "engine/FileTableObserver.h"

namespace velmora {

class GridWays;

// The path list of the file table, read in place, each full path shown decoded name by
// name, so that an old Windows-1251 file name in a UTF-8 folder shows both correctly.
// GridWays tells the model of every change.
class PathListModel : public QAbstractListModel, private FileTableObserver {
  Q_OBJECT

 public:
  explicit PathListModel(GridWays& grid, QObject* parent = nullptr);
  ~PathListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The text shown for entry k.
  QString entryText(int k) const;

 signals:
  // The list's selection moved, or the whole table was read anew.
  void selectionMoved();

 private:
  void TableAboutToBeReset() override;
  void TableReset() override;
  void EntriesAboutToBeInserted(int first, int last) override;
  void EntriesInserted() override;
  void EntriesAboutToBeRemoved(int first, int last) override;
  void EntriesRemoved() override;
  void PathListSelectionMoved(int index) override;

  GridWays& grid_;
};

}  // namespace velmora
