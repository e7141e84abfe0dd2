#include "ui/HintTracker.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace velmora {

HintTracker::HintTracker(QMainWindow& window, ShowHint showHint)
    : QObject(&window), window_(window), showHint_(std::move(showHint)) {
  qApp->installEventFilter(this);
}

HintTracker::~HintTracker() { qApp->removeEventFilter(this); }

HintTracker::Pause::Pause(HintTracker& tracker) : tracker_(tracker) { ++tracker_.pauseDepth_; }

HintTracker::Pause::~Pause() {
  --tracker_.pauseDepth_;
  tracker_.QueueCheck();
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Hide:
      // A closing menu empties the hint at once, before the command it ran writes its text.
      if (qobject_cast<QMenu*>(watched) && pauseDepth_ == 0 && !QApplication::activePopupWidget()) {
        Take(QString());
      }
      QueueCheck();
      break;
    case QEvent::Show:
      // A menu's highlight also moves without input of its own, as when it opens.
      if (auto* menu = qobject_cast<QMenu*>(watched)) {
        connect(menu, &QMenu::hovered, this, &HintTracker::QueueCheck, Qt::UniqueConnection);
      }
      QueueCheck();
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      QueueCheck();
      break;
    default:
      break;
  }
  return false;
}

void HintTracker::QueueCheck() {
  if (checkQueued_) return;
  checkQueued_ = true;
  QTimer::singleShot(0, this, &HintTracker::Check);
}

void HintTracker::Check() {
  checkQueued_ = false;
  if (pauseDepth_ > 0) return;
  Take(HintUnderPointer());
}

void HintTracker::Take(const QString& hint) {
  if (hint == lastHint_) return;
  lastHint_ = hint;
  showHint_(hint);
}

QString HintTracker::HintUnderPointer() const {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    const auto* menu = qobject_cast<QMenu*>(popup);
    const QAction* item = menu ? menu->activeAction() : nullptr;
    return item ? item->statusTip() : QString();
  }
  if (const QAction* item = window_.menuBar()->activeAction()) return item->statusTip();
  for (const QWidget* widget = QApplication::widgetAt(QCursor::pos()); widget;
       widget = widget->parentWidget()) {
    if (!widget->statusTip().isEmpty()) return widget->statusTip();
    if (widget->isWindow()) break;
  }
  return QString();
}

}  // namespace velmora
