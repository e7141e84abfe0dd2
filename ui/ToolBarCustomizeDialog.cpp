#include "ui/ToolBarCustomizeDialog.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {
namespace {

const QString kSeparatorCaption = QStringLiteral("Разделитель");
constexpr QSize kIconSize(16, 16);

// A row without an icon of its own, the separator's among them, gets a blank one, so that
// every row is as high as the others and every caption starts at the same place.
QIcon BlankIcon() {
  QPixmap blank(kIconSize);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

QListWidgetItem* ItemFor(QAction* action) {
  if (!action) return new QListWidgetItem(BlankIcon(), kSeparatorCaption);
  const QIcon icon = action->icon().isNull() ? BlankIcon() : action->icon();
  return new QListWidgetItem(icon, action->text());
}

// Wide enough for `rowsWidth` beside a vertical scroll bar, so that no caption is cut.
void FitToRows(QListWidget& list, int rowsWidth) {
  const int frames = 2 * list.frameWidth();
  const int scrollBar = list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
  list.setMinimumWidth(rowsWidth + frames + scrollBar);
}

}  // namespace

ToolBarCustomizeDialog::ToolBarCustomizeDialog(std::vector<QAction*> offered,
                                               ToolBarArrangement current, QWidget* parent)
    : QDialog(parent),
      offered_(std::move(offered)),
      current_(std::move(current)),
      availableList_(new QListWidget(this)),
      currentList_(new QListWidget(this)),
      addButton_(new QPushButton("Добавить ->", this)),
      removeButton_(new QPushButton("<- Удалить", this)),
      upButton_(new QPushButton("Вверх", this)),
      downButton_(new QPushButton("Вниз", this)) {
  setWindowTitle("Настройка панели инструментов");
  availableList_->setObjectName("AvailableList");
  currentList_->setObjectName("CurrentList");
  availableList_->setIconSize(kIconSize);
  currentList_->setIconSize(kIconSize);
  addButton_->setObjectName("AddButton");
  removeButton_->setObjectName("RemoveButton");
  upButton_->setObjectName("UpButton");
  downButton_->setObjectName("DownButton");
  auto* closeButton = new QPushButton("Закрыть", this);
  closeButton->setObjectName("CloseButton");
  closeButton->setDefault(true);

  auto* availableLabel = new QLabel("Доступные &кнопки:", this);
  availableLabel->setBuddy(availableList_);
  availableList_->setAccessibleName("Доступные кнопки");
  auto* currentLabel = new QLabel("Кнопки &панели:", this);
  currentLabel->setBuddy(currentList_);
  currentList_->setAccessibleName("Кнопки панели");

  auto* middle = new QVBoxLayout;
  middle->addStretch();
  middle->addWidget(addButton_);
  middle->addWidget(removeButton_);
  middle->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(closeButton);
  right->addStretch();
  right->addWidget(upButton_);
  right->addWidget(downButton_);
  right->addStretch();

  auto* layout = new QGridLayout(this);
  layout->addWidget(availableLabel, 0, 0);
  layout->addWidget(currentLabel, 0, 2);
  layout->addWidget(availableList_, 1, 0);
  layout->addLayout(middle, 1, 1);
  layout->addWidget(currentList_, 1, 2);
  layout->addLayout(right, 1, 3);

  connect(addButton_, &QPushButton::clicked, this, &ToolBarCustomizeDialog::Add);
  connect(removeButton_, &QPushButton::clicked, this, &ToolBarCustomizeDialog::Remove);
  connect(upButton_, &QPushButton::clicked, this, &ToolBarCustomizeDialog::MoveUp);
  connect(downButton_, &QPushButton::clicked, this, &ToolBarCustomizeDialog::MoveDown);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(availableList_, &QListWidget::itemDoubleClicked, this, &ToolBarCustomizeDialog::Add);
  connect(currentList_, &QListWidget::itemDoubleClicked, this, &ToolBarCustomizeDialog::Remove);
  connect(availableList_, &QListWidget::currentRowChanged, this,
          &ToolBarCustomizeDialog::UpdateButtons);
  connect(currentList_, &QListWidget::currentRowChanged, this,
          &ToolBarCustomizeDialog::UpdateButtons);

  Fill(0, 0);
  // Every offered button, and the separator, can come to stand in either list.
  const int rowsWidth =
      std::max(availableList_->sizeHintForColumn(0), currentList_->sizeHintForColumn(0));
  FitToRows(*availableList_, rowsWidth);
  FitToRows(*currentList_, rowsWidth);
}

std::vector<QAction*> ToolBarCustomizeDialog::Available() const {
  std::vector<QAction*> available;
  for (QAction* action : offered_) {
    const bool onBar =
        std::any_of(current_.begin(), current_.end(),
                    [action](const ToolBarItem& item) { return item.action == action; });
    if (!onBar) available.push_back(action);
  }
  return available;
}

void ToolBarCustomizeDialog::Fill(int availableRow, int currentRow) {
  const QSignalBlocker blockAvailable(availableList_);
  const QSignalBlocker blockCurrent(currentList_);
  availableList_->clear();
  availableList_->addItem(ItemFor(nullptr));
  for (QAction* action : Available()) availableList_->addItem(ItemFor(action));
  currentList_->clear();
  for (const ToolBarItem& item : current_) currentList_->addItem(ItemFor(item.action));
  availableList_->setCurrentRow(std::min(availableRow, availableList_->count() - 1));
  currentList_->setCurrentRow(std::min(currentRow, currentList_->count() - 1));
  UpdateButtons();
}

void ToolBarCustomizeDialog::UpdateButtons() {
  const int row = currentList_->currentRow();
  const int count = static_cast<int>(current_.size());
  addButton_->setEnabled(availableList_->currentRow() >= 0);
  removeButton_->setEnabled(row >= 0);
  upButton_->setEnabled(row > 0);
  downButton_->setEnabled(row >= 0 && row < count - 1);
}

void ToolBarCustomizeDialog::Changed(int availableRow, int currentRow) {
  Fill(availableRow, currentRow);
  emit arrangementChanged(current_);
}

// The chosen button goes in front of the current list's selected one, or at the end.
void ToolBarCustomizeDialog::Add() {
  const int chosen = availableList_->currentRow();
  if (chosen < 0) return;
  ToolBarItem item;
  if (chosen > 0) item.action = Available()[static_cast<std::size_t>(chosen - 1)];
  const int selected = currentList_->currentRow();
  const int at = selected >= 0 ? selected : static_cast<int>(current_.size());
  current_.insert(current_.begin() + at, item);
  Changed(chosen, at + 1);
}

void ToolBarCustomizeDialog::Remove() {
  const int row = currentList_->currentRow();
  if (row < 0) return;
  current_.erase(current_.begin() + row);
  Changed(availableList_->currentRow(), row);
}

void ToolBarCustomizeDialog::MoveUp() {
  const int row = currentList_->currentRow();
  if (row <= 0) return;
  std::swap(current_[static_cast<std::size_t>(row)], current_[static_cast<std::size_t>(row - 1)]);
  Changed(availableList_->currentRow(), row - 1);
}

void ToolBarCustomizeDialog::MoveDown() {
  const int row = currentList_->currentRow();
  if (row < 0 || row + 1 >= static_cast<int>(current_.size())) return;
  std::swap(current_[static_cast<std::size_t>(row)], current_[static_cast<std::size_t>(row + 1)]);
  Changed(availableList_->currentRow(), row + 1);
}

}  // namespace velmora
