// What a screen reader finds in each window: the accessible tree that Qt builds for it,
// walked from the window down. Every element the user can operate has a name, and a group's
// name is its caption without the spaces that pad it on screen. A view that holds the focus
// is seen to hold it.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

#include "tests/ui/MainWindowHarness.h"
#include "ui/AboutDialogNames.h"
#include "ui/HelpViewer.h"
#include "ui/MainToolBar.h"

namespace velmora {
namespace {

bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::MenuItem:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

// What the walk found wrong, each element told by its object's class and name and by the
// path of accessible names above it.
struct Findings {
  QStringList nameless;
  QStringList paddedGroups;
  int visited = 0;
};

QString Describe(QAccessibleInterface& element, const QString& path) {
  QObject* object = element.object();
  const QString owner =
      object ? QString("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName())
             : QString("(no object)");
  return QString("%1 role 0x%2 under %3")
      .arg(owner)
      .arg(static_cast<int>(element.role()), 0, 16)
      .arg(path);
}

void Walk(QAccessibleInterface* element, const QString& path, Findings& findings) {
  if (!element || !element->isValid()) return;
  const QString name = element->text(QAccessible::Name);
  ++findings.visited;
  if (IsInteractive(element->role())) {
    if (name.trimmed().isEmpty()) findings.nameless << Describe(*element, path);
  }
  if (element->role() == QAccessible::Grouping && (name.isEmpty() || name != name.trimmed())) {
    findings.paddedGroups << Describe(*element, path) + " named \"" + name + "\"";
  }
  const QString below = path + "/" + name;
  for (int i = 0; i < element->childCount(); ++i) Walk(element->child(i), below, findings);
}

Findings WalkWindow(QObject& window) {
  Findings findings;
  Walk(QAccessible::queryAccessibleInterface(&window), QString(), findings);
  return findings;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt's own names, as of the scroll buttons of a tab bar, are Russian as in the program.
  void initTestCase() {
    QVERIFY(qtTexts_.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QApplication::installTranslator(&qtTexts_);
  }

  void everyWindowNamesItsControls_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"main window", "About", "new name", "tool bar", "help"}) {
      QTest::newRow(window) << QString(window);
    }
  }
  void everyWindowNamesItsControls() {
    QFETCH(QString, window);
    MainWindowHarness h;
    Mp3Folder folder({"01 Утро.mp3", "02 Вечер.mp3"});
    h.ChooseFolder(folder.qpath());
    QVERIFY(QTest::qWaitForWindowExposed(&h.form1));

    Findings findings;
    const auto walkModal = [&findings](QDialog& dialog) {
      findings = WalkWindow(dialog);
      return QDialog::Rejected;
    };
    if (window == "main window") {
      findings = WalkWindow(h.form1);
    } else if (window == "About") {
      h.prompts.answerModal = walkModal;
      h.form1.actions().about->trigger();
    } else if (window == "new name") {
      h.prompts.answerModal = walkModal;
      h.form1.actions().setFName->trigger();
    } else if (window == "tool bar") {
      h.prompts.answerModal = walkModal;
      h.form1.toolBar().Customize();
    } else {
      HelpViewer viewer(&h.form1);
      viewer.ShowContents(folder.qpath() + "/no help here.html");
      QVERIFY(QTest::qWaitForWindowExposed(&viewer));
      findings = WalkWindow(viewer);
    }

    // The window and what it holds, hidden pages and closed menus included.
    QVERIFY(findings.visited > 1);
    if (!findings.nameless.isEmpty()) qWarning("%s", qPrintable(findings.nameless.join('\n')));
    if (!findings.paddedGroups.isEmpty()) {
      qWarning("%s", qPrintable(findings.paddedGroups.join('\n')));
    }
    QVERIFY(findings.nameless.isEmpty());
    QVERIFY(findings.paddedGroups.isEmpty());
  }

  // A view whose content shows no focus of its own: the read-only memo has no cursor, the
  // grid with the header row current has no highlight, and with a data row current marks
  // only its cell, in the highlight's colours.
  void focusedViewShowsAMark_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("gridRow");
    QTest::newRow("grid, header row current") << QString("grid") << 0;
    QTest::newRow("grid, data row current") << QString("grid") << 1;
    QTest::newRow("About memo") << QString("About memo") << 1;
  }
  void focusedViewShowsAMark() {
    QFETCH(QString, view);
    QFETCH(int, gridRow);
    MainWindowHarness h;
    Mp3Folder folder({"01 Утро.mp3", "02 Вечер.mp3"});
    h.ChooseFolder(folder.qpath());
    QVERIFY(QTest::qWaitForWindowActive(&h.form1));
    h.grid().SetRow(gridRow);

    QWidget* focused = &h.grid();
    QWidget* other = &h.folderEdit();
    QWidget* window = &h.form1;
    if (view == "About memo") {
      h.form2.show();
      QVERIFY(QTest::qWaitForWindowActive(&h.form2));
      focused = h.form2.findChild<QWidget*>(AboutDialogNames::credits);
      other = h.form2.findChild<QWidget*>(AboutDialogNames::okButton);
      window = &h.form2;
    }
    focused->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    QApplication::processEvents();
    const QImage withFocus = focused->grab().toImage();
    other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(window->isActiveWindow());
    QApplication::processEvents();
    const QImage withoutFocus = focused->grab().toImage();
    QVERIFY(withFocus != withoutFocus);
  }

 private:
  QTranslator qtTexts_;
};

}  // namespace velmora

QTEST_MAIN(velmora::AccessibilityTest)
#include "AccessibilityTest.moc"
