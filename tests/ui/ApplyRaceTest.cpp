// Another program takes both names while a file is under the window's own temporary name, on
// a file system without the no-replace flag: after the run the warning box says where the
// file is, and the file is listed under that name.
#include <unistd.h>

#include <QTest>
#include <memory>
#include <string>

#include "engine/FileTable.h"
#include "tests/support/RaceInjection.h"
#include "tests/ui/MainWindowHarness.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;

class ApplyRaceTest : public QObject {
  Q_OBJECT

 private slots:
  void aFileLeftUnderItsTemporaryNameIsToldAfterTheRun() {
    MainWindowHarness window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form1));
    Mp3Folder folder({"a.mp3"});
    window.ChooseFolder(folder.qpath());
    window.table.setText(0, velmora::kNewNameColumn, "b.mp3");
    velmora::race::Arm(1, [&folder] {
      folder.CreateFile("a.mp3", "NEW");
      folder.CreateFile("b.mp3", "OTHER");
    });
    QTest::keyClick(&window.form1, Qt::Key_F9);
    velmora::race::Disarm();

    const std::string ours = "velmora-rename-" + std::to_string(getpid()) + "-100-a.mp3";
    QCOMPARE(window.prompts.warnings.size(), std::size_t(1));
    QCOMPARE(window.prompts.warnings.front(),
             QString::fromStdString("Файл «" + folder.pathOf("a.mp3") +
                                    "» не удалось ни переименовать, ни вернуть под прежнее имя. "
                                    "Теперь он называется «" +
                                    folder.pathOf(ours) + "»."));
    QCOMPARE(window.Column(0, 3).size(), std::size_t(3));
    QCOMPARE(window.status(), QString("Чтение завершено. Найдено файлов:3"));
  }
};

QTEST_MAIN(ApplyRaceTest)
#include "ApplyRaceTest.moc"
