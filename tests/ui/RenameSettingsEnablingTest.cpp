// The rename settings page at work: each check box enables its group, a disabled group
// takes no input and looks as before, and only the check boxes raise checkBoxClicked.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <utility>

#include "tests/ui/SettingsPageWindow.h"
#include "ui/RenameSettingsNames.h"
#include "ui/RenameSettingsPage.h"

namespace velmora {

using Names = RenameSettingsNames;

namespace {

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

class RenameSettingsEnablingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

  void eachCheckBoxEnablesItsGroup_data() {
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("group");
    QTest::newRow("replace") << Names::useReplaceBox << Names::replaceGroup;
    QTest::newRow("addition") << Names::useAdditionBox << Names::additionGroup;
    QTest::newRow("delete") << Names::useDeleteBox << Names::deleteGroup;
    QTest::newRow("erase") << Names::useEraseBox << Names::eraseGroup;
    QTest::newRow("no recursion enables nothing") << Names::noRecursionBox << "";
  }

  void eachCheckBoxEnablesItsGroup() {
    QFETCH(QString, checkBox);
    QFETCH(QString, group);
    PageWindow w;
    const QStringList groups{Names::deleteGroup, Names::additionGroup, Names::replaceGroup,
                             Names::eraseGroup};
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

  // The template's check box stays where it is; what it enables is the rest of its group.
  void theTemplateBoxEnablesTheTemplatesControls() {
    PageWindow w;
    QWidget* group = w.child<QGroupBox>(Names::templateGroup);
    auto* box = w.child<QCheckBox>(Names::useTemplateBox);
    QSignalSpy clicked(w.page, &RenameSettingsPage::checkBoxClicked);
    const QList<QWidget*> controls = {
        w.child<QLineEdit>(Names::templateEdit), w.child<QToolButton>(Names::templateFieldsButton),
        w.child<QLineEdit>(Names::counterStartEdit), w.child<QLineEdit>(Names::counterStepEdit)};
    for (const bool on : {true, false}) {
      QTest::mouseClick(box, Qt::LeftButton);
      w.page->ChangeState();
      QCOMPARE(box->isChecked(), on);
      QVERIFY(group->isEnabled());
      QVERIFY(box->isEnabled());
      for (QWidget* control : controls) QCOMPARE(control->isEnabled(), on);
    }
    QCOMPARE(clicked.count(), 2);
  }

  // Each field of the menu goes into the template where the cursor stands.
  void theFieldMenuInsertsAFieldAtTheCursor() {
    PageWindow w;
    w.child<QCheckBox>(Names::useTemplateBox)->setChecked(true);
    w.page->ChangeState();
    auto* edit = w.child<QLineEdit>(Names::templateEdit);
    QCOMPARE(edit->text(), QStringLiteral("%artist% - %title%"));
    edit->setCursorPosition(0);
    const QList<QAction*> fields =
        w.child<QToolButton>(Names::templateFieldsButton)->menu()->actions();
    QCOMPARE(fields.size(), 10);
    QCOMPARE(fields[4]->text(), QStringLiteral("Номер дорожки\t%track%"));
    fields[4]->trigger();
    QCOMPARE(edit->text(), QStringLiteral("%track%%artist% - %title%"));
    QCOMPARE(w.page->rules().nameTemplate, std::u32string(U"%track%%artist% - %title%"));
  }

  void tabVisitsEnabledControlsOnly_data() {
    QTest::addColumn<bool>("groupsEnabled");
    QTest::addColumn<QStringList>("order");
    // Tab goes down the left column, through the enabled groups' edits, over the radio
    // groups, through the template's row by row and round to the first check box again.
    const QStringList checkBoxes{Names::useAdditionBox, Names::useDeleteBox, Names::useEraseBox,
                                 Names::noRecursionBox};
    const QStringList edits{Names::deleteWhatEdit,   Names::eraseFromStartEdit,
                            Names::eraseFromEndEdit, Names::replaceWhatEdit,
                            Names::replaceWithEdit,  Names::prefixEdit,
                            Names::suffixEdit};
    const QStringList radios{"Не делать", "Не менять"};
    const QStringList templateControls{Names::counterStartEdit, Names::counterStepEdit,
                                       Names::templateEdit, Names::templateFieldsButton};
    const QStringList last{Names::useTemplateBox};
    const QStringList first{Names::useReplaceBox};
    QTest::newRow("groups disabled") << false << checkBoxes + radios + last + first;
    QTest::newRow("groups enabled")
        << true << checkBoxes + edits + radios + last + templateControls + first;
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
    w.child<QCheckBox>(Names::useReplaceBox)->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype step = 0; step < order.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << FocusName();
    }
    QCOMPARE(visited, order);
  }

