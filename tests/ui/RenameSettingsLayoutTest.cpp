// The rename settings page as it starts: its panel, groups, check boxes, edits, labels,
// spinners and radio items, where they stand and how their captions fit.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include "tests/ui/SettingsPageWindow.h"
#include "ui/RenameSettingsPage.h"

namespace velmora {

class RenameSettingsLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void panelFillsThePage() {
    PageWindow w;
    auto* panel = w.child<QFrame>(QStringLiteral("Panel2"));
    QCOMPARE(panel->geometry(), QRect(0, 0, 600, 300));
    QCOMPARE(panel->frameShape(), QFrame::Box);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(panel->lineWidth(), 1);
    QCOMPARE(panel->midLineWidth(), 0);
  }

  void groupsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("options") << "GroupBox4"
                             << " Опции использования " << QRect(8, 8, 185, 113) << true;
    QTest::newRow("delete") << "GroupBox1"
                            << " Удалить символ (подстроку) " << QRect(8, 128, 185, 49) << false;
    QTest::newRow("erase") << "GroupBox5"
                           << " Стереть символов " << QRect(200, 8, 185, 68) << false;
    QTest::newRow("replace") << "GroupBox3"
                             << "Замена" << QRect(200, 80, 185, 65) << false;
    QTest::newRow("addition") << "GroupBox2"
                              << "Дополнение" << QRect(200, 151, 185, 68) << false;
    QTest::newRow("case") << "RadioGroup1"
                          << " Преобразование регистра " << QRect(392, 8, 185, 120) << true;
    QTest::newRow("extension") << "RadioGroup2"
                               << " Расширение файла " << QRect(392, 132, 185, 95) << true;
  }

  void groupsAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    PageWindow w;
    auto* group = w.child<QGroupBox>(name);
    QCOMPARE(group->parentWidget(), w.child<QFrame>(QStringLiteral("Panel2")));
    QCOMPARE(group->title(), caption);
    QCOMPARE(group->geometry(), geometry);
    QCOMPARE(group->isEnabled(), enabled);
  }

  void checkBoxesAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("replace") << "CheckBox1"
                             << "Использовать замену" << QPoint(8, 16);
    QTest::newRow("addition") << "CheckBox2"
                              << "Использовать дополнение" << QPoint(8, 32);
    QTest::newRow("delete") << "CheckBox3"
                            << "Использовать удаление" << QPoint(8, 48);
    QTest::newRow("erase") << "CheckBox4"
                           << "Использовать стирание" << QPoint(8, 64);
    QTest::newRow("no recursion") << "CheckBox5"
                                  << "Запретить рекурсию в замене" << QPoint(8, 88);
  }

  void checkBoxesAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, position);
    PageWindow w;
    auto* checkBox = w.child<QCheckBox>(name);
    QCOMPARE(checkBox->parentWidget()->objectName(), QStringLiteral("GroupBox4"));
    QCOMPARE(checkBox->text(), text);
    QCOMPARE(checkBox->pos(), position);
    QVERIFY(!checkBox->isChecked());
  }

  void editsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("flat");
    QTest::newRow("delete") << "Edit2"
                            << "GroupBox1"
                            << ""
                            << "Удалить символ (подстроку)" << false;
    QTest::newRow("erase from start") << "Edit6"
                                      << "GroupBox5"
                                      << "0"
                                      << "Стереть символов с начала" << false;
    QTest::newRow("erase from end") << "Edit7"
                                    << "GroupBox5"
                                    << "0"
                                    << "Стереть символов с конца" << false;
    QTest::newRow("replace what") << "Edit5"
                                  << "GroupBox3"
                                  << "_"
                                  << "Замена: что" << true;
    QTest::newRow("replace with") << "Edit8"
                                  << "GroupBox3"
                                  << "+"
                                  << "Замена: чем" << true;
    QTest::newRow("prefix") << "Edit3"
                            << "GroupBox2"
                            << ""
                            << "Дополнение с начала" << true;
    QTest::newRow("suffix") << "Edit4"
                            << "GroupBox2"
                            << ""
                            << "Дополнение с конца" << true;
  }

  void editsAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, group);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    QFETCH(bool, flat);
    PageWindow w;
    auto* edit = w.child<QLineEdit>(name);
    QVERIFY(w.child<QGroupBox>(group)->isAncestorOf(edit));
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->accessibleName(), accessibleName);
    QCOMPARE(edit->hasFrame(), !flat);
    QVERIFY(edit->validator() == nullptr);
    QCOMPARE(edit->maxLength(), 32767);
  }

  void labelsExplainTheirEdits_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("edit");
    QTest::newRow("erase from start") << "с начала"
                                      << "Edit6";
    QTest::newRow("erase from end") << "с конца"
                                    << "Edit7";
    QTest::newRow("replace what") << "Что"
                                  << "Edit5";
    QTest::newRow("replace with") << "Чем"
                                  << "Edit8";
    QTest::newRow("prefix") << "С начала"
                            << "Edit3";
    QTest::newRow("suffix") << "С конца"
                            << "Edit4";
  }

  void labelsExplainTheirEdits() {
    QFETCH(QString, label);
    QFETCH(QString, edit);
    PageWindow w;
    QLabel* found = nullptr;
    for (QLabel* candidate : w.page->findChildren<QLabel*>()) {
      if (candidate->text() == label) found = candidate;
    }
    QVERIFY(found);
    QCOMPARE(found->buddy(), w.child<QLineEdit>(edit));
  }

  void replaceEditsUseTheFixedPitchFont() {
    PageWindow w;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QCOMPARE(w.child<QLineEdit>(QStringLiteral("Edit5"))->font(), fixed);
    QCOMPARE(w.child<QLineEdit>(QStringLiteral("Edit8"))->font(), fixed);
  }

  void eraseCountsHaveSpinners_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("from start") << "Edit6"
                                << "UpDown2"
                                << "Стереть символов с начала";
    QTest::newRow("from end") << "Edit7"
                              << "UpDown3"
                              << "Стереть символов с конца";
  }

  // Each spinner stands right beside its edit, as tall as the edit.
  void eraseCountsHaveSpinners() {
    QFETCH(QString, edit);
    QFETCH(QString, upDown);
    QFETCH(QString, accessibleName);
    PageWindow w;
    auto* group = w.child<QGroupBox>(QStringLiteral("GroupBox5"));
    auto* countEdit = w.child<QLineEdit>(edit);
    auto* spinner = w.child<QWidget>(upDown);
    const QRect editRect(countEdit->mapTo(group, QPoint(0, 0)), countEdit->size());
    const QRect spinnerRect(spinner->mapTo(group, QPoint(0, 0)), spinner->size());
    QCOMPARE(editRect.width(), 25);
    QCOMPARE(spinnerRect.topLeft(), editRect.topRight() + QPoint(1, 0));
    QCOMPARE(spinnerRect.height(), editRect.height());
    QVERIFY(group->rect().contains(spinnerRect));
    QCOMPARE(spinner->accessibleName(), accessibleName);
  }

  void radioItemsAtStart_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("case") << "RadioGroup1"
                          << QStringList{"Не делать", "ВЕРХНИЙ РЕГИСТР", "нижний регистр",
                                         "Как у предложения", "С Заглавными Буквами"};
    QTest::newRow("extension") << "RadioGroup2" << QStringList{"Не менять", "MP3", "Mp3", "mp3"};
  }

  void radioItemsAtStart() {
    QFETCH(QString, group);
    QFETCH(QStringList, items);
    PageWindow w;
    const QList<QRadioButton*> buttons = w.child<QGroupBox>(group)->findChildren<QRadioButton*>();
    QStringList texts;
    int lastTop = -1;
    for (QRadioButton* button : buttons) {
      texts << button->text();
      QVERIFY(button->y() > lastTop);
      lastTop = button->y();
      QVERIFY(button->geometry().bottom() < button->parentWidget()->height());
    }
    QCOMPARE(texts, items);
    QVERIFY(buttons.first()->isChecked());
  }

  void captionsFitTheDesignedSizes_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("fontSetLater");
    QTest::newRow("8 px") << 8 << false;
    QTest::newRow("8 px, set after the page was built") << 8 << true;
    QTest::newRow("11 px, as the main window sets it") << 11 << false;
    QTest::newRow("11 px, set after the page was built") << 11 << true;
    QTest::newRow("16 px, set after the page was built") << 16 << true;
  }

  // The groups keep their sizes; a font too wide for them is taken smaller, never larger.
  void captionsFitTheDesignedSizes() {
    QFETCH(int, pixelSize);
    QFETCH(bool, fontSetLater);
    QWidget window;
    QFont font = window.font();
    font.setPixelSize(pixelSize);
    if (!fontSetLater) window.setFont(font);
    auto* page = new RenameSettingsPage(&window);
    if (fontSetLater) window.setFont(font);
    page->resize(600, 300);
    window.show();

    auto* panel = page->findChild<QFrame*>(QStringLiteral("Panel2"));
    const int fittedSize = QFontInfo(panel->font()).pixelSize();
    QVERIFY(fittedSize <= pixelSize);
    if (pixelSize == 8) QCOMPARE(fittedSize, 8);
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
      if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget) ||
          qobject_cast<QLabel*>(widget)) {
        QVERIFY2(widget->sizeHint().width() <= widget->width(), qPrintable(widget->objectName()));
      }
    }
    for (QGroupBox* group : panel->findChildren<QGroupBox*>()) {
      QVERIFY2(8 + group->fontMetrics().horizontalAdvance(group->title()) <= group->width() - 2,
               qPrintable(group->title()));
    }
  }
};

}  // namespace velmora

QTEST_MAIN(velmora::RenameSettingsLayoutTest)
#include "RenameSettingsLayoutTest.moc"
