#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>

// Ends the program once its main window has been painted for the first time, so that the
// start-up of two programs can be timed from the outside.
class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
      QCoreApplication::instance()->removeEventFilter(this);
      QCoreApplication::quit();
    }
    return false;
  }
};
