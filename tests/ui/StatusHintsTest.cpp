// The status line: a command's message stays until the hint under the pointer changes;
// only the tool buttons and the folder button have hints; a highlighted menu item's hint
// counts while its menu is open.
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "tests/ui/MainWindowHarness.h"
#include "ui/FilesPageNames.h"
#include "ui/MainToolBar.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

namespace {
const QString kSelectDirHint = "Выбрать каталог для обработки";
const QString kScanDone = "Чтение завершено. Найдено файлов:1";
}  // namespace

class StatusHintsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
    PointAt(window_->grid().viewport());
  }
  void cleanup() { window_.reset(); }

  void messageStaysWhileThePointerRestsOnTheGrid() {
    window_->ChooseFolder(folder_.qpath());
    QCOMPARE(window_->status(), kScanDone);
    PointAt(window_->grid().viewport(), QPoint(30, 30));
    QCOMPARE(window_->status(), kScanDone);
  }

  void toolButtonsShowTheirHintsAndOthersEmptyTheLine() {
    window_->ChooseFolder(folder_.qpath());
    PointAt(ToolButton("SelectDirButton"));
    QTRY_COMPARE(window_->status(), kSelectDirHint);
    PointAt(ToolButton("ClearButton"));
    QTRY_COMPARE(window_->status(), QString());
    PointAt(ToolButton("ApplyButton"));
    QTRY_COMPARE(window_->status(),
                 QString("Переименовать существующие файлы в соответствии с содежимым колонки "
                         "\"Переименнованный файл\""));
    PointAt(window_->grid().viewport());
    QTRY_COMPARE(window_->status(), QString());
    PointAt(window_->form1.findChild<QPushButton*>(velmora::FilesPageNames::folderButton));
    QTRY_COMPARE(window_->status(), kSelectDirHint);
    PointAt(&window_->folderEdit());
    QTRY_COMPARE(window_->status(), QString());
  }

  // The picker runs its own loop: the pointer still on the button afterwards brings back
  // no hint over the scan's message.
  void messageOfTheFolderButtonStaysOverItsHint() {
    auto* folderButton =
        window_->form1.findChild<QPushButton*>(velmora::FilesPageNames::folderButton);
    PointAt(folderButton);
    QTRY_COMPARE(window_->status(), kSelectDirHint);
    window_->prompts.folderAnswers.push_back(folder_.qpath());
    QTest::mouseClick(folderButton, Qt::LeftButton);
    QCOMPARE(window_->status(), kScanDone);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window_->status(), kScanDone);
  }

  void highlightedMenuItemShowsItsHintUntilTheMenuCloses() {
    window_->ChooseFolder(folder_.qpath());
    QMenu* file = window_->form1.menuBar()->actions()[0]->menu();
    file->popup(window_->form1.mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(window_->form1.actions().selectDir);
    QTRY_COMPARE(window_->status(), kSelectDirHint);
    file->setActiveAction(window_->form1.actions().previewRename);
    QTRY_COMPARE(window_->status(), QString());
    file->setActiveAction(window_->form1.actions().setFName);
    QTRY_VERIFY(window_->status().startsWith("Позволяет задать новое имя"));
    file->hide();
    QCOMPARE(window_->status(), QString());
  }

  void onlyButtonsWithAHintShowATooltip_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("SelectDir") << "SelectDirButton" << kSelectDirHint;
    QTest::newRow("Stop") << "StopButton"
                          << "Остановка воспроизведения";
    QTest::newRow("Clear") << "ClearButton"
                           << "";
    QTest::newRow("Help") << "HelpButton"
                          << "";
  }
  void onlyButtonsWithAHintShowATooltip() {
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    QToolButton* toolButton = ToolButton(button);
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, toolButton->rect().center(),
                    toolButton->mapToGlobal(toolButton->rect().center()));
    QApplication::sendEvent(toolButton, &help);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), tooltip);
    QToolTip::hideText();
  }

 private:
  QToolButton* ToolButton(const QString& name) {
    return window_->form1.toolBar().findChild<QToolButton*>(name);
  }
  static void PointAt(QWidget* widget, QPoint at = {}) {
    QTest::mouseMove(widget, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
  }

  Mp3Folder folder_{{"one.mp3"}};
  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(StatusHintsTest)
#include "StatusHintsTest.moc"
