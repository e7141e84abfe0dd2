#pragma once

#include <QGroupBox>

namespace velmora {

// A group box drawn the classic way: an etched frame whose top line runs through the middle
// of the caption, 8 px from the left, which is where the settings page's designed positions
// expect it. It looks the same enabled or disabled; a disabled group only takes no input.
// Its accessible name is the caption without the spaces that pad it on screen.
class ClassicGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit ClassicGroupBox(const QString& title, QWidget* parent = nullptr);

  static constexpr int captionLeft() { return 8; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora
