// The grid marks the rows that applying would not rename as asked, before and after F9, and
// Ctrl+Z gives the files of the last apply their old names back.
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "tests/ui/DarkPalette.h"
#include "tests/ui/MainWindowHarness.h"
#include "ui/MainWindowNames.h"
#include "ui/NewNameDialogNames.h"
#include "ui/RenameSettingsNames.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

class OutcomeAndUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
  }
  void cleanup() {
    window_.reset();
    QApplication::setPalette(QPalette());
  }

  void previewMarksWhatApplyingWouldNotDoAsAsked() {
    Mp3Folder folder({"a.mp3", "b.mp3", "c.mp3", "notes.txt"});
    std::filesystem::create_directory(folder.pathOf("sub"));
    window_->ChooseFolder(folder.qpath());
    const int aRow = RowOf("a.mp3");
    const int bRow = RowOf("b.mp3");
    const int cRow = RowOf("c.mp3");
    SetNewName(aRow, "x.mp3");
    SetNewName(bRow, "x.mp3");
    SetNewName(cRow, "notes.txt");

    QCOMPARE(Data(aRow, Qt::BackgroundRole), QVariant());
    const QString earlier = QString("Это имя уже получит файл «a.mp3»");
    QCOMPARE(Data(bRow, Qt::ToolTipRole).toString(), earlier);
    QCOMPARE(Data(bRow, Qt::AccessibleDescriptionRole).toString(), earlier);
    QCOMPARE(Data(cRow, Qt::ToolTipRole).toString(),
             QString("Имя занято: файл «notes.txt» уже есть в каталоге"));
    const QColor warning = Data(bRow, Qt::BackgroundRole).value<QBrush>().color();
    QCOMPARE(Data(cRow, Qt::BackgroundRole).value<QBrush>().color(), warning);

    SetNewName(cRow, "sub/c.mp3");
    QCOMPARE(Data(cRow, Qt::ToolTipRole).toString(),
             QString("Файл будет перемещён в каталог «sub»"));
    QVERIFY(Data(cRow, Qt::BackgroundRole).value<QBrush>().color() != warning);
  }

  // The mark has a sign of its own, which the selection's colour does not hide, and the
  // current row's reason shows on the status line as the keyboard moves through the grid.
  void theCurrentRowsReasonIsOnTheStatusLineAndItsSignStaysSelected() {
    Mp3Folder folder({"a.mp3", "b.mp3", "notes.txt"});
    window_->ChooseFolder(folder.qpath());
    const int aRow = RowOf("a.mp3");
    SetNewName(aRow, "notes.txt");
    auto* reason = window_->form1.findChild<QLabel*>(velmora::MainWindowNames::rowReason);
    QVERIFY(reason != nullptr);
    QTableView& grid = window_->grid();
    grid.setFocus();

    grid.setCurrentIndex(grid.model()->index(aRow - 1, 0));
    QCOMPARE(reason->text(), QString("Имя занято: файл «notes.txt» уже есть в каталоге"));
    QVERIFY(grid.selectionModel()->isRowSelected(aRow - 1, {}));
    QVERIFY(!Data(aRow, Qt::DecorationRole).value<QIcon>().isNull());
    QTest::keyClick(&grid, aRow == 1 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(reason->text(), QString());
    QCOMPARE(Data(3 - aRow, Qt::DecorationRole), QVariant());
  }

  void marksStayReadableInADarkPalette() {
    QApplication::setPalette(velmora::DarkPalette());
    Mp3Folder folder({"a.mp3", "notes.txt"});
    std::filesystem::create_directory(folder.pathOf("sub"));
    window_->ChooseFolder(folder.qpath());
    SetNewName(1, "notes.txt");
    const QColor text = QApplication::palette().color(QPalette::Text);
    QVERIFY(velmora::Contrast(Data(1, Qt::BackgroundRole).value<QBrush>().color().rgb(),
                              text.rgb()) >= 4.5);
    SetNewName(1, "sub/a.mp3");
    QVERIFY(velmora::Contrast(Data(1, Qt::BackgroundRole).value<QBrush>().color().rgb(),
                              text.rgb()) >= 4.5);
  }

  void aLongCellShowsItsWholeTextInItsToolTip() {
    const std::string name = std::string(60, 'n') + ".mp3";
    Mp3Folder folder({name});
    window_->ChooseFolder(folder.qpath());
    QCOMPARE(window_->grid().model()->index(0, 0).data(Qt::ToolTipRole).toString(),
             QString::fromStdString(name));
  }

  void afterApplyTheFilesThatKeptTheirNamesAreMarked() {
    Mp3Folder folder({"a.mp3", "b.mp3"});
    window_->ChooseFolder(folder.qpath());
    SetNewName(1, "x.mp3");
    SetNewName(2, "x.mp3");
    QTest::keyClick(&window_->form1, Qt::Key_F9);

    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:2"));
    const std::vector<std::string> names = Names(folder);
    const int kept = RowOf(names.front() == "x.mp3" ? names.back() : names.front());
    QCOMPARE(Data(kept, Qt::ToolTipRole).toString(),
             QString("Имя занято: файл «x.mp3» уже есть в каталоге"));
    QVERIFY(Data(kept, Qt::BackgroundRole).isValid());
    QCOMPARE(Data(3 - kept, Qt::BackgroundRole), QVariant());
    QCOMPARE(window_->Column(2, 2), std::vector<QString>({"", ""}));

    window_->form1.actions().search->trigger();
    QCOMPARE(Data(kept, Qt::BackgroundRole), QVariant());
  }

  void undoGivesTheFolderBackExactly() {
    Mp3Folder folder;
    for (const char* name : {"a_1.mp3", "b_2.mp3", "notes.txt"}) {
      folder.CreateFile(name, std::string("content of ") + name);
    }
    const std::vector<std::string> before = velmora::FolderContents(folder.path());
    QAction& undo = *window_->form1.actions().undoRename;
    window_->ChooseFolder(folder.qpath());
    QVERIFY(!undo.isEnabled());
    ReplaceUnderscores();
    QTest::keyClick(&window_->form1, Qt::Key_F9);
    QCOMPARE(Names(folder), std::vector<std::string>({"a+1.mp3", "b+2.mp3", "notes.txt"}));
    QVERIFY(undo.isEnabled());

    QTest::keyClick(&window_->form1, Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(velmora::FolderContents(folder.path()), before);
    QVERIFY(window_->prompts.warnings.empty());
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:2"));
    QVERIFY(!undo.isEnabled());
  }

  // What could not go back stays for a second undo, which takes it back once the obstacle
  // is gone.
  void undoLeavesAFileWhoseOldNameWasTakenSaysSoAndRetries() {
    Mp3Folder folder;
    folder.CreateFile("a_1.mp3", "A");
    folder.CreateFile("b_2.mp3", "B");
    window_->ChooseFolder(folder.qpath());
    ReplaceUnderscores();
    QTest::keyClick(&window_->form1, Qt::Key_F9);
    folder.CreateFile("a_1.mp3", "NEW");
    QAction& undo = *window_->form1.actions().undoRename;

    undo.trigger();

    QCOMPARE(velmora::FolderContents(folder.path()),
             std::vector<std::string>({"a+1.mp3=A", "a_1.mp3=NEW", "b_2.mp3=B"}));
    QCOMPARE(window_->prompts.warnings.size(), std::size_t(1));
    QCOMPARE(window_->prompts.warnings.front(),
             QString::fromStdString("Файл «" + folder.pathOf("a+1.mp3") +
                                    "» не удалось вернуть под имя «" + folder.pathOf("a_1.mp3") +
                                    "». Имя занято: такое имя уже есть в каталоге."));
    QVERIFY(undo.isEnabled());
    std::filesystem::remove(folder.pathOf("a_1.mp3"));

    undo.trigger();

    QCOMPARE(velmora::FolderContents(folder.path()),
             std::vector<std::string>({"a_1.mp3=A", "b_2.mp3=B"}));
    QCOMPARE(window_->prompts.warnings.size(), std::size_t(1));
    QVERIFY(!undo.isEnabled());
  }

  // The record stays whatever folder is chosen meanwhile, and undo acts on the folder that
  // was applied.
  void undoOutlivesAnotherFolderChoice() {
    Mp3Folder folder({"a_1.mp3"});
    Mp3Folder other({"c_3.mp3"});
    window_->ChooseFolder(folder.qpath());
    ReplaceUnderscores();
    QTest::keyClick(&window_->form1, Qt::Key_F9);
    QAction& undo = *window_->form1.actions().undoRename;
    window_->ChooseFolder(other.qpath());
    QVERIFY(undo.isEnabled());

    undo.trigger();

    QCOMPARE(Names(folder), std::vector<std::string>({"a_1.mp3"}));
    QCOMPARE(Names(other), std::vector<std::string>({"c_3.mp3"}));
    QVERIFY(!undo.isEnabled());
  }

 private:
  // The grid row listing `name`.
  int RowOf(const std::string& name) const {
    for (int row = 1; row < window_->gridWays.rowCount(); ++row) {
      if (window_->table.text(row - 1, velmora::kSourceColumn) == name) return row;
    }
    return -1;
  }

  QVariant Data(int row, int role) const {
    return window_->grid().model()->index(row - 1, velmora::kNewNameColumn).data(role);
  }

  // Names the row by hand, as F6 does.
  void SetNewName(int row, const QString& name) {
    window_->gridWays.setCurrentRow(row);
    window_->prompts.answerModal = [name](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(velmora::NewNameDialogNames::nameEdit)->setText(name);
      return int(QDialog::Accepted);
    };
    QTest::keyClick(&window_->form1, Qt::Key_F6);
  }

  void ReplaceUnderscores() {
    QCheckBox& useReplace = window_->checkBox(velmora::RenameSettingsNames::useReplaceBox);
    QTest::mouseClick(&useReplace, Qt::LeftButton, {}, QPoint(6, useReplace.height() / 2));
  }

  static std::vector<std::string> Names(const Mp3Folder& folder) { return folder.Names(); }

  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(OutcomeAndUndoTest)
#include "OutcomeAndUndoTest.moc"
