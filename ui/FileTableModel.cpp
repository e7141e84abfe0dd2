#include "ui/FileTableModel.h"

#include <QApplication>
#include <QBrush>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <array>

#include "engine/GridWays.h"
#include "engine/NameTemplate.h"
#include "ui/RowMarks.h"

namespace velmora {
namespace {

// A cell longer than this shows its whole text in its tool tip as well.
constexpr int kLongCell = 40;

// The palette's base blended a third of the way towards red for a warning, towards the link
// colour for a move: the palette's text stays readable on it, light or dark.
QColor MarkColour(RowMarks::Kind kind) {
  const QPalette palette = QGuiApplication::palette();
  const QColor base = palette.color(QPalette::Base);
  const QColor tint =
      kind == RowMarks::Kind::kWarning ? QColor(220, 40, 40) : palette.color(QPalette::Link);
  const auto blend = [](int from, int to) { return from + (to - from) / 3; };
  return QColor(blend(base.red(), tint.red()), blend(base.green(), tint.green()),
                blend(base.blue(), tint.blue()));
}

// The tags a template most often uses, one line each, as the template's menu names them; none
// before the tags are read, and only those the file has.
QStringList TagLines(const TagFields& tags) {
  QStringList lines;
  const auto add = [&lines](TemplateField field, const std::string& value) {
    if (value.empty()) return;
    const std::string_view name = TemplateFieldNames()[static_cast<std::size_t>(field)].name;
    lines << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                 QStringLiteral(": ") + QString::fromStdString(value);
  };
  add(TemplateField::kArtist, tags.artist);
  add(TemplateField::kTitle, tags.title);
  add(TemplateField::kAlbum, tags.album);
  add(TemplateField::kTrack, tags.track);
  add(TemplateField::kYear, tags.year);
  return lines;
}

// The mark's sign before the new name: it stays when the row is selected and its colour
// gives way to the selection's, and tells the mark without its colour.
QIcon MarkSign(RowMarks::Kind kind) {
  return QApplication::style()->standardIcon(
      kind == RowMarks::Kind::kWarning ? QStyle::SP_MessageBoxWarning : QStyle::SP_ArrowForward);
}

}  // namespace

FileTableModel::FileTableModel(GridWays& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid) {
  grid_.AddObserver(*this);
}

FileTableModel::FileTableModel(GridWays& grid, const RowMarks& marks, QObject* parent)
    : FileTableModel(grid, parent) {
  marks_ = &marks;
  connect(&marks, &RowMarks::changed, this, &FileTableModel::MarksChanged);
}

FileTableModel::~FileTableModel() { grid_.RemoveObserver(*this); }

int FileTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(grid_.rowCount() - 1, 0);
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  if (role == Qt::DisplayRole) return CellText(index.column(), row);
  if (!marks_) return {};
  const FileTable& table = grid_.table();
  const RowMarks::Mark& mark = marks_->mark(row);
  switch (role) {
    case Qt::BackgroundRole:
      if (mark.kind == RowMarks::Kind::kNone) return {};
      return QBrush(MarkColour(mark.kind));
    case Qt::DecorationRole:
      if (mark.kind == RowMarks::Kind::kNone || index.column() != kNewNameColumn) return {};
      return MarkSign(mark.kind);
    case Qt::ToolTipRole: {
      const QString text = CellText(index.column(), row);
      QStringList lines;
      if (!mark.reason.isEmpty()) lines << mark.reason;
      if (text.size() > kLongCell) lines << text;
      if (index.column() == kSourceColumn && table.tagsRead()) lines << TagLines(table.tags(row));
      return lines.isEmpty() ? QVariant() : QVariant(lines.join(u'\n'));
    }
    case Qt::AccessibleDescriptionRole:
      return mark.reason.isEmpty() ? QVariant() : QVariant(mark.reason);
    default:
      return {};
  }
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const std::array<QString, kColumnCount> kHeaders = {"Исходный файл",
                                                             "Переименованный файл", "Процесс"};
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= kColumnCount) return {};
  return kHeaders[static_cast<std::size_t>(section)];
}

QString FileTableModel::CellText(int column, int row) const {
  const std::string_view text = grid_.table().text(row, static_cast<Column>(column));
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FileTableModel::TableAboutToBeReset() { beginResetModel(); }

void FileTableModel::TableReset() {
  endResetModel();
  emit currentRowMoved();
}

// Grid row r is model row r - 1; the header row is no model row.
void FileTableModel::RowsAboutToBeInserted(int firstRow, int lastRow) {
  rowsAnnounced_ = lastRow >= 1;
  if (rowsAnnounced_) beginInsertRows({}, std::max(firstRow, 1) - 1, lastRow - 1);
}

void FileTableModel::RowsInserted() {
  if (rowsAnnounced_) endInsertRows();
}

void FileTableModel::RowsAboutToBeRemoved(int firstRow, int lastRow) {
  rowsAnnounced_ = lastRow >= 1;
  if (rowsAnnounced_) beginRemoveRows({}, std::max(firstRow, 1) - 1, lastRow - 1);
}

void FileTableModel::RowsRemoved() {
  if (rowsAnnounced_) endRemoveRows();
}

void FileTableModel::CellsChanged(int column, int firstRow, int lastRow) {
  const int first = std::max(firstRow, 0);
  const int last = std::min(lastRow, rowCount() - 1);
  if (first > last) return;
  emit dataChanged(index(first, column), index(last, column), {Qt::DisplayRole});
}

void FileTableModel::CurrentRowMoved(int) { emit currentRowMoved(); }

void FileTableModel::MarksChanged() {
  if (rowCount() == 0) return;
  emit dataChanged(
      index(0, 0), index(rowCount() - 1, kColumnCount - 1),
      {Qt::BackgroundRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

}  // namespace velmora
