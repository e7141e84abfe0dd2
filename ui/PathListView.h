#pragma once

#include <QListView>

#include "ui/PressOnlyView.h"
#include "ui/TypingSearch.h"

namespace velmora {

class GridWays;
class PathListModel;

// The path list ListBox1. Its selection is the one GridWays keeps. A change
// by the user (a press on an entry, the keyboard, typing the beginning of an entry) raises
// selectionChangedByUser; a change by the program raises nothing.
class PathListView : public PressOnlyView<QListView> {
  Q_OBJECT

 public:
  PathListView(GridWays& grid, PathListModel& model, TypingSearch::Clock clock,
               QWidget* parent = nullptr);

  // Sets the selection as the program does; an index naming no entry selects none.
  void SetSelection(int index);
  // Shows the selection after the model changed.
  void ShowSelection();

 signals:
  // ListBox1Click.
  void selectionChangedByUser();
  // ListBox1KeyPress: a character key; raised before the typing search.
  void characterTyped(QChar character);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void SelectByUser(int index);
  int rowsPerPage() const;

  GridWays& grid_;
  PathListModel& model_;
  TypingSearch typingSearch_;
};

}  // namespace velmora
