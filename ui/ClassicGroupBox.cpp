#include "ui/ClassicGroupBox.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QRegion>
#include <QStyle>

namespace velmora {

ClassicGroupBox::ClassicGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setAccessibleName(title.trimmed());
}

void ClassicGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const QRect captionRect(captionLeft(), 0, metrics.horizontalAdvance(title()), metrics.height());
  const QRect frameRect = rect().adjusted(0, metrics.height() / 2, 0, 0);

  painter.save();
  painter.setClipRegion(QRegion(rect()).subtracted(captionRect));
  qDrawShadeRect(&painter, frameRect, palette(), true, 1, 0);
  painter.restore();
  style()->drawItemText(&painter, captionRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), true,
                        title(), QPalette::WindowText);
}

}  // namespace velmora