  void disabledGroupTakesNoInput_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("delete") << Names::deleteWhatEdit;
    QTest::newRow("erase from start") << Names::eraseFromStartEdit;
    QTest::newRow("erase from end") << Names::eraseFromEndEdit;
    QTest::newRow("replace what") << Names::replaceWhatEdit;
    QTest::newRow("replace with") << Names::replaceWithEdit;
    QTest::newRow("prefix") << Names::prefixEdit;
    QTest::newRow("suffix") << Names::suffixEdit;
  }

  void disabledGroupTakesNoInput() {
    QFETCH(QString, edit);
    PageWindow w;
    w.ShowActive();
    auto* useReplaceBox = w.child<QCheckBox>(Names::useReplaceBox);
    useReplaceBox->setFocus();
    auto* target = w.child<QLineEdit>(edit);
    const QString before = target->text();

    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(QApplication::focusWidget(), useReplaceBox);
    QCOMPARE(target->text(), before);
  }

  void disabledSpinnerDoesNotStep_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("edit");
    QTest::newRow("from start") << Names::eraseFromStartUpDown << Names::eraseFromStartEdit;
    QTest::newRow("from end") << Names::eraseFromEndUpDown << Names::eraseFromEndEdit;
  }

  void disabledSpinnerDoesNotStep() {
    QFETCH(QString, upDown);
    QFETCH(QString, edit);
    PageWindow w;
    w.ShowActive();
    QTest::mouseClick(ArrowButton(w.child<QWidget>(upDown), Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(w.child<QLineEdit>(edit)->text(), QStringLiteral("0"));

    w.child<QCheckBox>(Names::useEraseBox)->setChecked(true);
    w.page->ChangeState();
    QTest::mouseClick(ArrowButton(w.child<QWidget>(upDown), Qt::UpArrow), Qt::LeftButton);
    QCOMPARE(w.child<QLineEdit>(edit)->text(), QStringLiteral("1"));
  }

  void lookUnchangedWhenDisabled_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("paletteChangedLater");
    const std::pair<const char*, const char*> groups[] = {
        {Names::useReplaceBox, Names::replaceGroup},
        {Names::useAdditionBox, Names::additionGroup},
        {Names::useDeleteBox, Names::deleteGroup},
        {Names::useEraseBox, Names::eraseGroup}};
    for (const char* style : {"Fusion", "Windows"}) {
      for (const auto& [checkBox, group] : groups) {
        QTest::addRow("%s %s", style, group)
            << QString(style) << QString(checkBox) << QString(group) << false;
      }
    }
    // The disabled colours must follow a palette that changes after the page was built.
    QTest::newRow("Fusion, palette changed later")
        << "Fusion" << Names::useEraseBox << Names::eraseGroup << true;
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
    for (const char* name : {Names::useReplaceBox, Names::useAdditionBox, Names::useDeleteBox,
                             Names::useEraseBox, Names::noRecursionBox}) {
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
    QTest::keyClick(w.child<QLineEdit>(Names::eraseFromStartEdit), Qt::Key_Up);
    QTest::mouseClick(ArrowButton(w.child<QWidget>(Names::eraseFromEndUpDown), Qt::DownArrow),
                      Qt::LeftButton);
    for (QRadioButton* radio : w.page->findChildren<QRadioButton*>()) {
      QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
      QVERIFY(radio->isChecked());
    }
    QCOMPARE(spy.count(), 0);
  }
};

}  // namespace velmora

QTEST_MAIN(velmora::RenameSettingsEnablingTest)
#include "RenameSettingsEnablingTest.moc"
