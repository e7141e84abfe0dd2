#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "engine/FileTable.h"
#include "player/Mpg123Device.h"
#include "ui/Aboutunit.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"

// The resources live in a static library: they are registered by hand.
static void RegisterResources() { Q_INIT_RESOURCE(velmora); }

namespace velmora {

int RunVelmora(QApplication& application) {
  RegisterResources();
  DesktopPrompts prompts;
  try {
    QApplication::setApplicationName("Velmora");
    QGuiApplication::setDesktopFileName("velmora");
    QIcon icon(":/velmora/velmora-256.png");
    icon.addFile(":/velmora/velmora-48.png");
    QApplication::setWindowIcon(icon);
    // The interface is Russian whatever the locale, the folder picker and the boxes too.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(&qtTexts);
    }

    FileTable table;
    Mpg123Device device;
    TForm1 form1(table, device, prompts);
    TForm2 form2(&form1);
    TForm3 form3(table, &form1);
    form1.AttachDialogs(form2, form3);
    form1.show();
    return application.exec();
  } catch (const std::exception& failure) {
    prompts.ErrorBox(nullptr, QString::fromStdString(failure.what()));
  } catch (...) {
    prompts.ErrorBox(nullptr, QString());
  }
  return 1;
}

}  // namespace velmora
