#include "ui/Bevel.h"

#include <qdrawutil.h>
#include <QPainter>

namespace velmora {

Bevel::Bevel(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunken = true;
  const int lineWidth = 1;
  switch (shape_) {
    case Shape::Box:
      qDrawShadeRect(&painter, rect(), palette(), sunken, lineWidth);
      break;
    case Shape::TopLine:
      qDrawShadeLine(&painter, 0, 1, width() - 1, 1, palette(), sunken, lineWidth);
      break;
    case Shape::BottomLine:
      qDrawShadeLine(&painter, 0, height() - 1, width() - 1, height() - 1, palette(), sunken,
                     lineWidth);
      break;
  }
}

}  // namespace velmora
