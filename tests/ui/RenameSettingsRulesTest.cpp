// The rename rules as the settings page hands them out, read from its controls.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include "tests/ui/SettingsPageWindow.h"
#include "ui/RenameSettingsNames.h"
#include "ui/RenameSettingsPage.h"

namespace velmora {

using Names = RenameSettingsNames;

class RenameSettingsRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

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
    check(Names::useReplaceBox);
    check(Names::useAdditionBox);
    check(Names::useDeleteBox);
    check(Names::useEraseBox);
    check(Names::noRecursionBox);
    type(Names::deleteWhatEdit, QStringLiteral(" - "));
    type(Names::prefixEdit, QStringLiteral("Ёж "));
    type(Names::suffixEdit, QStringLiteral(" (live)"));
    type(Names::replaceWhatEdit, QStringLiteral("𝄞"));
    type(Names::eraseFromStartEdit, QStringLiteral("3"));
    type(Names::eraseFromEndEdit, QStringLiteral("abc"));
    type(Names::replaceWithEdit, QStringLiteral(""));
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

QTEST_MAIN(velmora::RenameSettingsRulesTest)
#include "RenameSettingsRulesTest.moc"
