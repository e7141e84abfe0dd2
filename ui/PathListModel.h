#pragma once

#include <QAbstractListModel>

namespace velmora {

class FileTable;

// The path list of the file table, read in place, each full path shown decoded name by
// name, so that an old Windows-1251 file name in a UTF-8 folder shows both correctly.
class PathListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit PathListModel(const FileTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The text shown for entry k.
  QString entryText(int k) const;
  // After entries were removed or appended.
  void Reset();

 private:
  const FileTable& table_;
};

}  // namespace velmora
