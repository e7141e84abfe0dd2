// The velmora program's own start-up, ended once its main window has been painted for
// the first time.
#include <QApplication>

#include "app/Startup.h"
#include "bench/QuitOnFirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QuitOnFirstPaint quit;
  application.installEventFilter(&quit);
  return velmora::RunVelmora(application);
}
