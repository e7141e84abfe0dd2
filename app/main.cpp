#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv) {
  velmora::AnswerWithoutWindow(argc, argv);
  QApplication application(argc, argv);
  return velmora::RunVelmora(application);
}
