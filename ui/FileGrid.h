#pragma once

#include <QTableView>

#include "ui/FocusFramed.h"
#include "ui/PressOnlyView.h"

namespace velmora {

class GridWays;

// The grid StringGrid1. Its current row is the one GridWays keeps; row 0, the header, shows
// no highlight. The user moves the current row with a press on a data row, the keyboard or
// the wheel; each such move, and a press on the current row, raises rowClicked. Keyboard
// moves with Shift extend the highlight from the last row reached without Shift. Its frame
// shows when it holds the focus, also with the header row current, which has no highlight.
class FileGrid : public PressOnlyView<FocusFramed<QTableView>> {
  Q_OBJECT

 public:
  FileGrid(GridWays& grid, QWidget* parent = nullptr);

  // Moves the current row as the program does: raises rowClicked when the row changes.
  // Throws EngineError for a row outside the grid.
  void SetRow(int row);
  // Shows the current row after the model changed, unless the grid itself is moving
  // it; raises nothing.
  void ShowCurrentRow();

 signals:
  // StringGrid1Click.
  void rowClicked();
  // StringGrid1KeyPress: a character key, Enter included.
  void characterTyped(QChar character);
  // StringGrid1DblClick: a double click anywhere in the grid, the header included.
  void gridDoubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A move by the user: raises rowClicked when the row changes.
  void MoveByUser(int row, bool extend);
  // Moves the current row, which the grid then shows itself.
  void SetCurrentGridRow(int row);
  void Highlight();
  int lastRow() const;
  int rowsPerPage() const;

  GridWays& grid_;
  int anchorRow_ = 1;
  bool settingRow_ = false;
  int wheelRemainder_ = 0;
};

}  // namespace velmora
