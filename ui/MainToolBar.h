#pragma once

#include <QToolBar>
#include <QWidgetAction>
#include <memory>

#include "ui/ToolBarItem.h"

namespace velmora {

class Prompts;

// A separator of a fixed width on the tool bar.
class SeparatorAction : public QWidgetAction {
  Q_OBJECT

 public:
  SeparatorAction(int width, QObject* parent);

 protected:
  QWidget* createWidget(QWidget* parent) override;

 private:
  int width_;
};

// The flat tool bar of the main window, 26 px high whatever it holds: icon buttons of
// 23 x 22 px and separators of given widths. A double click on an empty part opens the
// customisation dialog, whose arrangement lasts until the program ends.
class MainToolBar : public QToolBar {
  Q_OBJECT

 public:
  // `initial` is the arrangement at start; its actions and `alsoOffered` are all the bar
  // offers.
  MainToolBar(ToolBarArrangement initial, std::vector<QAction*> alsoOffered, Prompts& prompts,
              QWidget* parent = nullptr);

  const ToolBarArrangement& arrangement() const { return arrangement_; }
  void Arrange(ToolBarArrangement arrangement);
  // Opens the customisation dialog modally.
  void Customize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The buttons side by side between the edge lines, without the style's margins and spacing.
  void FitLayout();

  std::vector<QAction*> offered_;
  ToolBarArrangement arrangement_;
  std::vector<std::unique_ptr<SeparatorAction>> separators_;
  Prompts& prompts_;
};

}  // namespace velmora
