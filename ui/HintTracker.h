#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMainWindow;

namespace velmora {

// Puts hints on the status line. The hint under the pointer is the status tip of the widget
// the pointer rests on or of its nearest ancestor that has one; while a menu is open, that
// of the highlighted item instead, and empty when the menu closes. Once the pending input
// has been handled, the hint is looked at again, and each time it differs from the hint
// last taken it replaces the status line's text, an empty hint included. So a command's
// message stays until the pointer moves to a place with another hint.
class HintTracker : public QObject {
  Q_OBJECT

 public:
  using ShowHint = std::function<void(const QString&)>;

  HintTracker(QMainWindow& window, ShowHint showHint);
  ~HintTracker() override;

  // While one lives, hints are not looked at: a folder picker or a message box runs its
  // own loop, as on the desktop where those dialogs come from.
  class Pause {
   public:
    explicit Pause(HintTracker& tracker);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    HintTracker& tracker_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString HintUnderPointer() const;
  void QueueCheck();
  void Check();
  void Take(const QString& hint);

  QMainWindow& window_;
  ShowHint showHint_;
  QString lastHint_;
  bool checkQueued_ = false;
  int pauseDepth_ = 0;
};

}  // namespace velmora
