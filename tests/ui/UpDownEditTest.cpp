#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "ui/UpDownEdit.h"

namespace velmora {
namespace {

// An up-down edit sized like an erase count, followed by a plain edit in the Tab chain.
struct EditWindow {
  EditWindow() : upDownEdit(new UpDownEdit("Edit6", "UpDown2", &window)), next(&window) {
    upDownEdit->setGeometry(8, 8, 25 + UpDownEdit::upDownWidth(), 21);
    next.setObjectName("NextEdit");
    next.setGeometry(8, 40, 100, 21);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) qFatal("window not active");
    upDownEdit->edit()->setFocus();
  }

  QToolButton* arrow(Qt::ArrowType type) const {
    for (QToolButton* button : upDownEdit->upDown()->findChildren<QToolButton*>()) {
      if (button->arrowType() == type) return button;
    }
    qFatal("no arrow button");
  }

  QWidget window;
  UpDownEdit* upDownEdit;
  QLineEdit next;
};

// Types text key by key, as a keyboard with that layout would.
void Type(QWidget* widget, const QString& text) {
  for (QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

}  // namespace

class UpDownEditTest : public QObject {
  Q_OBJECT

 private slots:
  void spinnerStandsBesideTheEdit() {
    EditWindow w;
    QLineEdit* edit = w.upDownEdit->edit();
    QWidget* upDown = w.upDownEdit->upDown();
    QCOMPARE(edit->objectName(), QStringLiteral("Edit6"));
    QCOMPARE(upDown->objectName(), QStringLiteral("UpDown2"));
    QCOMPARE(edit->geometry(), QRect(0, 0, 25, 21));
    QCOMPARE(upDown->geometry(), QRect(25, 0, 16, 21));
    QCOMPARE(w.arrow(Qt::UpArrow)->geometry(), QRect(0, 0, 16, 10));
    QCOMPARE(w.arrow(Qt::DownArrow)->geometry(), QRect(0, 10, 16, 11));
    QCOMPARE(w.arrow(Qt::UpArrow)->accessibleName(), QStringLiteral("Увеличить"));
    QCOMPARE(w.arrow(Qt::DownArrow)->accessibleName(), QStringLiteral("Уменьшить"));
  }

  void tabSkipsTheArrowButtons() {
    EditWindow w;
    QTest::keyClick(w.upDownEdit->edit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.next);
    QTest::keyClick(&w.next, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.upDownEdit->edit());
  }

  void steps_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    for (const char* up : {"up button", "Up key"}) {
      QTest::addRow("%s: 0", up) << "0" << up << "1";
      QTest::addRow("%s: 99", up) << "99" << up << "100";
      QTest::addRow("%s: 100 stays", up) << "100" << up << "100";
      QTest::addRow("%s: above the range", up) << "250" << up << "100";
      QTest::addRow("%s: below the range", up) << "-5" << up << "0";
      QTest::addRow("%s: leading spaces", up) << "  7" << up << "8";
      QTest::addRow("%s: hexadecimal", up) << "$A" << up << "11";
      QTest::addRow("%s: empty", up) << "" << up << "1";
      QTest::addRow("%s: letters stay", up) << "abc" << up << "abc";
      QTest::addRow("%s: trailing garbage stays", up) << "5a" << up << "5a";
      QTest::addRow("%s: beyond 32 bits stays", up) << "5000000000" << up << "5000000000";
    }
    for (const char* down : {"down button", "Down key"}) {
      QTest::addRow("%s: 1", down) << "1" << down << "0";
      QTest::addRow("%s: 0 stays", down) << "0" << down << "0";
      QTest::addRow("%s: 100", down) << "100" << down << "99";
      QTest::addRow("%s: above the range", down) << "250" << down << "100";
      QTest::addRow("%s: empty", down) << "" << down << "0";
      QTest::addRow("%s: letters stay", down) << "abc" << down << "abc";
    }
  }

  void steps() {
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    EditWindow w;
    QLineEdit* edit = w.upDownEdit->edit();
    edit->setText(start);
    if (action == "up button") QTest::mouseClick(w.arrow(Qt::UpArrow), Qt::LeftButton);
    if (action == "down button") QTest::mouseClick(w.arrow(Qt::DownArrow), Qt::LeftButton);
    if (action == "Up key") QTest::keyClick(edit, Qt::Key_Up);
    if (action == "Down key") QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(QApplication::focusWidget(), edit);
  }

  void stopsAtTheEndsWithoutWrapping() {
    EditWindow w;
    QLineEdit* edit = w.upDownEdit->edit();
    for (int click = 0; click < 105; ++click)
      QTest::mouseClick(w.arrow(Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("100"));
    for (int press = 0; press < 105; ++press) QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("0"));
  }

  void acceptsAnyTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative") << "-3";
    QTest::newRow("beyond the range") << "12345";
    QTest::newRow("Cyrillic and spaces") << " ъ Ё ";
    QTest::newRow("hexadecimal") << "0x1F";
  }

  void acceptsAnyTypedText() {
    QFETCH(QString, typed);
    EditWindow w;
    QLineEdit* edit = w.upDownEdit->edit();
    edit->setText(QStringLiteral("0"));
    edit->selectAll();
    Type(edit, typed);
    QCOMPARE(edit->text(), typed);
  }
};

}  // namespace velmora

QTEST_MAIN(velmora::UpDownEditTest)
#include "UpDownEditTest.moc"
