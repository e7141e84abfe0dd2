#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <memory>
#include <vector>

#include "tests/support/DialogFixture.h"
#include "ui/AboutDialogNames.h"
#include "ui/Aboutunit.h"

namespace velmora {
namespace {

using Names = AboutDialogNames;

struct AboutFixture : DialogFixture<TForm2> {
  std::vector<int> barValues() const {
    std::vector<int> values;
    for (const char* name : Names::logoBars) values.push_back(child<QProgressBar>(name)->value());
    return values;
  }
};

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<AboutFixture>(); }
  void cleanup() { fixture_.reset(); }

  void Layout() {
    TForm2& dialog = fixture_->dialog;
    QCOMPARE(dialog.windowTitle(), QString(" О программе"));
    QCOMPARE(dialog.size(), QSize(387, 190));
    QCOMPARE(dialog.minimumSize(), QSize(387, 190));
    QCOMPARE(dialog.maximumSize(), QSize(387, 190));
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    auto* groupBox1 = fixture_->child<QGroupBox>("GroupBox1");
    QCOMPARE(groupBox1->geometry(), QRect(0, 0, 387, 161));
    QCOMPARE(groupBox1->title(), QString(" Velmora "));
    QVERIFY(groupBox1->font().bold());
    auto* ok = fixture_->child<QPushButton>("BitBtn1");
    QCOMPARE(ok->geometry(), QRect(155, 163, 75, 25));
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());
    QVERIFY(!fixture_->dialog.timer().isActive());
    QCOMPARE(fixture_->dialog.timer().interval(), 50);
  }

  // An empty size stands for a label's own size. The group's bold caption reaches none of
  // its children.
  void WidgetsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bold");
    const QString group = "GroupBox1";
    QTest::newRow("memo") << "Memo1" << group << QPoint(8, 16) << QSize(233, 137) << false;
    QTest::newRow("logo frame") << "Bevel1" << group << QPoint(248, 16) << QSize(129, 65) << false;
    QTest::newRow("Vel") << "Label1" << group << QPoint(256, 16) << QSize() << true;
    QTest::newRow("mo") << "Label2" << group << QPoint(256, 32) << QSize() << true;
    QTest::newRow("ra") << "Label3" << group << QPoint(304, 64) << QSize() << true;
    QTest::newRow("version") << "Label4" << group << QPoint(260, 64) << QSize() << false;
    QTest::newRow("circle") << "Shape1" << group << QPoint(349, 18) << QSize(25, 25) << false;
    QTest::newRow("bars frame") << "Bevel2" << group << QPoint(248, 88) << QSize(129, 65) << false;
    QTest::newRow("bar 1") << "ProgressBar1" << group << QPoint(256, 96) << QSize(17, 50) << false;
    QTest::newRow("bar 2") << "ProgressBar2" << group << QPoint(280, 96) << QSize(17, 50) << false;
    QTest::newRow("bar 3") << "ProgressBar3" << group << QPoint(328, 96) << QSize(17, 50) << false;
    QTest::newRow("bar 4") << "ProgressBar4" << group << QPoint(304, 96) << QSize(17, 50) << false;
    QTest::newRow("bar 5") << "ProgressBar5" << group << QPoint(352, 96) << QSize(17, 50) << false;
    QTest::newRow("line under the bars")
        << "Bevel3" << group << QPoint(254, 140) << QSize(118, 10) << false;
    QTest::newRow("left of OK") << "Bevel4"
                                << "Form2" << QPoint(0, 164) << QSize(153, 23) << false;
    QTest::newRow("right of OK") << "Bevel5"
                                 << "Form2" << QPoint(233, 164) << QSize(153, 23) << false;
    QTest::newRow("OK") << "BitBtn1"
                        << "Form2" << QPoint(155, 163) << QSize(75, 25) << false;
  }
  void WidgetsInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(bool, bold);
    auto* widget = fixture_->child<QWidget>(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), position);
    if (size.isValid()) QCOMPARE(widget->size(), size);
    QCOMPARE(widget->font().bold(), bold);
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
      QCOMPARE(bar->orientation(), Qt::Vertical);
      QCOMPARE(bar->minimum(), 0);
      QCOMPARE(bar->maximum(), 10);
      QCOMPARE(bar->value(), 10);
    }
  }

  void LogoSpellsName() {
    QString logo;
    for (const char* name : {Names::logoStart, Names::logoMiddle, Names::logoEnd}) {
      logo += fixture_->child<QLabel>(name)->text();
    }
    QCOMPARE(logo, QString("Velmora"));
    QCOMPARE(fixture_->child<QLabel>(Names::version)->text(), QString("v0.1"));
  }

  void MemoHoldsCredits() {
    auto* memo = fixture_->child<QPlainTextEdit>(Names::credits);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QTextDocument& credits = *memo->document();
    QCOMPARE(credits.blockCount(), 13);
    QCOMPARE(credits.findBlockByNumber(2).text(), QString("Автор: Команда Velmora."));
    QCOMPARE(credits.findBlockByNumber(9).text(), QString("E-mail: velmora@example.org"));
    QCOMPARE(credits.findBlockByNumber(10).text(), QString("Web: https://velmora.example.org"));
    QCOMPARE(credits.findBlockByNumber(11).text(), QString(""));
    QCOMPARE(credits.findBlockByNumber(12).text(), QString("Декабрь 2026"));
  }

  // Every tick moves one bar to 0..9 and sets the next interval to 5..24 ms; the bars
  // move only while the dialog is shown and keep their levels and the interval after.
  void BarsJumpOnlyWhileShown() {
    TForm2& dialog = fixture_->dialog;
    QTimer& timer = dialog.timer();
    std::vector<int> intervals;
    std::vector<std::vector<int>> levels;
    connect(&timer, &QTimer::timeout, this, [&] {
      intervals.push_back(timer.interval());
      levels.push_back(fixture_->barValues());
    });

    fixture_->Open();
    QVERIFY(timer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(intervals.size() >= 60, 10000);
    fixture_->child<QPushButton>(Names::okButton)->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!timer.isActive());

    std::vector<int> previous = {10, 10, 10, 10, 10};
    for (std::size_t tick = 0; tick < levels.size(); ++tick) {
      QVERIFY2(intervals[tick] >= 5 && intervals[tick] <= 24, qPrintable(QString::number(tick)));
      int changed = 0;
      for (std::size_t bar = 0; bar < 5; ++bar) {
        const int level = levels[tick][bar];
        QVERIFY(level >= 0 && level <= 10);
        if (level != previous[bar]) {
          ++changed;
          QVERIFY(level <= 9);
        }
      }
      QVERIFY(changed <= 1);
      previous = levels[tick];
    }
    QVERIFY(previous != std::vector<int>({10, 10, 10, 10, 10}));

    const std::size_t ticksWhileShown = intervals.size();
    const std::vector<int> levelsAtClose = fixture_->barValues();
    const int intervalAtClose = timer.interval();
    // Longer than several of the longest intervals: a tick would have come by now.
    QTest::qWait(100);
    QCOMPARE(intervals.size(), ticksWhileShown);
    QCOMPARE(fixture_->barValues(), levelsAtClose);

    fixture_->Open();
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), intervalAtClose);
    QCOMPARE(fixture_->barValues(), levelsAtClose);
    QTRY_VERIFY(intervals.size() > ticksWhileShown);
  }

  // The memo keeps Tab, Backtab, Enter and Esc: the dialog stays open with the focus in it.
  void MemoKeepsKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
  }
  void MemoKeepsKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    fixture_->Open();
    auto* memo = fixture_->child<QPlainTextEdit>(Names::credits);
    QCOMPARE(QApplication::focusWidget(), memo);

    QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(fixture_->dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), memo);
  }

  // OK clicked takes the focus, so the next showing starts on OK: Esc there closes
  // nothing, Enter closes the dialog.
  void LaterShowingFocusesLastFocusedControl() {
    TForm2& dialog = fixture_->dialog;
    auto* ok = fixture_->child<QPushButton>(Names::okButton);
    fixture_->Open();
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    fixture_->Open();
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    fixture_->Open();
    auto* memo = fixture_->child<QPlainTextEdit>(Names::credits);
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), memo);
    ok->click();
    fixture_->Open();
    QCOMPARE(QApplication::focusWidget(), memo);
  }

  // Centred on the main window's 620 x 400 at 100,100 the first time; afterwards where
  // the user left it, even when the main window has moved meanwhile.
  void FirstShowingCentredLaterKeepPlace() {
    TForm2& dialog = fixture_->dialog;
    fixture_->Open();
    QCOMPARE(dialog.geometry(), QRect(217, 205, 387, 190));
    dialog.windowHandle()->setPosition(40, 30);
    QTRY_COMPARE(dialog.geometry().topLeft(), QPoint(40, 30));
    dialog.accept();

    fixture_->mainWindow.move(150, 120);
    fixture_->Open();
    QCOMPARE(dialog.geometry().topLeft(), QPoint(40, 30));
  }

 private:
  std::unique_ptr<AboutFixture> fixture_;
};

}  // namespace velmora

QTEST_MAIN(velmora::AboutDialogTest)
#include "AboutDialogTest.moc"
