#include "ui/PathListModel.h"

#include <string_view>

#include "engine/FileTable.h"
#include "engine/Text.h"

namespace velmora {

QString DisplayPath(const std::string& bytes) {
  QString shown;
  std::string_view rest = bytes;
  for (;;) {
    const std::size_t separator = rest.find('/');
    shown += QString::fromStdU32String(DecodeFileName(rest.substr(0, separator)));
    if (separator == std::string_view::npos) return shown;
    shown += '/';
    rest.remove_prefix(separator + 1);
  }
}

PathListModel::PathListModel(const FileTable& table, QObject* parent)
    : QAbstractListModel(parent), table_(table) {}

int PathListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.pathListCount();
}

QVariant PathListModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= table_.pathListCount()) {
    return {};
  }
  return entryText(index.row());
}

QString PathListModel::entryText(int k) const { return DisplayPath(table_.pathListEntry(k)); }

void PathListModel::Reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace velmora
