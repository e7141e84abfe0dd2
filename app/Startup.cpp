#include "app/Startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "platform/Output.h"
#include "player/Mpg123Device.h"
#include "ui/Aboutunit.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"

// The resources live in a static library: they are registered by hand.
static void RegisterResources() { Q_INIT_RESOURCE(velmora); }

namespace velmora {

namespace {

void NameApplication() {
  QCoreApplication::setApplicationName("Velmora");
  QCoreApplication::setApplicationVersion(VELMORA_VERSION);
}

void DefineOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription("Renames the MP3 files of a folder as a batch.");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(
      "path", "The folder to open, or an MP3 file to open its folder with the file selected.",
      "[FOLDER | FILE.mp3]");
}

void GiveProgramItsWindowIcon() {
  QIcon icon(":/velmora/velmora-256.png");
  icon.addFile(":/velmora/velmora-48.png");
  QApplication::setWindowIcon(icon);
}

// Gives the program its window icon once the watched window has been painted for the first
// time: decoding the icon, and the probe of every image format plugin that reading it makes,
// took about a twentieth of the start-up, and the window shows the icon a moment later. A
// window that is not painted, as one that starts minimized, gets it after a short while.
class WindowIconAfterFirstPaint : public QObject {
 public:
  explicit WindowIconAfterFirstPaint(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
    QTimer::singleShot(kLatestMs, this, [this] { Give(); });
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Give(); });
    return false;
  }

 private:
  static constexpr int kLatestMs = 250;

  void Give() {
    if (given_) return;
    given_ = true;
    window_.removeEventFilter(this);
    GiveProgramItsWindowIcon();
  }

  QWidget& window_;
  bool given_ = false;
};

// The options that QApplication and QGuiApplication take for themselves.
const QStringList kWindowSystemOptions = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qmljsdebugger",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "reverse",
                                          "session",
                                          "display",
                                          "geometry",
                                          "style",
                                          "stylesheet",
                                          "widgetcount",
                                          "title",
                                          "name",
                                          "visual",
                                          "ncols",
                                          "cmap",
                                          "im",
                                          "inputstyle",
                                          "nograb",
                                          "dograb",
                                          "sync",
                                          "fn",
                                          "font",
                                          "bg",
                                          "background",
                                          "fg",
                                          "foreground",
                                          "btn",
                                          "button",
                                          "fontengine",
                                          "dialogs",
                                          "dpiawareness",
                                          "darkmode"};

}  // namespace

void AnswerWithoutWindow(int& argc, char** argv) {
  if (std::none_of(argv + 1, argv + argc, [](const char* word) { return word[0] == '-'; })) {
    return;
  }
  const QCoreApplication core(argc, argv);
  NameApplication();
  // The answers are the same bytes as velmora-cli's on every system.
  platform::UseBinaryStandardStreams();
  QCommandLineParser parser;
  DefineOptions(parser);
  // The window system's own options are unknown here and make the parse fail: only the
  // options asked for count, and any other unknown option is told before a window system is
  // reached, which without a display would abort the program.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet("version")) parser.showVersion();
  if (parser.isSet("help")) parser.showHelp();
  for (const QString& name : parser.unknownOptionNames()) {
    if (kWindowSystemOptions.contains(name)) continue;
    std::fputs(qPrintable("velmora: unknown option '" + name +
                          "'\nTry 'velmora --help' for more information.\n"),
               stderr);
    std::exit(2);
  }
}

std::optional<QString> StartPath(const QStringList& arguments) {
  QCommandLineParser parser;
  DefineOptions(parser);
  parser.process(arguments);
  const QStringList paths = parser.positionalArguments();
  if (paths.size() > 1) {
    std::fputs("Only one folder or file can be opened.\n", stderr);
    return std::nullopt;
  }
  if (paths.isEmpty()) return QString();
  return QDir::cleanPath(QDir::current().absoluteFilePath(paths.front()));
}

int RunVelmora(QApplication& application) {
  RegisterResources();
  DesktopPrompts prompts;
  try {
    NameApplication();
    QGuiApplication::setDesktopFileName("org.velmora.Velmora");
    const std::optional<QString> startPath = StartPath(QCoreApplication::arguments());
    if (!startPath) return 1;
    // The interface is Russian whatever the locale, the folder picker and the boxes too.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&qtTexts);
    }

    FileTable table;
    GridWays grid(table);
    Mpg123Device device;
    TForm1 form1(grid, device, prompts);
    TForm2 form2(&form1);
    TForm3 form3(grid, &form1);
    form1.AttachDialogs(form2, form3);
    const WindowIconAfterFirstPaint windowIcon(form1);
    form1.show();
    if (!startPath->isEmpty()) form1.OpenPath(*startPath);
    return application.exec();
  } catch (const std::exception& failure) {
    GiveProgramItsWindowIcon();
    prompts.ErrorBox(nullptr, QString::fromStdString(failure.what()));
  } catch (...) {
    GiveProgramItsWindowIcon();
    prompts.ErrorBox(nullptr, QString());
  }
  return 1;
}

}  // namespace velmora
