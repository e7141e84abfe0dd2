#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include "ui/RenameSettingsPage.h"

namespace velmora {

// The page in a window of its own, sized like the main window's page area.
struct PageWindow {
  PageWindow() {
    window.resize(600, 300);
    page = new RenameSettingsPage(&window);
    page->setGeometry(window.rect());
    window.show();
  }

  template <typename T>
  T* child(const QString& name) const {
    T* found = page->findChild<T*>(name);
    if (!found) qFatal("no child %s", qPrintable(name));
    return found;
  }

  void ShowActive() {
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) qFatal("window not active");
  }

  QWidget window;
  RenameSettingsPage* page;
};

}  // namespace velmora
