#pragma once

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace velmora {

// A scroll area whose frame shows the focus: the style's focus mark is drawn over the frame
// while the area holds the focus, for views whose content shows none of their own. The mark
// is drawn whatever moved the focus; styles that keep it for keyboard moves would leave a
// mouse user without one.
template <class View>
class FocusFramed : public View {
 public:
  using View::View;

 protected:
  // The frame is painted with the area itself, not with its viewport, whose scrolling moves
  // what it shows.
  bool event(QEvent* event) override {
    const bool handled = View::event(event);
    if (event->type() == QEvent::Paint && this->hasFocus()) {
      QPainter painter(this);
      QStyleOptionFocusRect option;
      option.initFrom(this);
      option.state |= QStyle::State_KeyboardFocusChange;
      option.backgroundColor = this->palette().color(this->backgroundRole());
      this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    return handled;
  }
  void focusInEvent(QFocusEvent* event) override {
    View::focusInEvent(event);
    this->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    View::focusOutEvent(event);
    this->update();
  }
};

}  // namespace velmora
