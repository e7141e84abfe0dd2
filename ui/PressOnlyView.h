#pragma once

#include <QMouseEvent>

namespace velmora {

// An item view whose current row the mouse moves by a press only: a move with a button
// held neither selects nor moves it, and a release does nothing.
template <class View>
class PressOnlyView : public View {
 public:
  using View::View;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() != Qt::NoButton) {
      event->accept();
      return;
    }
    View::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

}  // namespace velmora
