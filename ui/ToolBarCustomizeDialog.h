#pragma once

#include <QDialog>

#include "ui/ToolBarItem.h"

class QListWidget;
class QPushButton;

namespace velmora {

// Rearranges the tool bar: the list of the buttons it can still take (with a separator,
// always on offer) and the list of its current buttons, with add, remove, up and down.
// Every change is handed out at once through arrangementChanged.
class ToolBarCustomizeDialog : public QDialog {
  Q_OBJECT

 public:
  ToolBarCustomizeDialog(std::vector<QAction*> offered, ToolBarArrangement current,
                         QWidget* parent = nullptr);

  const ToolBarArrangement& arrangement() const { return current_; }

  void Add();
  void Remove();
  void MoveUp();
  void MoveDown();

 signals:
  void arrangementChanged(const ToolBarArrangement& arrangement);

 private:
  // The offered actions not on the bar, in the order offered.
  std::vector<QAction*> Available() const;
  void Fill(int availableRow, int currentRow);
  void UpdateButtons();
  void Changed(int availableRow, int currentRow);

  std::vector<QAction*> offered_;
  ToolBarArrangement current_;
  QListWidget* availableList_;
  QListWidget* currentList_;
  QPushButton* addButton_;
  QPushButton* removeButton_;
  QPushButton* upButton_;
  QPushButton* downButton_;
};

}  // namespace velmora
