#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "tests/support/DialogFixture.h"
#include "ui/NewNameDialogNames.h"
#include "ui/Nfilename.h"

namespace velmora {
namespace {

using Names = NewNameDialogNames;

// A base of the fixture, so that the table is made before the dialog that keeps it.
struct ListedFiles {
  FileTable table;
  GridWays gridWays{table};
};

// The dialog over two listed files: row 1 without a new name, row 2 with one.
struct NewNameFixture : ListedFiles, DialogFixture<TForm3> {
  NewNameFixture() : DialogFixture(gridWays) {
    table.setText(0, kSourceColumn, "Артист_-_Песня.mp3");
    table.setText(1, kSourceColumn, "track02.mp3");
    table.setText(1, kNewNameColumn, "Track 02.mp3");
  }
};

}  // namespace

class NewNameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<NewNameFixture>(); }
  void cleanup() { fixture_.reset(); }

  void Layout() {
    TForm3& dialog = fixture_->dialog;
    QCOMPARE(dialog.windowTitle(), QString("Имя файла"));
    QCOMPARE(dialog.size(), QSize(315, 87));
    QCOMPARE(dialog.minimumSize(), QSize(315, 87));
    QCOMPARE(dialog.maximumSize(), QSize(315, 87));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    QCOMPARE(fixture_->child<QWidget>("GroupBox1")->geometry(), QRect(1, 0, 313, 49));
    auto* edit1 = fixture_->child<QLineEdit>("Edit1");
    QCOMPARE(edit1->geometry(), QRect(8, 16, 297, 21));
    QCOMPARE(edit1->text(), QString("Artist - Name.mp3"));
    QCOMPARE(fixture_->child<QWidget>("Bevel1")->geometry(), QRect(150, 52, 163, 6));
    auto* ok = fixture_->child<QPushButton>("BitBtn1");
    QCOMPARE(ok->geometry(), QRect(152, 56, 75, 25));
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());
    auto* cancel = fixture_->child<QPushButton>("BitBtn2");
    QCOMPARE(cancel->geometry(), QRect(232, 56, 75, 25));
    QCOMPARE(cancel->text(), QString("О&тмена"));
    QVERIFY(!cancel->icon().isNull());
  }

  void ProposesNameOfCurrentRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("source name when no new name") << 1 << "Артист_-_Песня.mp3";
    QTest::newRow("new name when there is one") << 2 << "Track 02.mp3";
    QTest::newRow("empty row") << 5 << "";
  }
  void ProposesNameOfCurrentRow() {
    QFETCH(int, row);
    QFETCH(QString, proposal);
    fixture_->gridWays.setCurrentRow(row);
    fixture_->Open();

    auto* nameEdit = fixture_->child<QLineEdit>(Names::nameEdit);
    QCOMPARE(nameEdit->text(), proposal);
    QCOMPARE(nameEdit->selectedText(), proposal);
    QCOMPARE(QApplication::focusWidget(), nameEdit);
    QCOMPARE(fixture_->dialog.name(), proposal);
  }

  // Typing replaces the selected proposal; each way of closing gives its result and
  // leaves name() with the typed text for the caller to use or ignore.
  void ClosesWithResult_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Enter in the edit") << "enter" << int(QDialog::Accepted);
    QTest::newRow("cancel button") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Esc in the edit") << "esc" << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
  }
  void ClosesWithResult() {
    QFETCH(QString, how);
    QFETCH(int, result);
    fixture_->gridWays.setCurrentRow(1);
    fixture_->Open();
    auto* nameEdit = fixture_->child<QLineEdit>(Names::nameEdit);
    QTest::keyClicks(nameEdit, "New name.mp3");

    if (how == "ok") {
      QTest::mouseClick(fixture_->child<QPushButton>(Names::okButton), Qt::LeftButton);
    } else if (how == "enter") {
      QTest::keyClick(nameEdit, Qt::Key_Return);
    } else if (how == "cancel") {
      QTest::mouseClick(fixture_->child<QPushButton>(Names::cancelButton), Qt::LeftButton);
    } else if (how == "esc") {
      QTest::keyClick(nameEdit, Qt::Key_Escape);
    } else {
      QVERIFY(fixture_->dialog.close());
    }

    QVERIFY(!fixture_->dialog.isVisible());
    QCOMPARE(fixture_->dialog.result(), result);
    QCOMPARE(fixture_->dialog.name(), QString("New name.mp3"));
  }

  void ConfirmsEmptiedName() {
    fixture_->gridWays.setCurrentRow(2);
    fixture_->Open();
    QTest::keyClick(fixture_->child<QLineEdit>(Names::nameEdit), Qt::Key_Backspace);
    QTest::keyClick(fixture_->child<QLineEdit>(Names::nameEdit), Qt::Key_Enter);

    QCOMPARE(fixture_->dialog.result(), int(QDialog::Accepted));
    QCOMPARE(fixture_->dialog.name(), QString(""));
  }

  // A later showing proposes the then current row afresh, again wholly selected, and
  // the typed text of the earlier showing is gone.
  void ReusedDialogProposesAfresh() {
    fixture_->gridWays.setCurrentRow(1);
    fixture_->Open();
    auto* nameEdit = fixture_->child<QLineEdit>(Names::nameEdit);
    QTest::keyClicks(nameEdit, "abandoned.mp3");
    QTest::keyClick(nameEdit, Qt::Key_Escape);

    fixture_->gridWays.setCurrentRow(2);
    fixture_->Open();
    QCOMPARE(nameEdit->text(), QString("Track 02.mp3"));
    QCOMPARE(nameEdit->selectedText(), QString("Track 02.mp3"));
    QCOMPARE(QApplication::focusWidget(), nameEdit);

    QTest::keyClick(nameEdit, Qt::Key_Escape);
    fixture_->gridWays.setCurrentRow(1);
    fixture_->Open();
    QCOMPARE(nameEdit->text(), QString("Артист_-_Песня.mp3"));
    QCOMPARE(nameEdit->selectedText(), QString("Артист_-_Песня.mp3"));
  }

  // Centred on the main window's 620 x 400 at 100,100 the first time; afterwards where
  // the user left it, even when the main window has moved meanwhile.
  void FirstShowingCentredLaterKeepPlace() {
    TForm3& dialog = fixture_->dialog;
    fixture_->Open();
    QCOMPARE(dialog.geometry(), QRect(253, 257, 315, 87));
    dialog.windowHandle()->setPosition(40, 30);
    QTRY_COMPARE(dialog.geometry().topLeft(), QPoint(40, 30));
    dialog.reject();

    fixture_->mainWindow.move(150, 120);
    fixture_->Open();
    QCOMPARE(dialog.geometry().topLeft(), QPoint(40, 30));
    dialog.reject();
    fixture_->Open();
    QCOMPARE(dialog.geometry().topLeft(), QPoint(40, 30));
  }

 private:
  std::unique_ptr<NewNameFixture> fixture_;
};

}  // namespace velmora

QTEST_MAIN(velmora::NewNameDialogTest)
#include "NewNameDialogTest.moc"
