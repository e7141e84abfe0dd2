// The tool bar's customisation dialog: what it offers, and add, remove, up and down.
#include <QAction>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "ui/ToolBarCustomizeDialog.h"

using velmora::ToolBarArrangement;
using velmora::ToolBarCustomizeDialog;
using velmora::ToolBarItem;

namespace {

QIcon SquareIcon(int side) {
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::darkBlue);
  return QIcon(pixmap);
}

QStringList Texts(const QListWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
  return texts;
}

}  // namespace

class ToolBarCustomizeDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dialog_ = std::make_unique<ToolBarCustomizeDialog>(
        std::vector<QAction*>{&open_, &clear_, &help_},
        ToolBarArrangement{ToolBarItem{nullptr, 4}, ToolBarItem{&open_}, ToolBarItem{&help_}});
    available_ = dialog_->findChild<QListWidget*>("AvailableList");
    current_ = dialog_->findChild<QListWidget*>("CurrentList");
  }

  void offersTheSeparatorAndTheButtonsNotOnTheBar() {
    QCOMPARE(Texts(*available_), QStringList({"Разделитель", "Очистить списки"}));
    QCOMPARE(Texts(*current_), QStringList({"Разделитель", "Выбрать каталог", "Помощь"}));
  }

  void addPutsTheButtonBeforeTheSelectedOne() {
    QSignalSpy changes(dialog_.get(), &ToolBarCustomizeDialog::arrangementChanged);
    available_->setCurrentRow(1);
    current_->setCurrentRow(2);
    Click("AddButton");
    QCOMPARE(Texts(*current_),
             QStringList({"Разделитель", "Выбрать каталог", "Очистить списки", "Помощь"}));
    QCOMPARE(Texts(*available_), QStringList({"Разделитель"}));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(dialog_->arrangement()[2].action, &clear_);
  }

  void aSeparatorStaysOnOfferAndGetsTheDefaultWidth() {
    available_->setCurrentRow(0);
    current_->setCurrentRow(1);
    Click("AddButton");
    QCOMPARE(Texts(*available_), QStringList({"Разделитель", "Очистить списки"}));
    QCOMPARE(dialog_->arrangement()[1], (ToolBarItem{nullptr, 8}));
  }

  void removeOffersTheButtonAgain() {
    current_->setCurrentRow(1);
    Click("RemoveButton");
    QCOMPARE(Texts(*current_), QStringList({"Разделитель", "Помощь"}));
    QCOMPARE(Texts(*available_),
             QStringList({"Разделитель", "Выбрать каталог", "Очистить списки"}));
  }

  void upAndDownMoveTheSelectedButton() {
    current_->setCurrentRow(2);
    Click("UpButton");
    QCOMPARE(Texts(*current_), QStringList({"Разделитель", "Помощь", "Выбрать каталог"}));
    QCOMPARE(current_->currentRow(), 1);
    Click("DownButton");
    QCOMPARE(Texts(*current_), QStringList({"Разделитель", "Выбрать каталог", "Помощь"}));
    QVERIFY(!dialog_->findChild<QPushButton*>("DownButton")->isEnabled());
    current_->setCurrentRow(0);
    QVERIFY(!dialog_->findChild<QPushButton*>("UpButton")->isEnabled());
  }

  // Icons of any size show at 16 x 16 px in rows of one height, and the longest caption
  // shows whole, without a horizontal scroll bar.
  void rowsAreEvenAndCaptionsWhole() {
    QAction small(SquareIcon(16), "Очистить списки");
    QAction large(SquareIcon(48), "Выбрать каталог");
    QAction longest(SquareIcon(24), "Просмотр перед переименованием");
    QAction plain("Помощь");
    ToolBarCustomizeDialog dialog({&small, &large, &longest, &plain},
                                  {ToolBarItem{nullptr, 4}, ToolBarItem{&large}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"AvailableList", "CurrentList"}) {
      auto* list = dialog.findChild<QListWidget*>(name);
      QCOMPARE(list->iconSize(), QSize(16, 16));
      QVERIFY2(!list->horizontalScrollBar()->isVisible(), name);
      const int rowHeight = list->visualItemRect(list->item(0)).height();
      for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QCOMPARE(rect.height(), rowHeight);
        QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(list->item(row)->text()));
      }
    }
    // Whichever list the longest caption comes to, it shows whole there.
    auto* current = dialog.findChild<QListWidget*>("CurrentList");
    dialog.findChild<QListWidget*>("AvailableList")->setCurrentRow(2);
    current->setCurrentRow(1);
    dialog.Add();
    QCOMPARE(current->item(1)->text(), QString("Просмотр перед переименованием"));
    QVERIFY(!current->horizontalScrollBar()->isVisible());
    QVERIFY(current->viewport()->rect().contains(current->visualItemRect(current->item(1))));
  }

 private:
  void Click(const char* button) { dialog_->findChild<QPushButton*>(button)->click(); }

  QAction open_{"Выбрать каталог"};
  QAction clear_{"Очистить списки"};
  QAction help_{"Помощь"};
  std::unique_ptr<ToolBarCustomizeDialog> dialog_;
  QListWidget* available_ = nullptr;
  QListWidget* current_ = nullptr;
};

QTEST_MAIN(ToolBarCustomizeDialogTest)
#include "ToolBarCustomizeDialogTest.moc"
