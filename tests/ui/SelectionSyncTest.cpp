// The grid's current row and the path list's selection follow each other whichever side
// the user moves, and only the moves of the event table raise the other side's update.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "tests/ui/MainWindowHarness.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

class SelectionSyncTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
    window_->ChooseFolder(folder_.qpath());
    QCOMPARE(window_->grid().model()->rowCount(), 3);
  }
  void cleanup() { window_.reset(); }

  void pressOnADataRowSelectsItsListEntry() {
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {}, window_->GridRowPoint(3));
    QCOMPARE(window_->gridWays.currentRow(), 3);
    QCOMPARE(window_->gridWays.pathListSelection(), 2);
    QCOMPARE(window_->list().selectionModel()->selectedRows().size(), 1);
    QCOMPARE(window_->list().selectionModel()->selectedRows()[0].row(), 2);
  }

  void pressOnTheCurrentRowRaisesTheClickToo() {
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {}, window_->GridRowPoint(1));
    QCOMPARE(window_->gridWays.currentRow(), 1);
    QCOMPARE(window_->gridWays.pathListSelection(), 0);
  }

  void pressOnTheHeaderRaisesNothing() {
    QHeaderView* header = window_->grid().horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->height() / 2));
    QCOMPARE(window_->gridWays.currentRow(), 1);
    QCOMPARE(window_->gridWays.pathListSelection(), -1);
  }

  void keyboardMovesRaiseTheClick_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("entry");
    QTest::newRow("Down") << int(Qt::Key_Down) << 2 << 1;
    QTest::newRow("End") << int(Qt::Key_End) << 3 << 2;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 3 << 2;
    // Up from the first row moves nothing and raises nothing.
    QTest::newRow("Up") << int(Qt::Key_Up) << 1 << -1;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1 << -1;
  }
  void keyboardMovesRaiseTheClick() {
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, entry);
    QTest::keyClick(&window_->grid(), Qt::Key(key));
    QCOMPARE(window_->gridWays.currentRow(), row);
    QCOMPARE(window_->gridWays.pathListSelection(), entry);
  }

  void wheelMovesTheCurrentRow() {
    QWheelEvent down(window_->GridRowPoint(1), window_->grid().viewport()->mapToGlobal(QPoint()),
                     QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(window_->grid().viewport(), &down);
    QCOMPARE(window_->gridWays.currentRow(), 3);
    QCOMPARE(window_->gridWays.pathListSelection(), 2);
  }

  void shiftExtendsTheHighlightAndAPlainMoveEndsIt() {
    QTest::keyClick(&window_->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&window_->grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(window_->grid().selectionModel()->selectedRows().size(), 3);
    QCOMPARE(window_->gridWays.currentRow(), 3);
    QCOMPARE(window_->gridWays.pathListSelection(), 2);
    QTest::keyClick(&window_->grid(), Qt::Key_Up);
    QCOMPARE(window_->grid().selectionModel()->selectedRows().size(), 1);
    QCOMPARE(window_->grid().selectionModel()->selectedRows()[0].row(), 1);
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      window_->GridRowPoint(3));
    QCOMPARE(window_->grid().selectionModel()->selectedRows().size(), 1);
  }

  void characterKeyInTheGridSelectsTheEntryOfItsRow() {
    window_->list().SetSelection(0);
    window_->gridWays.setCurrentRow(3);
    QTest::keyClick(&window_->grid(), Qt::Key_Return);
    QCOMPARE(window_->gridWays.pathListSelection(), 2);
    QVERIFY(window_->device.opened.empty());
  }

  void settingTheListFromTheGridRaisesNoListClick() {
    QSignalSpy listClicks(&window_->list(), &velmora::PathListView::selectionChangedByUser);
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {}, window_->GridRowPoint(2));
    QCOMPARE(listClicks.count(), 0);
  }

  void listMovesMoveTheGridRow() {
    QSignalSpy gridClicks(&window_->grid(), &velmora::FileGrid::rowClicked);
    velmora::PathListView& list = window_->list();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(2, 0)).center());
    QCOMPARE(window_->gridWays.currentRow(), 3);
    QCOMPARE(gridClicks.count(), 1);
    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(window_->gridWays.pathListSelection(), 1);
    QCOMPARE(window_->gridWays.currentRow(), 2);
    // A move to the row the grid already has raises nothing.
    window_->list().SetSelection(1);
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(window_->gridWays.currentRow(), 1);
    QCOMPARE(gridClicks.count(), 3);
  }

  void typingSelectsTheFirstEntryBeginningWithTheText() {
    velmora::PathListView& list = window_->list();
    QTest::keyClicks(&list, folder_.qpath("B").toUpper());
    QCOMPARE(list.model()->index(window_->gridWays.pathListSelection(), 0).data().toString(),
             folder_.qpath("b.mp3"));
    QCOMPARE(window_->gridWays.currentRow(), window_->gridWays.pathListSelection() + 1);
  }

  void keyInAListWithoutSelectionMakesTheHeaderCurrent() {
    QTest::keyClick(&window_->list(), Qt::Key_Q);
    QCOMPARE(window_->gridWays.currentRow(), 0);
    QCOMPARE(window_->gridWays.pathListSelection(), -1);
    QVERIFY(window_->grid().selectionModel()->selectedRows().isEmpty());
  }

  void enterInTheListPlaysTheSelectedEntry() {
    window_->list().SetSelection(1);
    QTest::keyClick(&window_->list(), Qt::Key_Return);
    QCOMPARE(window_->gridWays.currentRow(), 2);
    QCOMPARE(window_->device.opened,
             std::vector<std::string>({std::string(window_->table.path(1))}));
  }

  void f2PlaysTheClickedRow() {
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {}, window_->GridRowPoint(3));
    QTest::keyClick(&window_->form1, Qt::Key_F2);
    QCOMPARE(window_->device.opened,
             std::vector<std::string>({std::string(window_->table.path(2))}));
    QCOMPARE(window_->status().left(11), QString("Проигрываю "));
  }

  // A double click is a press, a release and then the double-click event.
  void doubleClickAnywhereInTheGridPlays() {
    QWidget* rows = window_->grid().viewport();
    QTest::mouseClick(rows, Qt::LeftButton, {}, window_->GridRowPoint(2));
    QTest::mouseDClick(rows, Qt::LeftButton, {}, window_->GridRowPoint(2));
    QWidget* header = window_->grid().horizontalHeader()->viewport();
    const QPoint onHeader(20, header->height() / 2);
    QTest::mouseClick(header, Qt::LeftButton, {}, onHeader);
    QTest::mouseDClick(header, Qt::LeftButton, {}, onHeader);
    const std::string second(window_->table.path(1));
    QCOMPARE(window_->device.opened, std::vector<std::string>({second, second}));
  }

  void forcedMoveOfASmallerRowCountRaisesNothing() {
    Mp3Folder small({"only.mp3"});
    window_->gridWays.setCurrentRow(3);
    window_->ChooseFolder(small.qpath());
    QCOMPARE(window_->gridWays.rowCount(), 2);
    QCOMPARE(window_->gridWays.currentRow(), 1);
    QCOMPARE(window_->gridWays.pathListSelection(), -1);
    QCOMPARE(window_->grid().selectionModel()->selectedRows()[0].row(), 0);
  }

  void aRowBeyondTheListSelectsNoEntry() {
    window_->form1.actions().clear->trigger();
    window_->table.ForgetListedPaths();
    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {}, window_->GridRowPoint(2));
    QCOMPARE(window_->gridWays.currentRow(), 2);
    QCOMPARE(window_->gridWays.pathListSelection(), -1);
  }

 private:
  Mp3Folder folder_{{"a.mp3", "b.mp3", "c.mp3"}};
  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(SelectionSyncTest)
#include "SelectionSyncTest.moc"
