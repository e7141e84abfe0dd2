#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <utility>

#include "ui/RenameSettingsPage.h"

namespace velmora {
namespace {

// The page in a window of its own, sized like the main window's page area.
struct PageWindow {
  PageWindow() {
    window.resize(600, 300);
    page = new RenameSettingsPage(&window);
    page->setGeometry(window.rect());
    window.show();
  }

  template <typename T>
  T* child(const QString& name) const {
    T* found = page->findChild<T*>(name);
    if (!found) qFatal("no child %s", qPrintable(name));
    return found;
  }

  void ShowActive() {
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) qFatal("window not active");
  }

  QWidget window;
  RenameSettingsPage* page;
};

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("(none)");
  if (auto* radio = qobject_cast<QRadioButton*>(focus)) return radio->text();
  return focus->objectName();
}

QToolButton* ArrowButton(QWidget* upDown, Qt::ArrowType arrow) {
  for (QToolButton* button : upDown->findChildren<QToolButton*>()) {
    if (button->arrowType() == arrow) return button;
  }
  qFatal("no arrow button");
}

}  // namespace

class RenameSettingsPageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void panelFillsThePage() {
    PageWindow w;
    auto* panel = w.child<QFrame>(QStringLiteral("Panel1"));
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
    QCOMPARE(group->parentWidget(), w.child<QFrame>(QStringLiteral("Panel1")));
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

    auto* panel = page->findChild<QFrame*>(QStringLiteral("Panel1"));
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

  void eachCheckBoxEnablesItsGroup_data() {
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("group");
    QTest::newRow("replace") << "CheckBox1"
                             << "GroupBox3";
    QTest::newRow("addition") << "CheckBox2"
                              << "GroupBox2";
    QTest::newRow("delete") << "CheckBox3"
                            << "GroupBox1";
    QTest::newRow("erase") << "CheckBox4"
                           << "GroupBox5";
    QTest::newRow("no recursion enables nothing") << "CheckBox5"
                                                  << "";
  }

  void eachCheckBoxEnablesItsGroup() {
    QFETCH(QString, checkBox);
    QFETCH(QString, group);
    PageWindow w;
    const QStringList groups{"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox5"};
    for (QLineEdit* edit : w.page->findChildren<QLineEdit*>()) edit->setText(QStringLiteral("7"));

    w.child<QCheckBox>(checkBox)->setChecked(true);
    w.page->ChangeState();
    for (const QString& name : groups) {
      QCOMPARE(w.child<QGroupBox>(name)->isEnabled(), name == group);
    }
    w.child<QCheckBox>(checkBox)->setChecked(false);
    w.page->ChangeState();
    for (const QString& name : groups) QVERIFY(!w.child<QGroupBox>(name)->isEnabled());
    for (QLineEdit* edit : w.page->findChildren<QLineEdit*>()) {
      QCOMPARE(edit->text(), QStringLiteral("7"));
    }
  }

  void tabVisitsEnabledControlsOnly_data() {
    QTest::addColumn<bool>("groupsEnabled");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("groups disabled")
        << false << QStringList{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5",
                                "Не делать", "Не менять", "CheckBox1"};
    QTest::newRow("groups enabled")
        << true << QStringList{"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "Edit2",
                               "Edit6",     "Edit7",     "Edit5",     "Edit8",     "Edit3",
                               "Edit4",     "Не делать", "Не менять", "CheckBox1"};
  }

  void tabVisitsEnabledControlsOnly() {
    QFETCH(bool, groupsEnabled);
    QFETCH(QStringList, order);
    PageWindow w;
    if (groupsEnabled) {
      for (QCheckBox* checkBox : w.page->findChildren<QCheckBox*>()) checkBox->setChecked(true);
      w.page->ChangeState();
    }
    w.ShowActive();
    w.child<QCheckBox>(QStringLiteral("CheckBox1"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype step = 0; step < order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << FocusName();
    }
    QCOMPARE(visited, order);
  }

  void disabledGroupTakesNoInput_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("delete") << "Edit2";
    QTest::newRow("erase from start") << "Edit6";
    QTest::newRow("erase from end") << "Edit7";
    QTest::newRow("replace what") << "Edit5";
    QTest::newRow("replace with") << "Edit8";
    QTest::newRow("prefix") << "Edit3";
    QTest::newRow("suffix") << "Edit4";
  }

  void disabledGroupTakesNoInput() {
    QFETCH(QString, edit);
    PageWindow w;
    w.ShowActive();
    auto* checkBox1 = w.child<QCheckBox>(QStringLiteral("CheckBox1"));
    checkBox1->setFocus();
    auto* target = w.child<QLineEdit>(edit);
    const QString before = target->text();

    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(QApplication::focusWidget(), checkBox1);
    QCOMPARE(target->text(), before);
  }

