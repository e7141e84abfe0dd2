// The yardstick for the window's start-up: a minimal Qt Widgets program that shows an
// empty main window and ends once it has been painted.
#include <QApplication>
#include <QMainWindow>

#include "bench/QuitOnFirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QuitOnFirstPaint quit;
  application.installEventFilter(&quit);
  QMainWindow window;
  window.show();
  return application.exec();
}
