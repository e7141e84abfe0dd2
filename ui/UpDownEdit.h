#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace velmora {

// An edit that accepts any text, with a small up-down spinner beside it. The spinner and
// the Up and Down arrow keys in the edit step the integer in the edit by 1 within
// minimum()..maximum(), without wrapping. A text that is not an integer is never replaced
// by a step: an empty edit steps from 0, any other such text stays as typed.
class UpDownEdit : public QWidget {
  Q_OBJECT

 public:
  // The spinner, upDownWidth() pixels wide, stands at the right; the edit takes the rest.
  UpDownEdit(const QString& editName, const QString& upDownName, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QWidget* upDown() const { return upDown_; }

  static constexpr int minimum() { return 0; }
  static constexpr int maximum() { return 100; }
  static constexpr int upDownWidth() { return 16; }

  // Adds delta to the integer in the edit, keeping the result within the range.
  void Step(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* AddArrowButton(Qt::ArrowType arrow, const QString& accessibleName, int delta);
  // Gives the digits the whole edit inside its border line, whatever frame and text margins
  // the style would add.
  void FitTextArea();

  QLineEdit* edit_;
  QWidget* upDown_;
  QToolButton* upButton_;
  QToolButton* downButton_;
};

}  // namespace velmora