  void disabledSpinnerDoesNotStep_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("edit");
    QTest::newRow("from start") << "UpDown2"
                                << "Edit6";
    QTest::newRow("from end") << "UpDown3"
                              << "Edit7";
  }

  void disabledSpinnerDoesNotStep() {
    QFETCH(QString, upDown);
    QFETCH(QString, edit);
    PageWindow w;
    w.ShowActive();
    QTest::mouseClick(ArrowButton(w.child<QWidget>(upDown), Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(w.child<QLineEdit>(edit)->text(), QStringLiteral("0"));

    w.child<QCheckBox>(QStringLiteral("CheckBox4"))->setChecked(true);
    w.page->ChangeState();
    QTest::mouseClick(ArrowButton(w.child<QWidget>(upDown), Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(w.child<QLineEdit>(edit)->text(), QStringLiteral("1"));
  }

  void lookUnchangedWhenDisabled_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("paletteChangedLater");
    const std::pair<const char*, const char*> groups[] = {{"CheckBox1", "GroupBox3"},
                                                          {"CheckBox2", "GroupBox2"},
                                                          {"CheckBox3", "GroupBox1"},
                                                          {"CheckBox4", "GroupBox5"}};
    for (const char* style : {"Fusion", "Windows"}) {
      for (const auto& [checkBox, group] : groups) {
        QTest::addRow("%s %s", style, group)
            << QString(style) << QString(checkBox) << QString(group) << false;
      }
    }
    // The disabled colours must follow a palette that changes after the page was built.
    QTest::newRow("Fusion, palette changed later") << "Fusion"
                                                   << "CheckBox4"
                                                   << "GroupBox5" << true;
  }

  void lookUnchangedWhenDisabled() {
    QFETCH(QString, style);
    QFETCH(QString, checkBox);
    QFETCH(QString, group);
    QFETCH(bool, paletteChangedLater);
    QApplication::setStyle(QStyleFactory::create(style));
    PageWindow w;
    if (paletteChangedLater) {
      QPalette dark = w.window.palette();
      dark.setColor(QPalette::Window, QColor(40, 40, 60));
      dark.setColor(QPalette::WindowText, QColor(250, 230, 120));
      dark.setColor(QPalette::Base, QColor(20, 60, 20));
      dark.setColor(QPalette::Text, QColor(200, 255, 200));
      dark.setColor(QPalette::Button, QColor(90, 30, 30));
      w.window.setPalette(dark);
    }
    // Texts in every edit, so that a change of text colour would show.
    for (QLineEdit* edit : w.page->findChildren<QLineEdit*>()) {
      edit->setText(edit->objectName() + QStringLiteral(" ЖжQq"));
    }
    auto* box = w.child<QCheckBox>(checkBox);
    auto* groupBox = w.child<QGroupBox>(group);
    const QRect area(groupBox->mapTo(w.page, QPoint(0, 0)), groupBox->size());
    box->setChecked(true);
    w.page->ChangeState();
    QVERIFY(groupBox->isEnabled());
    const QImage enabled = w.page->grab(area).toImage();
    box->setChecked(false);
    w.page->ChangeState();
    QVERIFY(!groupBox->isEnabled());
    const QImage disabled = w.page->grab(area).toImage();
    QCOMPARE(enabled.size(), QSize(185, groupBox->height()));
    QCOMPARE(disabled, enabled);
  }

  void checkBoxClickEmitsTheSignal_data() {
    QTest::addColumn<QString>("checkBox");
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}) {
      QTest::newRow(name) << name;
    }
  }

  void checkBoxClickEmitsTheSignal() {
    QFETCH(QString, checkBox);
    PageWindow w;
    w.ShowActive();
    QSignalSpy spy(w.page, &RenameSettingsPage::checkBoxClicked);
    auto* box = w.child<QCheckBox>(checkBox);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(spy.count(), 1);
    QVERIFY(box->isChecked());

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!box->isChecked());

    box->setChecked(true);
    box->setChecked(false);
    QCOMPARE(spy.count(), 2);
  }

  void otherControlsEmitNothing() {
    PageWindow w;
    for (QCheckBox* checkBox : w.page->findChildren<QCheckBox*>()) checkBox->setChecked(true);
    w.page->ChangeState();
    w.ShowActive();
    QSignalSpy spy(w.page, &RenameSettingsPage::checkBoxClicked);

    for (QLineEdit* edit : w.page->findChildren<QLineEdit*>()) {
      edit->setFocus();
      QTest::keyClicks(edit, QStringLiteral("1"));
    }
    QTest::keyClick(w.child<QLineEdit>(QStringLiteral("Edit6")), Qt::Key_Up);
    QTest::mouseClick(ArrowButton(w.child<QWidget>(QStringLiteral("UpDown3")), Qt::DownArrow),
                      Qt::LeftButton);
    for (QRadioButton* radio : w.page->findChildren<QRadioButton*>()) {
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
      QVERIFY(radio->isChecked());
    }
    QCOMPARE(spy.count(), 0);
  }

  void defaultRules() {
    PageWindow w;
    const RenamingRules rules = w.page->rules();
    QVERIFY(!rules.useReplace);
    QCOMPARE(rules.replaceWhat, std::u32string(U"_"));
    QCOMPARE(rules.replaceWith, std::u32string(U"+"));
    QVERIFY(!rules.noRecursion);
    QVERIFY(!rules.useAddition);
    QCOMPARE(rules.prefix, std::u32string());
    QCOMPARE(rules.suffix, std::u32string());
    QVERIFY(!rules.useErase);
    QCOMPARE(rules.eraseFromStart, std::u32string(U"0"));
    QCOMPARE(rules.eraseFromEnd, std::u32string(U"0"));
    QVERIFY(!rules.useDelete);
    QCOMPARE(rules.deleteWhat, std::u32string());
    QCOMPARE(rules.caseMode, CaseMode::None);
    QCOMPARE(rules.extensionMode, ExtensionMode::Keep);
  }

  // Every control set away from its start value, each to a different one.
  void rulesReflectTheControls() {
    PageWindow w;
    auto check = [&](const char* name) { w.child<QCheckBox>(name)->setChecked(true); };
    auto type = [&](const char* name, const QString& text) {
      w.child<QLineEdit>(name)->setText(text);
    };
    check("CheckBox1");
    check("CheckBox2");
    check("CheckBox3");
    check("CheckBox4");
    check("CheckBox5");
    type("Edit2", QStringLiteral(" - "));
    type("Edit3", QStringLiteral("Ёж "));
    type("Edit4", QStringLiteral(" (live)"));
    type("Edit5", QStringLiteral("𝄞"));
    type("Edit6", QStringLiteral("3"));
    type("Edit7", QStringLiteral("abc"));
    type("Edit8", QStringLiteral(""));
    const RenamingRules rules = w.page->rules();
    QVERIFY(rules.useReplace);
    QVERIFY(rules.useAddition);
    QVERIFY(rules.useDelete);
    QVERIFY(rules.useErase);
    QVERIFY(rules.noRecursion);
    QCOMPARE(rules.deleteWhat, std::u32string(U" - "));
    QCOMPARE(rules.prefix, std::u32string(U"Ёж "));
    QCOMPARE(rules.suffix, std::u32string(U" (live)"));
    QCOMPARE(rules.replaceWhat, std::u32string(U"\U0001D11E"));
    QCOMPARE(rules.eraseFromStart, std::u32string(U"3"));
    QCOMPARE(rules.eraseFromEnd, std::u32string(U"abc"));
    QCOMPARE(rules.replaceWith, std::u32string());
  }

  void rulesFollowTheRadioGroups_data() {
    QTest::addColumn<QString>("caseItem");
    QTest::addColumn<QString>("extensionItem");
    QTest::addColumn<CaseMode>("caseMode");
    QTest::addColumn<ExtensionMode>("extensionMode");
    QTest::newRow("upper, MP3") << "ВЕРХНИЙ РЕГИСТР"
                                << "MP3" << CaseMode::Upper << ExtensionMode::Upper;
    QTest::newRow("lower, Mp3") << "нижний регистр"
                                << "Mp3" << CaseMode::Lower << ExtensionMode::Capitalised;
    QTest::newRow("sentence, mp3") << "Как у предложения"
                                   << "mp3" << CaseMode::Sentence << ExtensionMode::Lower;
    QTest::newRow("title, keep") << "С Заглавными Буквами"
                                 << "Не менять" << CaseMode::Title << ExtensionMode::Keep;
    QTest::newRow("none, keep") << "Не делать"
                                << "Не менять" << CaseMode::None << ExtensionMode::Keep;
  }

  void rulesFollowTheRadioGroups() {
    QFETCH(QString, caseItem);
    QFETCH(QString, extensionItem);
    QFETCH(CaseMode, caseMode);
    QFETCH(ExtensionMode, extensionMode);
    PageWindow w;
    for (QRadioButton* radio : w.page->findChildren<QRadioButton*>()) {
      if (radio->text() == QStringLiteral("mp3")) radio->setChecked(true);
      if (radio->text() == QStringLiteral("нижний регистр")) radio->setChecked(true);
    }
    for (QRadioButton* radio : w.page->findChildren<QRadioButton*>()) {
      if (radio->text() == caseItem || radio->text() == extensionItem) radio->setChecked(true);
    }
    const RenamingRules rules = w.page->rules();
    QCOMPARE(rules.caseMode, caseMode);
    QCOMPARE(rules.extensionMode, extensionMode);
  }
};

}  // namespace velmora

QTEST_MAIN(velmora::RenameSettingsPageTest)
#include "RenameSettingsPageTest.moc"
