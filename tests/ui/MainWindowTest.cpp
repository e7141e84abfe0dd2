// The main window's commands on real temporary folders, with the window offscreen and its
// dialogs answered through the scripted prompts.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Search.h"
#ifndef _WIN32
#include "tests/support/AddressSpaceLimit.h"
#endif
#include "tests/support/RecordingReporter.h"
#include "tests/ui/MainWindowHarness.h"
#include "ui/HelpViewer.h"
#include "ui/NewNameDialogNames.h"
#include "ui/RenameSettingsNames.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

namespace {

using Names = std::vector<std::string>;
using SettingsNames = velmora::RenameSettingsNames;
using Texts = std::vector<QString>;

std::string WorkingFolder() { return std::filesystem::current_path().string(); }

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
  }
  void cleanup() { window_.reset(); }

  void startsWithHeadersCaptionAndSize() {
    QCOMPARE(window_->form1.windowTitle(), QString("Переименование MP3 Файлов"));
    QCOMPARE(window_->form1.size(), QSize(620, 400));
    QCOMPARE(window_->form1.minimumSize(), QSize(600, 400));
    const QAbstractItemModel* model = window_->grid().model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Исходный файл"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Переименованный файл"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Процесс"));
    QCOMPARE(model->rowCount(), 9);
    QCOMPARE(window_->gridWays.currentRow(), 1);
  }

  // Choose a folder, switch on the replacement, preview, name one file by hand, apply.
  void typicalRoadRenamesTheFolder() {
    Mp3Folder folder({"a_b.mp3", "c_d.MP3", "notes.txt"});
    window_->prompts.folderAnswers.push_back(folder.qpath());
    QTest::keyClick(&window_->form1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(WorkingFolder(), folder.path());
    QCOMPARE(window_->folderEdit().text(), folder.qpath());
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:2"));
    QCOMPARE(window_->grid().model()->rowCount(), 2);
    QCOMPARE(window_->list().model()->rowCount(), 2);

    QCheckBox& useReplace = window_->checkBox(SettingsNames::useReplaceBox);
    QTest::mouseClick(&useReplace, Qt::LeftButton, {}, QPoint(6, useReplace.height() / 2));
    QVERIFY(useReplace.isChecked());
    QCOMPARE(window_->status(), QString("Обработка завершена"));
    const Texts sources = window_->Column(0, 2);
    const int handRow = sources[0] == "c_d.MP3" ? 1 : 2;
    const int replacedRow = 3 - handRow;
    QCOMPARE(window_->Column(1, 2)[handRow - 1], QString("c+d.MP3"));
    QCOMPARE(window_->Column(1, 2)[replacedRow - 1], QString("a+b.mp3"));

    QTest::keyClick(&window_->form1, Qt::Key_F5);
    QCOMPARE(window_->Column(1, 2)[replacedRow - 1], QString("a+b.mp3"));

    QTest::mouseClick(window_->grid().viewport(), Qt::LeftButton, {},
                      window_->GridRowPoint(handRow));
    window_->prompts.answerModal = [](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(velmora::NewNameDialogNames::nameEdit)->setText("hand.mp3");
      return int(QDialog::Accepted);
    };
    QTest::keyClick(&window_->form1, Qt::Key_F6);
    QCOMPARE(window_->Column(1, 2)[handRow - 1], QString("hand.mp3"));

    QTest::keyClick(&window_->form1, Qt::Key_F9);
    QCOMPARE(folder.Names(), Names({"a+b.mp3", "hand.mp3", "notes.txt"}));
    Texts listed = window_->Column(0, 2);
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, Texts({"a+b.mp3", "hand.mp3"}));
    QCOMPARE(window_->Column(1, 2), Texts({"", ""}));
    QCOMPARE(window_->Column(2, 2), Texts({"", ""}));
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:2"));
    QCOMPARE(window_->gridWays.pathListSelection(), -1);
  }

  void failingScanShowsTheWarningBox() {
    Mp3Folder folder({"one.mp3"});
    window_->ChooseFolder(folder.qpath());
    int rowsWhileOpen = -1;
    window_->prompts.whileWarningOpen = [this, &rowsWhileOpen] {
      rowsWhileOpen = window_->grid().model()->rowCount();
    };
    // The engine's scan fails only when reporting fails, which the window's status line
    // never does: a reporter that refuses the first status text stands in, and hands the
    // warning box and the other texts to the window.
    velmora::RecordingReporter failing(velmora::FailAtStatus{1}, window_->form1);
    velmora::Search(velmora::platform::Folder("."), window_->table, failing);
    QCOMPARE(window_->prompts.warnings,
             Texts({"Произошла ошибка при поиске файлов для обработки"}));
    QCOMPARE(rowsWhileOpen, 1);
    QCOMPARE(window_->status(), QString("Чтение завершено. Найдено файлов:1"));
    QVERIFY(window_->prompts.errors.empty());
  }

  void invalidEraseCountShowsTheErrorBox() {
    Mp3Folder folder({"song.mp3"});
    window_->ChooseFolder(folder.qpath());
    window_->edit(SettingsNames::eraseFromStartEdit).setText("abc");
    QCheckBox& useErase = window_->checkBox(SettingsNames::useEraseBox);
    QTest::mouseClick(&useErase, Qt::LeftButton, {}, QPoint(6, useErase.height() / 2));
    QCOMPARE(window_->prompts.errors, Texts({"'abc' is not a valid integer value"}));
    QCOMPARE(window_->status(),
             QString("Предварительный просмотр переименованных файлов. Обработка..."));
    QCOMPARE(window_->Column(1, 1), Texts({""}));
    // The window stays usable: the next command runs.
    window_->edit(SettingsNames::eraseFromStartEdit).setText("2");
    QTest::keyClick(&window_->form1, Qt::Key_F5);
    QCOMPARE(window_->Column(1, 1), Texts({"ng.mp3"}));
    QCOMPARE(window_->prompts.errors.size(), std::size_t(1));
  }

  void memoryRunningOutIsToldInWordsAndChangesNoName() {
#ifdef _WIN32
    QSKIP("address space limits are Linux's");
#else
    if (!velmora::kAddressSpaceCanBeLimited) {
      QSKIP("AddressSanitizer reserves too much address space");
    }
    // The field takes 32767 characters: each new name grows to 32 MB over the 1001 passes,
    // and the eight of them cannot fit into the 64 MB of room.
    const std::vector<std::string> names = {"a_b.mp3", "c_d.mp3", "e_f.mp3", "g_h.mp3",
                                            "i_j.mp3", "k_l.mp3", "m_n.mp3", "o_p.mp3"};
    Mp3Folder folder(names);
    window_->ChooseFolder(folder.qpath());
    window_->edit(SettingsNames::replaceWithEdit).setText(QString(1 << 20, u'_'));
    QCheckBox& useReplace = window_->checkBox(SettingsNames::useReplaceBox);
    {
      const velmora::AddressSpaceLimit limit(64 << 20);
      QVERIFY(limit.set());
      QTest::mouseClick(&useReplace, Qt::LeftButton, {}, QPoint(6, useReplace.height() / 2));
    }
    QCOMPARE(window_->prompts.errors, Texts({"Недостаточно памяти для обработки"}));
    QCOMPARE(window_->Column(1, 8), Texts(8, QString()));
    QCOMPARE(folder.Names(), names);
#endif
  }

  void folderChoiceShowsTheBusyCursorWhileItReads() {
    Mp3Folder folder({"one.mp3"});
    std::vector<int> cursorsWhileReading;
    connect(window_->form1.statusBar(), &QStatusBar::messageChanged, this,
            [&cursorsWhileReading](const QString& message) {
              if (message != "Читаю директорию... Пожалуйста подождите.") return;
              const QCursor* cursor = QApplication::overrideCursor();
              cursorsWhileReading.push_back(cursor ? int(cursor->shape()) : -1);
            });
    window_->ChooseFolder(folder.qpath());
    QCOMPARE(cursorsWhileReading, std::vector<int>({int(Qt::BusyCursor)}));
    QVERIFY(!QApplication::overrideCursor());
  }

  void cancellingThePickerChangesNothing() {
    Mp3Folder folder({"one.mp3"});
    window_->ChooseFolder(folder.qpath());
    Mp3Folder other;
    std::filesystem::current_path(other.path());
    window_->prompts.folderAnswers.push_back(QString());
    window_->form1.actions().selectDir->trigger();
    QCOMPARE(window_->prompts.pickerInitialFolders, Texts({"", folder.qpath()}));
    QCOMPARE(WorkingFolder(), other.path());
    QCOMPARE(window_->folderEdit().text(), folder.qpath());
    QCOMPARE(window_->form1.chosenFolder(), folder.qpath());
    QCOMPARE(window_->Column(0, 1), Texts({"one.mp3"}));
  }

  void vanishedFolderIsForgottenEvenWhenCancelled() {
#ifdef _WIN32
    QSKIP("Windows lets no one remove the folder the window has entered");
#endif
    QString vanished;
    {
      Mp3Folder folder({"one.mp3"});
      vanished = folder.qpath();
      window_->ChooseFolder(vanished);
    }
    QVERIFY(!std::filesystem::exists(vanished.toStdString()));
    window_->prompts.folderAnswers.push_back(QString());
    window_->form1.actions().selectDir->trigger();
    QCOMPARE(window_->prompts.pickerInitialFolders.back(), QString());
    QCOMPARE(window_->form1.chosenFolder(), QString());
    QCOMPARE(window_->folderEdit().text(), vanished);
  }

  // The picker answered with a folder that cannot be entered (removed meanwhile, or not a
  // folder at all): nothing of the folder still current stays listed for F9 to rename.
  void folderThatCannotBeEnteredListsNothing_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("removed folder") << "removed"
                                    << "каталог не найден";
    QTest::newRow("a file") << "file"
                            << "это не каталог";
  }
  void folderThatCannotBeEnteredListsNothing() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    Mp3Folder old({"a_b.mp3"});
    window_->ChooseFolder(old.qpath());
    QCheckBox& useReplace = window_->checkBox(SettingsNames::useReplaceBox);
    QTest::mouseClick(&useReplace, Qt::LeftButton, {}, QPoint(6, useReplace.height() / 2));
    QCOMPARE(window_->Column(1, 1), Texts({"a+b.mp3"}));
    QString chosen = old.qpath("a_b.mp3");
    if (what == "removed") {
      const Mp3Folder removed;
      chosen = removed.qpath();
    }
    int listedWhileWarning = -1;
    window_->prompts.whileWarningOpen = [this, &listedWhileWarning] {
      listedWhileWarning = window_->list().model()->rowCount();
    };

    window_->ChooseFolder(chosen);
    QCOMPARE(window_->prompts.warnings,
             Texts({"Не удаётся открыть каталог " + chosen + " (" + reason + ")"}));
    QCOMPARE(listedWhileWarning, 0);
    QCOMPARE(window_->form1.chosenFolder(), chosen);
    QCOMPARE(window_->folderEdit().text(), chosen);
    QCOMPARE(WorkingFolder(), old.path());
    QCOMPARE(window_->list().model()->rowCount(), 0);
    QCOMPARE(window_->Column(0, 1), Texts({""}));
    QCOMPARE(window_->status(), QString("Список очищен."));
    QVERIFY(!QApplication::overrideCursor());

    QTest::keyClick(&window_->form1, Qt::Key_F5);
    QCOMPARE(window_->Column(1, 1), Texts({""}));
    QTest::keyClick(&window_->form1, Qt::Key_F9);
    QCOMPARE(old.Names(), Names({"a_b.mp3"}));
    QVERIFY(window_->prompts.errors.empty());
  }

  void secondFolderShowsOnlyItsFiles() {
    Mp3Folder first({"a.mp3", "b.mp3", "c.mp3"});
    Mp3Folder second({"z.mp3"});
    window_->ChooseFolder(first.qpath());
    window_->ChooseFolder(second.qpath());
    QCOMPARE(window_->list().model()->rowCount(), 1);
    QCOMPARE(window_->list().model()->index(0, 0).data().toString(), second.qpath("z.mp3"));
    QCOMPARE(window_->Column(0, 3), Texts({"z.mp3", "", ""}));
    // The scan keeps the row count of an earlier, longer listing only when it lists none.
    QCOMPARE(window_->grid().model()->rowCount(), 1);
  }

  void pathListShowsEachNameDecoded() {
#ifdef _WIN32
    QSKIP("names on Windows are UTF-16: none is read as bytes");
#else
    Mp3Folder parent;
    const std::string folder = parent.path() + "/Музыка";
    std::filesystem::create_directory(folder);
    // "Песня" in Windows-1251 inside a folder whose name is UTF-8.
    const std::string file = folder + "/\xcf\xe5\xf1\xed\xff.mp3";
    std::ofstream(file) << "song";
    window_->ChooseFolder(QString::fromStdString(folder));
    QCOMPARE(window_->list().model()->index(0, 0).data().toString(),
             parent.qpath() + "/Музыка/Песня.mp3");
    QCOMPARE(window_->Column(0, 1), Texts({"Песня.mp3"}));
#endif
  }

  void clearEmptiesTheRowsAndKeepsTheList() {
    Mp3Folder folder({"a.mp3", "b.mp3"});
    window_->ChooseFolder(folder.qpath());
    QTest::keyClick(&window_->form1, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window_->status(), QString("Список очищен."));
    QCOMPARE(window_->Column(0, 2), Texts({"", ""}));
    QCOMPARE(window_->list().model()->rowCount(), 2);
    QCOMPARE(window_->grid().model()->rowCount(), 2);
  }

  void setFNameOnTheHeaderRowDoesNothing() {
    window_->gridWays.setCurrentRow(0);
    window_->prompts.answerModal = [](QDialog&) { return int(QDialog::Accepted); };
    window_->form1.actions().setFName->trigger();
    QVERIFY(window_->prompts.modalDialogs.empty());
    QCOMPARE(window_->table.text(0, velmora::kNewNameColumn), std::string());
  }

  void setFNameCancelledLeavesTheRow() {
    Mp3Folder folder({"a.mp3"});
    window_->ChooseFolder(folder.qpath());
    window_->prompts.answerModal = [](QDialog& dialog) {
      dialog.findChild<QLineEdit*>(velmora::NewNameDialogNames::nameEdit)->setText("other.mp3");
      return int(QDialog::Rejected);
    };
    window_->form1.actions().setFName->trigger();
    QCOMPARE(window_->prompts.modalDialogs.size(), std::size_t(1));
    QCOMPARE(window_->Column(1, 1), Texts({""}));
  }

  void aboutShowsTheAboutDialogModally() {
    window_->form1.actions().about->trigger();
    QCOMPARE(window_->prompts.modalDialogs,
             std::vector<QDialog*>({static_cast<QDialog*>(&window_->form2)}));
  }

  void playerFailureReachesTheErrorBox() {
    window_->form1.actions().pause->trigger();
    QCOMPARE(window_->prompts.errors, Texts({"No MCI device open"}));
  }

  void helpShowsTheHelpFileBesideTheExecutable() {
    QTest::keyClick(&window_->form1, Qt::Key_F1);
    auto* viewer = window_->form1.findChild<velmora::HelpViewer*>();
    QVERIFY(viewer && viewer->isVisible());
    // The test program's folder holds no help file: the viewer says so with the path.
    const QString expectedFile =
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/help.HLP");
    QVERIFY(viewer->findChild<QTextBrowser*>()->toPlainText().contains(expectedFile));
  }

  void exitClosesTheWindow() {
    window_->form1.actions().exit->trigger();
    QVERIFY(!window_->form1.isVisible());
  }

 private:
  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
