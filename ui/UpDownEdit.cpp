#include "ui/UpDownEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <cstdint>

#include "engine/EngineError.h"
#include "engine/IntegerConversion.h"

namespace velmora {
namespace {

// An arrow button drawn as if enabled. A disabled group of the settings page keeps its look
// through its palette, but the style would still grey a disabled arrow.
class SteadyArrowButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_Enabled;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
  }
};

}  // namespace

UpDownEdit::UpDownEdit(const QString& editName, const QString& upDownName, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), upDown_(new QWidget(this)) {
  edit_->setObjectName(editName);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);

  upDown_->setObjectName(upDownName);
  upButton_ = AddArrowButton(Qt::UpArrow, QStringLiteral("Увеличить"), 1);
  downButton_ = AddArrowButton(Qt::DownArrow, QStringLiteral("Уменьшить"), -1);
}

QToolButton* UpDownEdit::AddArrowButton(Qt::ArrowType arrow, const QString& accessibleName,
                                        int delta) {
  auto* button = new SteadyArrowButton(upDown_);
  button->setArrowType(arrow);
  button->setAccessibleName(accessibleName);
  // The arrow keys in the edit step as well; the buttons stay out of the Tab chain.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
  return button;
}

void UpDownEdit::Step(int delta) {
  const QString text = edit_->text();
  std::int64_t value = 0;
  if (!text.isEmpty()) {
    try {
      value = StrToInt(text.toStdU32String());
    } catch (const EngineError&) {
      return;
    }
  }
  const std::int64_t stepped = std::clamp<std::int64_t>(value + delta, minimum(), maximum());
  edit_->setText(QString::number(stepped));
}

// Some styles pad a line edit with a wide frame and wide text margins (Adwaita: 3 px of
// frame and 8 px of margin a side), which in an edit 25 px wide leave no room for a digit.
// The margins set here undo that padding: the text may reach the border line at the sides,
// where the edit itself keeps it 2 px away, and stays 1 px inside it above and below.
void UpDownEdit::FitTextArea() {
  QStyleOptionFrame option;
  option.initFrom(edit_);
  option.rect = edit_->rect();
  option.state |= QStyle::State_Sunken;
  QStyle* style = edit_->style();
  option.lineWidth =
      edit_->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit_) : 0;
  const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit_);
  const QRect wanted = edit_->rect().adjusted(0, 1, 0, -1);
  edit_->setTextMargins(wanted.left() - contents.left(), wanted.top() - contents.top(),
                        contents.right() - wanted.right(), contents.bottom() - wanted.bottom());
}

bool UpDownEdit::eventFilter(QObject* watched, QEvent* event) {
  // A style sets its margins as it polishes the edit, and may choose its frame by the font.
  if (watched == edit_ &&
      (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange ||
       event->type() == QEvent::FontChange)) {
    FitTextArea();
  }
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDownEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int editWidth = std::max(0, width() - upDownWidth());
  edit_->setGeometry(0, 0, editWidth, height());
  FitTextArea();
  upDown_->setGeometry(editWidth, 0, upDownWidth(), height());
  const int upHeight = height() / 2;
  upButton_->setGeometry(0, 0, upDownWidth(), upHeight);
  downButton_->setGeometry(0, upHeight, upDownWidth(), height() - upHeight);
}

}  // namespace velmora
