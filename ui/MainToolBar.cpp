#include "ui/MainToolBar.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

#include "ui/MainWindowNames.h"
#include "ui/Prompts.h"
#include "ui/ToolBarCustomizeDialog.h"

namespace velmora {
namespace {

constexpr QSize kButtonSize(23, 22);
constexpr QSize kIconSize(16, 16);
// The buttons between the two etched edge lines above and below them, each 2 px high.
constexpr int kEdgeLineHeight = 2;
constexpr int kBarHeight = kEdgeLineHeight + kButtonSize.height() + kEdgeLineHeight;

// A tool-bar separator of a fixed width; clicks on it reach the bar as on an empty part.
class ToolBarSeparator : public QWidget {
 public:
  ToolBarSeparator(int width, QWidget* parent) : QWidget(parent) {
    setFixedWidth(width);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
  }
};

}  // namespace

SeparatorAction::SeparatorAction(int width, QObject* parent)
    : QWidgetAction(parent), width_(width) {}

QWidget* SeparatorAction::createWidget(QWidget* parent) {
  return new ToolBarSeparator(width_, parent);
}

MainToolBar::MainToolBar(ToolBarArrangement initial, std::vector<QAction*> alsoOffered,
                         Prompts& prompts, QWidget* parent)
    : QToolBar(parent), prompts_(prompts) {
  setObjectName(MainWindowNames::toolBar);
  setWindowTitle("Панель инструментов");
  setMovable(false);
  setFloatable(false);
  setIconSize(kIconSize);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setFixedHeight(kBarHeight);
  FitLayout();
  // Qt's button for the buttons that do not fit comes without a name of its own.
  if (auto* more = findChild<QToolButton*>("qt_toolbar_ext_button", Qt::FindDirectChildrenOnly)) {
    more->setAccessibleName("Другие кнопки");
  }
  for (const ToolBarItem& item : initial) {
    if (!item.isSeparator()) offered_.push_back(item.action);
  }
  offered_.insert(offered_.end(), alsoOffered.begin(), alsoOffered.end());
  Arrange(std::move(initial));
}

void MainToolBar::Arrange(ToolBarArrangement arrangement) {
  clear();
  separators_.clear();
  for (const ToolBarItem& item : arrangement) {
    if (item.isSeparator()) {
      separators_.push_back(std::make_unique<SeparatorAction>(item.separatorWidth, nullptr));
      addAction(separators_.back().get());
      continue;
    }
    addAction(item.action);
    QWidget* button = widgetForAction(item.action);
    button->setFixedSize(kButtonSize);
    button->setObjectName(item.action->objectName() + "Button");
    if (item.action->statusTip().isEmpty()) button->installEventFilter(this);
  }
  arrangement_ = std::move(arrangement);
}

// The same margin on every side: Qt's tool-bar layout takes the top margin of a horizontal
// bar for its left one and the left for its top.
void MainToolBar::FitLayout() {
  layout()->setContentsMargins(kEdgeLineHeight, kEdgeLineHeight, kEdgeLineHeight, kEdgeLineHeight);
  layout()->setSpacing(0);
}

void MainToolBar::Customize() {
  ToolBarCustomizeDialog dialog(offered_, arrangement_, window());
  connect(&dialog, &ToolBarCustomizeDialog::arrangementChanged, this,
          [this](const ToolBarArrangement& changed) { Arrange(changed); });
  prompts_.RunModal(dialog);
}

// A button whose action has no hint shows no tool tip, not even its caption.
bool MainToolBar::eventFilter(QObject* watched, QEvent* event) {
  const auto* button = qobject_cast<QToolButton*>(watched);
  if (event->type() == QEvent::ToolTip && button && button->defaultAction() &&
      button->defaultAction()->statusTip().isEmpty()) {
    return true;
  }
  return QToolBar::eventFilter(watched, event);
}

// The style's own margins and spacing, which the bar takes again on a change of style, would
// not fit the buttons into its height.
void MainToolBar::changeEvent(QEvent* event) {
  QToolBar::changeEvent(event);
  if (event->type() == QEvent::StyleChange) FitLayout();
}

void MainToolBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
    event->accept();
    Customize();
    return;
  }
  QToolBar::mouseDoubleClickEvent(event);
}

void MainToolBar::paintEvent(QPaintEvent* event) {
  QToolBar::paintEvent(event);
  // The edge lines above and below the buttons, etched into the window.
  QPainter painter(this);
  const QPalette& colours = palette();
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(colours.color(QPalette::Mid));
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, bottom - 1, right, bottom - 1);
  painter.setPen(colours.color(QPalette::Light));
  painter.drawLine(0, 1, right, 1);
  painter.drawLine(0, bottom, right, bottom);
}

}  // namespace velmora
