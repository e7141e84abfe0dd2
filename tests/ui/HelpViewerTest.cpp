#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>

#include "tests/support/DialogFixture.h"
#include "ui/HelpViewer.h"

namespace velmora {
namespace {

// The viewer, with a folder for the help files it is to show.
struct ViewerFixture : DialogFixture<HelpViewer> {
  QTextBrowser* browser() const { return child<QTextBrowser>("TextBrowser1"); }

  QString WriteFile(const QString& name, const QByteArray& contents) const {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
      qFatal("cannot write %s", qPrintable(path));
    }
    return path;
  }

  QTemporaryDir folder;
};

const QByteArray kSmallHelp =
    "<html><head><meta charset=\"utf-8\"></head><body><h1>Справка</h1>"
    "<p>Клавиша <b>F1</b> открывает справку.</p></body></html>";

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<ViewerFixture>(); }
  void cleanup() { fixture_.reset(); }

  // The extension says nothing: the file is HTML, so no tag reaches the text.
  void ShowsFileAsHtml() {
    const QString path = fixture_->WriteFile("help.HLP", kSmallHelp);
    fixture_->dialog.ShowContents(path);

    QVERIFY(fixture_->dialog.isVisible());
    QCOMPARE(fixture_->dialog.windowTitle(), QString("Справка"));
    QCOMPARE(fixture_->browser()->toPlainText(), QString("Справка\nКлавиша F1 открывает справку."));
  }

  void ReportsMissingFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << "help.HLP";
    QTest::newRow("a folder of that name") << "folder.HLP";
  }
  void ReportsMissingFile() {
    QFETCH(QString, name);
    QVERIFY(QDir(fixture_->folder.path()).mkdir("folder.HLP"));
    const QString path = fixture_->folder.filePath(name);
    fixture_->dialog.ShowContents(path);

    QVERIFY(fixture_->dialog.isVisible());
    QCOMPARE(fixture_->browser()->toPlainText(), "Файл справки не найден: " + path);
  }

  // Each call reads the file again: help installed after a failed attempt shows.
  void ShowsFileThatAppearedLater() {
    const QString path = fixture_->folder.filePath("help.HLP");
    fixture_->dialog.ShowContents(path);
    fixture_->dialog.close();
    fixture_->WriteFile("help.HLP", kSmallHelp);
    fixture_->dialog.ShowContents(path);

    QVERIFY(fixture_->dialog.isVisible());
    QCOMPARE(fixture_->browser()->toPlainText(), QString("Справка\nКлавиша F1 открывает справку."));
  }

  // A build tree has the help file beside the executable, an installed tree in its data
  // folder; the path is found from the executable's folder, so a moved tree still finds it.
  void HelpFileIsFoundBesideOrInstalled_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("found");
    QTest::newRow("build tree") << true << false << "bin/help.HLP";
    QTest::newRow("installed tree") << false << true << "share/velmora/help.HLP";
    QTest::newRow("both: the one beside") << true << true << "bin/help.HLP";
    QTest::newRow("none: the one beside") << false << false << "bin/help.HLP";
  }
  void HelpFileIsFoundBesideOrInstalled() {
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, found);
    const QDir root(fixture_->folder.path());
    QVERIFY(root.mkpath("bin") && root.mkpath("share/velmora"));
    if (beside) fixture_->WriteFile("bin/help.HLP", kSmallHelp);
    if (installed) fixture_->WriteFile("share/velmora/help.HLP", kSmallHelp);

    QCOMPARE(HelpFilePath(root.filePath("bin")), root.filePath(found));
  }

  // The program's own help file, copied beside the executables, describes every command
  // with its shortcut.
  void ProgramHelpDescribesCommands_data() {
    QTest::addColumn<QString>("row");
    QTest::newRow("Clear") << "Файл → Очистить списки\tCtrl+N";
    QTest::newRow("SelectDir") << "Файл → Выбрать каталог\tCtrl+O";
    QTest::newRow("PreviewRename") << "Файл → Просмотр перед переименованием\tF5";
    QTest::newRow("SetFName") << "Файл → Задать новое имя\tF6";
    QTest::newRow("Apply") << "Файл → Применить изменения\tF9";
    QTest::newRow("Exit") << "Файл → Выход\tAlt+F4";
    QTest::newRow("Play") << "Проигрыватель → Воспроизведение\tF2";
    QTest::newRow("Pause") << "Проигрыватель → Пауза\tF3";
    QTest::newRow("Stop") << "Проигрыватель → Остановить\tF4";
    QTest::newRow("Prev") << "Проигрыватель → Назад на 5 сек.\tF7";
    QTest::newRow("Next") << "Проигрыватель → Вперед на 5 сек.\tF8";
    QTest::newRow("Help") << "Справка → Помощь\tF1";
    QTest::newRow("About") << "Справка → О программе\t—";
  }
  void ProgramHelpDescribesCommands() {
    QFETCH(QString, row);
    fixture_->dialog.ShowContents(VELMORA_APP_DIR "/help.HLP");

    const QStringList cells = fixture_->browser()->toPlainText().split('\n');
    const QStringList wanted = row.split('\t');
    const qsizetype at = cells.indexOf(wanted[0]);
    QVERIFY2(at >= 0, qPrintable(wanted[0]));
    QCOMPARE(cells.value(at + 1), wanted[1]);
  }

  void ProgramHelpLinksReachTheirSections() {
    fixture_->dialog.resize(640, 480);
    fixture_->dialog.ShowContents(VELMORA_APP_DIR "/help.HLP");
    QTextBrowser& browser = *fixture_->browser();
    QCOMPARE(browser.verticalScrollBar()->value(), 0);
    browser.setSource(QUrl("#newname"));
    QVERIFY(browser.verticalScrollBar()->value() > 0);
    const QString top = browser.cursorForPosition(QPoint(4, 4)).block().text();
    QCOMPARE(top, QString("Окно «Имя файла»: новое имя вручную"));
  }

 private:
  std::unique_ptr<ViewerFixture> fixture_;
};

}  // namespace velmora

QTEST_MAIN(velmora::HelpViewerTest)
#include "HelpViewerTest.moc"
