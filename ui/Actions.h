#pragma once

class QAction;
class QWidget;

namespace velmora {

// The commands of the main window. Each action's object name is the command's name, its
// "category" property groups it, and its hint is its status tip and tool tip. The
// shortcuts work only while the main window takes input.
struct MainActions {
  QAction* selectDir;
  QAction* apply;
  QAction* exit;
  QAction* help;
  QAction* about;
  QAction* search;
  QAction* changeState;
  QAction* previewRename;
  QAction* play;
  QAction* pause;
  QAction* stop;
  QAction* prev;
  QAction* next;
  QAction* clear;
  QAction* setFName;
  QAction* undoRename;
};

// Creates the actions as children of the window and adds them to it.
MainActions CreateMainActions(QWidget& window);

}  // namespace velmora
