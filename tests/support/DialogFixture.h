#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <utility>

namespace velmora {

// A dialog over a stand-in main window at a known place, as the main window shows it. The
// arguments are the dialog's own, before its parent. For window tests, which link Qt Widgets.
template <typename Dialog>
struct DialogFixture {
  template <typename... Arguments>
  explicit DialogFixture(Arguments&&... arguments)
      : dialog(std::forward<Arguments>(arguments)..., &mainWindow) {
    mainWindow.setGeometry(100, 100, 620, 400);
    mainWindow.show();
  }

  template <typename T>
  T* child(const QString& name) const {
    T* found = dialog.template findChild<T*>(name);
    if (!found) qFatal("no child %s", qPrintable(name));
    return found;
  }

  // Shows the dialog modally, as the main window does, without blocking the test.
  void Open() {
    dialog.open();
    QApplication::setActiveWindow(&dialog);
  }

  QWidget mainWindow;
  Dialog dialog;
};

}  // namespace velmora
