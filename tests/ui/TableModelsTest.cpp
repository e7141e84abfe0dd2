// The grid's and the path list's models follow every engine operation with Qt's own change
// calls, checked by Qt's model tester, and so does a sorting proxy over each of them.
#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QTest>
#include <memory>

#include "engine/Apply.h"
#include "engine/Clear.h"
#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/Search.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"
#include "ui/FileTableModel.h"
#include "ui/PathListModel.h"

using namespace velmora;

namespace {

// The texts a model shows in one column, row by row.
QStringList ColumnTexts(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) {
    texts << model.index(row, column).data().toString();
  }
  return texts;
}

}  // namespace

class TableModelsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<CurrentScratchFolder>();
    for (const char* name : {"b.mp3", "a.mp3", "c.mp3"}) folder_->CreateFile(name);
    table_ = std::make_unique<FileTable>();
    gridWays_ = std::make_unique<GridWays>(*table_);
    grid_ = std::make_unique<FileTableModel>(*gridWays_);
    list_ = std::make_unique<PathListModel>(*gridWays_);
    for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(grid_.get()),
                                      static_cast<QAbstractItemModel*>(list_.get())}) {
      auto proxy = std::make_unique<QSortFilterProxyModel>();
      proxy->setSourceModel(model);
      proxy->sort(0, Qt::DescendingOrder);
      testers_.push_back(std::make_unique<QAbstractItemModelTester>(
          model, QAbstractItemModelTester::FailureReportingMode::QtTest));
      testers_.push_back(std::make_unique<QAbstractItemModelTester>(
          proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
      proxies_.push_back(std::move(proxy));
    }
  }

  void cleanup() {
    testers_.clear();
    proxies_.clear();
    list_.reset();
    grid_.reset();
    gridWays_.reset();
    table_.reset();
    folder_.reset();
  }

  void aScanPreviewApplyAndClearReachEveryProxy() {
    QSortFilterProxyModel& sortedGrid = *proxies_[0];
    QSortFilterProxyModel& sortedList = *proxies_[1];

    Rescan(folder_->Opened(), *table_, reporter_);
    QCOMPARE(grid_->rowCount(), 3);
    QCOMPARE(ColumnTexts(sortedGrid, kSourceColumn), QStringList({"c.mp3", "b.mp3", "a.mp3"}));
    QCOMPARE(sortedList.rowCount(), 3);

    RenamingRules rules;
    rules.useAddition = true;
    rules.prefix = U"01 ";
    PreviewRename(*table_, rules, reporter_);
    QCOMPARE(ColumnTexts(sortedGrid, kNewNameColumn),
             QStringList({"01 c.mp3", "01 b.mp3", "01 a.mp3"}));

    RenameListedRows(*table_, reporter_);
    QCOMPARE(ColumnTexts(sortedGrid, kOutcomeColumn), QStringList({"1", "1", "1"}));

    Clear(*table_, reporter_);
    QCOMPARE(ColumnTexts(sortedGrid, kSourceColumn), QStringList({"", "", ""}));
    table_->ForgetListedPaths();
    QCOMPARE(sortedList.rowCount(), 0);

    Search(folder_->Opened(), *table_, reporter_);
    QCOMPARE(ColumnTexts(sortedGrid, kSourceColumn),
             QStringList({"01 c.mp3", "01 b.mp3", "01 a.mp3"}));
    QCOMPARE(sortedList.rowCount(), 3);
  }

  void rowsInsertedAndRemovedOutsideAScan() {
    gridWays_->setRowCount(5);
    QCOMPARE(grid_->rowCount(), 4);
    QCOMPARE(proxies_[0]->rowCount(), 4);
    gridWays_->setRowCount(1);
    QCOMPARE(proxies_[0]->rowCount(), 0);
    gridWays_->setRowCount(0);
    gridWays_->setRowCount(3);
    QCOMPARE(proxies_[0]->rowCount(), 2);
    table_->setText(1, kSourceColumn, "z.mp3");
    QCOMPARE(proxies_[0]->index(0, kSourceColumn).data().toString(), QString("z.mp3"));
  }

 private:
  std::unique_ptr<CurrentScratchFolder> folder_;
  std::unique_ptr<FileTable> table_;
  std::unique_ptr<GridWays> gridWays_;
  std::unique_ptr<FileTableModel> grid_;
  std::unique_ptr<PathListModel> list_;
  std::vector<std::unique_ptr<QSortFilterProxyModel>> proxies_;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> testers_;
  RecordingReporter reporter_;
};

QTEST_GUILESS_MAIN(TableModelsTest)
#include "TableModelsTest.moc"
