#pragma once

#include <QWidget>

namespace velmora {

// A lowered etched line or frame that only decorates: a box around a group of controls,
// or a single line along the top or the bottom edge of its rectangle.
class Bevel : public QWidget {
 public:
  enum class Shape { Box, TopLine, BottomLine };

  Bevel(Shape shape, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
};

}  // namespace velmora
