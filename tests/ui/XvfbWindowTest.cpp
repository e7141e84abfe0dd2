// The real main window on a real X server: a private Xvfb that the test starts on a free
// display. Leaves a screenshot of the window in the build folder for people to look at.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <string>

#include "engine/FileTable.h"
#include "player/Mpg123Device.h"
#include "ui/Aboutunit.h"
#include "ui/FileGrid.h"
#include "ui/FilesPageNames.h"
#include "ui/MainWindowNames.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"

extern char** environ;

namespace {

// Xvfb on the first free display, which it names through a pipe; stopped at the end.
class XvfbServer {
 public:
  XvfbServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string displayFd = std::to_string(pipeEnds[1]);
    const char* arguments[] = {"Xvfb",     "-displayfd",   displayFd.c_str(), "-screen",
                               "0",        "1280x1024x24", "-nolisten",       "tcp",
                               "-noreset", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) !=
        0) {
      pid_ = -1;
    }
    close(pipeEnds[1]);
    std::string number;
    char digit = 0;
    while (pid_ > 0 && read(pipeEnds[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(pipeEnds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

int ColourCount(const QImage& image) {
  QList<QRgb> seen;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) {
      if (!seen.contains(image.pixel(x, y))) seen << image.pixel(x, y);
    }
  }
  return static_cast<int>(seen.size());
}

}  // namespace

class XvfbWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void realWindowShowsItsMenuGridAndCaption() {
    velmora::FileTable table;
    velmora::Mpg123Device device;
    velmora::DesktopPrompts prompts;
    velmora::TForm1 form1(table, device, prompts);
    velmora::TForm2 form2(&form1);
    velmora::TForm3 form3(table, &form1);
    form1.AttachDialogs(form2, form3);
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form1));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    QCOMPARE(form1.size(), QSize(620, 400));
    QCOMPARE(form1.windowHandle()->title(), QString("Переименование MP3 Файлов"));

    QMenuBar* menus = form1.menuBar();
    QVERIFY(menus->isVisible());
    QStringList titles;
    for (const QAction* menu : menus->actions()) titles << menu->text().remove('&');
    QCOMPARE(titles, QStringList({"Файл", "Проигрыватель", "Справка"}));

    auto* grid = form1.findChild<velmora::FileGrid*>(velmora::FilesPageNames::grid);
    QVERIFY(grid->isVisible());
    QVERIFY(grid->horizontalHeader()->isVisible());
    QStringList headers;
    for (int column = 0; column < 3; ++column) {
      headers << grid->model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Исходный файл", "Переименованный файл", "Процесс"}));

    // A few files listed, so that the pictures show a filled grid and path list.
    QTemporaryDir folder;
    for (const char* name : {"01_Утро.mp3", "02_day-and-night.MP3", "03 Вечер.mp3"}) {
      QFile(folder.filePath(QString::fromUtf8(name))).open(QIODevice::WriteOnly);
    }
    QVERIFY(QDir::setCurrent(folder.path()));
    form1.actions().search->trigger();
    QCOMPARE(grid->model()->rowCount(), 3);

    auto* pages = form1.findChild<QTabWidget*>(velmora::MainWindowNames::pages);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QTest::qWait(150);
      const QRect frame = form1.frameGeometry();
      const QImage shot = form1.screen()
                              ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                              .toImage();
      QCOMPARE(shot.size(), frame.size());
      QVERIFY(ColourCount(shot) > 4);
      const QString path = QString(VELMORA_SCREENSHOT_DIR "/main-window-%1.png").arg(page + 1);
      QVERIFY(shot.save(path));
      std::printf("screenshot: %s\n", qPrintable(path));
    }
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
  }
};

int main(int argc, char** argv) {
  const XvfbServer server;
  if (server.display().empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  qputenv("DISPLAY", server.display().c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication application(argc, argv);
  XvfbWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "XvfbWindowTest.moc"
