#include "ui/Aboutunit.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

#include "ui/AboutDialogNames.h"
#include "ui/Bevel.h"
#include "ui/DialogPlacement.h"
#include "ui/FocusFramed.h"
#include "ui/Icons.h"

namespace velmora {
namespace {

using Names = AboutDialogNames;

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kGreen(0x00, 0x80, 0x00);

const QStringList kCredits = {
    "Velmora " VELMORA_VERSION " — переименование",
    "MP3 файлов.",
    "Автор: Команда Velmora.",
    "Все права принадлежат авторам.",
    "Программу можно свободно",
    "распространять без изменений.",
    "Авторы не отвечают за потерю",
    "или повреждение данных.",
    "Контакты:",
    "E-mail: velmora@example.org",
    "Web: https://velmora.example.org",
    "",
    "Декабрь 2026",
};

// A read-only memo that keeps Tab, Enter and Esc for itself, so that none of them moves
// the focus or reaches the dialog. It shows no cursor: its frame shows the focus.
class CreditsMemo : public FocusFramed<QPlainTextEdit> {
 public:
  using FocusFramed::FocusFramed;

 protected:
  bool focusNextPrevChild(bool) override { return false; }

  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        event->accept();
        return;
      default:
        FocusFramed::keyPressEvent(event);
    }
  }
};

// The round mark of the logo: a diagonal cross-hatch inside a dotted outline. The outline
// is ANDed into what lies beneath, so it darkens the hatch and the frame it crosses.
class CircleShape : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(kLime, Qt::DiagCrossPattern));
    painter.drawEllipse(circle);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.setPen(QPen(kGreen, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
  }
};

QLabel* AddLabel(const QString& text, const QString& name, int left, int top, int pixelSize,
                 bool bold, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont labelFont = label->font();
  labelFont.setPixelSize(pixelSize);
  labelFont.setBold(bold);
  label->setFont(labelFont);
  label->move(left, top);
  label->adjustSize();
  return label;
}

void SetColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

Bevel* AddBevel(Bevel::Shape shape, const QString& name, const QRect& geometry, QWidget* parent) {
  auto* bevel = new Bevel(shape, parent);
  bevel->setObjectName(name);
  bevel->setGeometry(geometry);
  return bevel;
}

}  // namespace

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint) {
  setObjectName(Names::dialog);
  setWindowTitle(" О программе");
  QFont regularFont = font();
  regularFont.setPixelSize(11);
  regularFont.setBold(false);
  setFont(regularFont);
  setFixedSize(387, 190);

  auto* group = new QGroupBox(" Velmora ", this);
  group->setObjectName(Names::group);
  group->setAccessibleName(group->title().trimmed());
  group->setGeometry(0, 0, 387, 161);
  QFont captionFont = regularFont;
  captionFont.setBold(true);
  group->setFont(captionFont);

  auto* credits = new CreditsMemo(kCredits.join('\n'), group);
  credits->setObjectName(Names::credits);
  credits->setGeometry(8, 16, 233, 137);
  credits->setReadOnly(true);
  credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetColor(credits, QPalette::Base, group->palette().color(QPalette::Window));
  credits->setAccessibleName("Сведения о программе");

  AddBevel(Bevel::Shape::Box, Names::logoTextFrame, {248, 16, 129, 65}, group);
  auto* logoStart = AddLabel("Vel", Names::logoStart, 256, 16, 19, true, group);
  SetColor(logoStart, QPalette::WindowText, kNavy);
  auto* logoMiddle = AddLabel("mo", Names::logoMiddle, 256, 32, 32, true, group);
  SetColor(logoMiddle, QPalette::WindowText, kMaroon);
  auto* logoEnd = AddLabel("ra", Names::logoEnd, 304, 64, 11, true, group);
  SetColor(logoEnd, QPalette::WindowText, kLime);
  SetColor(logoEnd, QPalette::Window, kBlue);
  logoEnd->setAutoFillBackground(true);
  AddLabel("v" VELMORA_VERSION, Names::version, 260, 64, 11, false, group);

  auto* logoCircle = new CircleShape(group);
  logoCircle->setObjectName(Names::logoCircle);
  logoCircle->setGeometry(349, 18, 25, 25);

  AddBevel(Bevel::Shape::Box, Names::logoBarsFrame, {248, 88, 129, 65}, group);
  const std::array<int, 5> barLefts = {256, 280, 328, 304, 352};
  for (std::size_t i = 0; i < logoBars_.size(); ++i) {
    auto* bar = new QProgressBar(group);
    bar->setObjectName(Names::logoBars[i]);
    bar->setAccessibleName(QString("Полоса логотипа %1").arg(i + 1));
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setRange(0, 10);
    bar->setValue(10);
    bar->setGeometry(barLefts[i], 96, 17, 50);
    // The chunk size makes the style sheet fill the bar in separate blocks.
    bar->setStyleSheet(
        "QProgressBar { border: 1px solid palette(mid); background: palette(base); }"
        "QProgressBar::chunk { background: palette(highlight); height: 3px; margin: 1px; }");
    logoBars_[i] = bar;
  }
  AddBevel(Bevel::Shape::BottomLine, Names::logoBarsLine, {254, 140, 118, 10}, group);
  // Only the caption is bold: a child without a font of its own gets the regular one.
  for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(regularFont);
  }

  auto* okButton = new QPushButton(Icon(ProgramIcon::Ok), "OK", this);
  okButton->setObjectName(Names::okButton);
  okButton->setGeometry(155, 163, 75, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  AddBevel(Bevel::Shape::Box, Names::leftOfOk, {0, 164, 153, 23}, this);
  AddBevel(Bevel::Shape::Box, Names::rightOfOk, {233, 164, 153, 23}, this);

  // The memo is first in the tab order; setting the focus on the hidden dialog makes it
  // the control that the first showing focuses. Later showings focus whatever control
  // held the focus when the dialog was hidden, since a window keeps its focus child.
  credits->setFocus();

  animationTimer_.setObjectName(Names::animationTimer);
  animationTimer_.setInterval(50);
  connect(&animationTimer_, &QTimer::timeout, this, &TForm2::Timer1Timer);
}

void TForm2::showEvent(QShowEvent* event) {
  // Centred on the main window the first time only: later showings stay where it was.
  QDialog::showEvent(event);
  if (!testAttribute(Qt::WA_Moved)) CentreOnParentWindow(*this);
  setAttribute(Qt::WA_Moved);
  animationTimer_.start();
}

void TForm2::hideEvent(QHideEvent* event) {
  animationTimer_.stop();
  QDialog::hideEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// One bar jumps to a random level below full, and the next tick comes after a random
// 5 to 24 ms.
void TForm2::Timer1Timer() {
  QRandomGenerator& random = *QRandomGenerator::global();
  const quint32 r1 = random.generate();
  const quint32 r2 = random.generate();
  const quint32 r3 = random.generate();
  logoBars_[r1 % 5]->setValue(static_cast<int>(r2 % 10));
  animationTimer_.setInterval(static_cast<int>(r3 % 20) + 5);
}

}  // namespace velmora
