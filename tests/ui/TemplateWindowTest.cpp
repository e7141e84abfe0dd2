// The name template in the window: ticking it reads the tags while the window goes on, the
// preview then names the files from them, marks what a name lacks, and applying and undo work
// on those names as on any other.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TagBytes.h"
#include "tests/ui/MainWindowHarness.h"
#include "ui/RenameSettingsNames.h"

using velmora::MainWindowHarness;
using velmora::Mp3Folder;
namespace tag_bytes = velmora::tag_bytes;

namespace {

// "Кино" and "Группа крови" as an old Windows player wrote them: Windows-1251 bytes in an
// ID3v1 tag, which knows no other encoding.
const std::string kKino = "\xCA\xE8\xED\xEE";
const std::string kBloodType = "\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8";

}  // namespace

class TemplateWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<MainWindowHarness>();
    QVERIFY(QTest::qWaitForWindowActive(&window_->form1));
  }
  void cleanup() { window_.reset(); }

  void theTemplateNamesTheFilesFromTheirTagsAndUndoGivesTheOldNamesBack() {
    Mp3Folder folder;
    folder.CreateFile("track01.mp3",
                      tag_bytes::Audio() + tag_bytes::Id3v1(kBloodType, kKino, "", "1988", 1, 17));
    folder.CreateFile("untagged.mp3", tag_bytes::Audio());
    window_->ChooseFolder(folder.qpath());
    window_->edit(velmora::RenameSettingsNames::templateEdit)
        .setText("%track:2% - %artist% - %title%");
    UseTemplate();

    QTRY_COMPARE(NewName("track01.mp3"), QString("01 - Кино - Группа крови.mp3"));
    QCOMPARE(NewName("untagged.mp3"), QString("untagged.mp3"));
    QCOMPARE(Data("untagged.mp3", velmora::kNewNameColumn, Qt::ToolTipRole).toString(),
             QString("в файле нет тегов: имя осталось прежним"));
    QCOMPARE(Data("track01.mp3", velmora::kNewNameColumn, Qt::ToolTipRole), QVariant());
    QCOMPARE(Data("track01.mp3", velmora::kSourceColumn, Qt::ToolTipRole).toString(),
             QString("Исполнитель: Кино\nНазвание: Группа крови\nНомер дорожки: 1\nГод: 1988"));

    QTest::keyClick(&window_->form1, Qt::Key_F9);
    QCOMPARE(folder.Names(),
             std::vector<std::string>({"01 - Кино - Группа крови.mp3", "untagged.mp3"}));
    QTest::keyClick(&window_->form1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(folder.Names(), std::vector<std::string>({"track01.mp3", "untagged.mp3"}));
  }

  void aFieldTheTemplateNeedsIsMarkedWhereItIsMissing() {
    Mp3Folder folder;
    folder.CreateFile("a.mp3", tag_bytes::Id3v1("Title", "", "", "", 0, 255));
    window_->ChooseFolder(folder.qpath());
    window_->edit(velmora::RenameSettingsNames::templateEdit)
        .setText("%artist% - %title%[ %year%]");
    UseTemplate();

    QTRY_COMPARE(NewName("a.mp3"), QString(" - Title.mp3"));
    QCOMPARE(Data("a.mp3", velmora::kNewNameColumn, Qt::ToolTipRole).toString(),
             QString("нет тега «Исполнитель»"));
  }

  // A template with a fault is told and the names stay as they were.
  void aTemplateWithAFaultIsToldAndNothingIsRecomputed() {
    Mp3Folder folder({"a.mp3"});
    window_->ChooseFolder(folder.qpath());
    window_->edit(velmora::RenameSettingsNames::templateEdit).setText("%artst% - %title%");
    UseTemplate();

    QCOMPARE(window_->prompts.errors,
             std::vector<QString>({"Неизвестное поле «%artst%» в шаблоне"}));
    QCOMPARE(NewName("a.mp3"), QString());
  }

  // Choosing another folder while tags are read stops the reading: the tags of the first
  // folder never name the files of the second.
  void anotherFolderStopsTheReading() {
    Mp3Folder first;
    for (int k = 0; k < 2000; ++k) {
      first.CreateFile("first" + std::to_string(k) + ".mp3",
                       tag_bytes::Id3v1("T", "A" + std::to_string(k), "", "", 0, 255));
    }
    Mp3Folder second({"second.mp3"});
    window_->ChooseFolder(first.qpath());
    UseTemplate();
    window_->ChooseFolder(second.qpath());
    QTest::qWait(300);
    QCOMPARE(NewName("second.mp3"), QString());
    QVERIFY(window_->status() != QString("Теги прочитаны."));
  }

 private:
  void UseTemplate() {
    QCheckBox& box = window_->checkBox(velmora::RenameSettingsNames::useTemplateBox);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
  }

  int ModelRowOf(const std::string& name) const {
    for (int row = 0; row < window_->table.listedCount(); ++row) {
      if (window_->table.text(row, velmora::kSourceColumn) == name) return row;
    }
    return -1;
  }

  QVariant Data(const std::string& name, int column, int role) const {
    return window_->grid().model()->index(ModelRowOf(name), column).data(role);
  }

  QString NewName(const std::string& name) const {
    return Data(name, velmora::kNewNameColumn, Qt::DisplayRole).toString();
  }

  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(TemplateWindowTest)
#include "TemplateWindowTest.moc"
