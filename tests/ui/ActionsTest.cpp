// The main window's commands: each action's caption, category, hint and shortcut, its
// icon, the menus and the tool bar in their order, and the tool bar's customisation.
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <map>
#include <memory>

#include "tests/ui/MainWindowHarness.h"
#include "ui/MainToolBar.h"
#include "ui/ToolBarCustomizeDialog.h"

using velmora::MainWindowHarness;

namespace {

QString Names(const QList<QAction*>& actions) {
  QStringList names;
  for (const QAction* action : actions) {
    names << (action->isSeparator() ? QString("|") : action->objectName());
  }
  return names.join(' ');
}

// The tool bar as its buttons and separators stand, separators with their widths.
QString Arrangement(velmora::MainToolBar& bar) {
  QStringList items;
  for (QAction* action : bar.actions()) {
    QWidget* widget = bar.widgetForAction(action);
    if (qobject_cast<velmora::SeparatorAction*>(action)) {
      items << QString("|%1").arg(widget->width());
    } else {
      items << action->objectName();
    }
  }
  return items.join(' ');
}

}  // namespace

class ActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowExposed(&window_->form1));
  }
  void cleanup() { window_.reset(); }

  void actionsHaveTheirTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("SelectDir") << "SelectDir"
                               << "File"
                               << "Выбрать каталог"
                               << "Выбрать каталог для обработки"
                               << "Ctrl+O" << true;
    QTest::newRow("Apply") << "Apply"
                           << "File"
                           << "Применить изменения"
                           << "Переименовать существующие файлы в соответствии с содежимым "
                              "колонки \"Переименнованный файл\""
                           << "F9" << true;
    QTest::newRow("Exit") << "Exit"
                          << "File"
                          << "Выход"
                          << "Выход из программы"
                          << "Alt+F4" << true;
    QTest::newRow("Help") << "Help"
                          << "Help"
                          << "Помощь"
                          << ""
                          << "F1" << true;
    QTest::newRow("About") << "About"
                           << "Help"
                           << "О программе"
                           << ""
                           << "" << false;
    QTest::newRow("Search") << "Search"
                            << "File"
                            << ""
                            << ""
                            << "" << false;
    QTest::newRow("ChangeState") << "ChangeState"
                                 << ""
                                 << "ChangeState"
                                 << ""
                                 << "" << false;
    QTest::newRow("PreviewRename") << "PreviewRename"
                                   << ""
                                   << "Просмотр перед переименованием"
                                   << ""
                                   << "F5" << true;
    QTest::newRow("Play") << "Play"
                          << "Player"
                          << "Воспроизведение"
                          << "Включает интегрированный проигрыватель"
                          << "F2" << true;
    QTest::newRow("Pause") << "Pause"
                           << "Player"
                           << "Пауза"
                           << "Временная пауза при воспроизведении"
                           << "F3" << true;
    QTest::newRow("Stop") << "Stop"
                          << "Player"
                          << "Остановить"
                          << "Остановка воспроизведения"
                          << "F4" << true;
    QTest::newRow("Prev") << "Prev"
                          << "Player"
                          << "Назад на 5 сек."
                          << "Перемотка назад на 5 сек."
                          << "F7" << true;
    QTest::newRow("Next") << "Next"
                          << "Player"
                          << "Вперед на 5 сек."
                          << "Перемотка вперед на 5 сек."
                          << "F8" << true;
    QTest::newRow("Clear") << "Clear"
                           << ""
                           << "Очистить списки"
                           << ""
                           << "Ctrl+N" << true;
    QTest::newRow("SetFName") << "SetFName"
                              << "File"
                              << "Задать новое имя"
                              << "Позволяет задать новое имя непосредственно перед "
                                 "переименованием, действует только на текущий трек."
                              << "F6" << true;
    QTest::newRow("UndoRename") << "UndoRename"
                                << "File"
                                << "Отменить переименование"
                                << "Вернуть прежние имена файлам, переименованным последней "
                                   "командой \"Применить изменения\""
                                << "Ctrl+Z" << true;
  }
  void actionsHaveTheirTexts() {
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, shortcut);
    QFETCH(bool, hasIcon);
    auto* action = window_->form1.findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->property("category").toString(), category);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    if (!hint.isEmpty()) QCOMPARE(action->toolTip(), hint);
    QCOMPARE(action->shortcut().toString(), shortcut);
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(!action->icon().isNull(), hasIcon);
  }

  // Each command draws a picture of its own, at the tool bar's size and at twice that.
  void iconsAreDrawnAndEachItsOwn() {
    for (int scale : {1, 2}) {
      std::map<QByteArray, QString> owners;
      for (QAction* action : static_cast<QWidget&>(window_->form1).actions()) {
        if (action->icon().isNull()) continue;
        const QImage image = action->icon()
                                 .pixmap(QSize(16, 16), scale)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(16, 16) * scale);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
        }
        QVERIFY2(opaque >= 20 * scale * scale, qPrintable(action->objectName()));
        const QByteArray key(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        const auto [owner, isNew] = owners.emplace(key, action->objectName());
        QVERIFY2(isNew, qPrintable(action->objectName() + " draws as " + owner->second));
      }
      QCOMPARE(owners.size(), std::size_t(13));
    }
  }

  void menusHoldTheirItemsInOrder() {
    const QList<QAction*> menus = window_->form1.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->menu()->title().remove('&'), QString("Файл"));
    QCOMPARE(Names(menus[0]->menu()->actions()),
             QString("Clear SelectDir | PreviewRename SetFName | Apply UndoRename | Exit"));
    QCOMPARE(menus[1]->menu()->title().remove('&'), QString("Проигрыватель"));
    QCOMPARE(Names(menus[1]->menu()->actions()), QString("Play Pause Stop Prev Next"));
    QCOMPARE(menus[2]->menu()->title().remove('&'), QString("Справка"));
    QCOMPARE(Names(menus[2]->menu()->actions()), QString("Help | About"));
  }

  void toolBarHoldsItsButtonsAndSeparatorsInOrder() {
    velmora::MainToolBar& bar = window_->form1.toolBar();
    QCOMPARE(Arrangement(bar), QString("|4 SelectDir |8 Clear |8 Apply |12 PreviewRename |8 "
                                       "SetFName |10 Prev Play Pause Stop Next |8 Help"));
    QCOMPARE(bar.widgetForAction(window_->form1.actions().play)->size(), QSize(23, 22));
    QCOMPARE(bar.iconSize(), QSize(16, 16));
    QCOMPARE(bar.toolButtonStyle(), Qt::ToolButtonIconOnly);
  }

  // 26 px high: the buttons lie between the etched lines, 2 px high each, above and below
  // them, whatever the bar holds and whatever the style.
  void toolBarIs26PxHighWithItsButtonsWhole_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("at start") << "";
    QTest::newRow("after a change of style") << "style";
    QTest::newRow("with every button removed") << "empty";
  }
  void toolBarIs26PxHighWithItsButtonsWhole() {
    QFETCH(QString, change);
    velmora::MainToolBar& bar = window_->form1.toolBar();
    if (change == "style") {
      barStyle_.reset(QStyleFactory::create("Fusion"));
      bar.setStyle(barStyle_.get());
    }
    if (change == "empty") bar.Arrange({});
    QApplication::processEvents();
    QCOMPARE(bar.height(), 26);
    QCOMPARE(bar.layout()->contentsMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(bar.layout()->spacing(), 0);
    int buttons = 0;
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
      if (!button->isVisible() || !button->defaultAction()) continue;
      ++buttons;
      QCOMPARE(button->geometry().top(), 2);
      QCOMPARE(button->size(), QSize(23, 22));
      QCOMPARE(button->iconSize(), QSize(16, 16));
    }
    QCOMPARE(buttons, change == "empty" ? 0 : 11);
  }

  // Each part found by the designer's object name, as automation sees it.
  void pagesAndTheirControls() {
    auto* pages = window_->form1.findChild<QTabWidget*>("PageControl1");
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QString("Работа с файлами"));
    QCOMPARE(pages->tabText(1), QString("Установки переименования"));
    QCOMPARE(pages->tabText(2), QString("Список файлов"));
    QCOMPARE(pages->currentIndex(), 0);
    auto* panel = window_->form1.findChild<QLabel*>("Panel1");
    QCOMPARE(panel->text(), QString("Чтобы воспроизвести файл, щелкните ''Воспроизведение''"));
    auto* folderEdit = window_->form1.findChild<QLineEdit*>("Edit1");
    QVERIFY(folderEdit->isReadOnly());
    QCOMPARE(window_->form1.findChild<QPushButton*>("SpeedButton1")->text(),
             QString("Выбрать каталог"));
    velmora::FileGrid& grid = *window_->form1.findChild<velmora::FileGrid*>("StringGrid1");
    auto* list = window_->form1.findChild<velmora::PathListView*>("ListBox1");
    QCOMPARE(grid.columnWidth(0), 295);
    QCOMPARE(grid.columnWidth(2), 295);
    QVERIFY(grid.font().bold());
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
#ifdef _WIN32
    // Windows' offscreen platform, which the tests run on, has no fixed font of its own: the
    // list asks for the system's.
    QCOMPARE(list->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
#else
    QVERIFY(list->font().fixedPitch() || QFontInfo(list->font()).fixedPitch());
#endif
    QCOMPARE(grid.accessibleName(), QString("Работа с файлами"));
    QCOMPARE(list->accessibleName(), QString("Список файлов"));
    QCOMPARE(folderEdit->accessibleName(), QString("Выбранный каталог"));
  }

  void shortcutsDoNothingWhileADialogIsOpen() {
    window_->prompts.answerModal = [this](QDialog& dialog) {
      window_->prompts.folderAnswers.push_back("/");
      QTest::keyClick(&dialog, Qt::Key_O, Qt::ControlModifier);
      return int(QDialog::Rejected);
    };
    window_->form1.actions().about->trigger();
    QCOMPARE(window_->prompts.pickerInitialFolders.size(), std::size_t(0));
  }

  void doubleClickOnAnEmptyPartOfTheToolBarCustomisesIt() {
    velmora::MainToolBar& bar = window_->form1.toolBar();
    window_->prompts.answerModal = [](QDialog& dialog) {
      auto& customize = dynamic_cast<velmora::ToolBarCustomizeDialog&>(dialog);
      auto* current = customize.findChild<QListWidget*>("CurrentList");
      current->setCurrentRow(current->count() - 1);
      customize.findChild<QPushButton*>("RemoveButton")->click();
      current->setCurrentRow(1);
      customize.findChild<QPushButton*>("DownButton")->click();
      return int(QDialog::Accepted);
    };
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 5, bar.height() / 2));
    QCOMPARE(window_->prompts.modalDialogs.size(), std::size_t(1));
    QCOMPARE(Arrangement(bar), QString("|4 |8 SelectDir Clear |8 Apply |12 PreviewRename |8 "
                                       "SetFName |10 Prev Play Pause Stop Next |8"));
    // The menu keeps the command that left the bar.
    QVERIFY(window_->form1.menuBar()->actions()[2]->menu()->actions().contains(
        window_->form1.actions().help));
  }

  // The undo is not on the bar at start, but the customisation offers it.
  void theCustomisationOffersTheUndo() {
    velmora::MainToolBar& bar = window_->form1.toolBar();
    QVERIFY(!Arrangement(bar).contains("UndoRename"));
    QStringList offered;
    window_->prompts.answerModal = [&offered](QDialog& dialog) {
      auto* available = dialog.findChild<QListWidget*>("AvailableList");
      for (int row = 0; row < available->count(); ++row) offered << available->item(row)->text();
      return int(QDialog::Rejected);
    };
    bar.Customize();
    QVERIFY2(offered.contains("Отменить переименование"), qPrintable(offered.join(", ")));
  }

 private:
  // A widget does not own the style it is given: this one outlives every window.
  std::unique_ptr<QStyle> barStyle_;
  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(ActionsTest)
#include "ActionsTest.moc"
