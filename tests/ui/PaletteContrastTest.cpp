// Readability of the main window under light and dark styles: each tool-bar icon against
// what lies behind it, by the WCAG contrast ratio (at least 3:1 for icons), from grabs of
// the real widgets.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "tests/ui/MainWindowHarness.h"
#include "ui/MainToolBar.h"

using velmora::MainWindowHarness;

namespace {

double Linear(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
  return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
         0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb first, QRgb second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A dark palette for Fusion, the colours a dark desktop gives.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(53, 53, 53));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(53, 53, 53));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Light, QColor(90, 90, 90));
  dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
  dark.setColor(QPalette::Mid, QColor(40, 40, 40));
  dark.setColor(QPalette::Dark, QColor(25, 25, 25));
  dark.setColor(QPalette::Shadow, QColor(0, 0, 0));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(QPalette::Disabled, role, QColor(140, 140, 140));
  }
  return dark;
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour most pixels of `image` outside `inner` have: what the icon stands on.
QRgb Surrounding(const QImage& image, const QRect& inner) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!inner.contains(x, y)) ++counts[image.pixel(x, y)];
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

}  // namespace

class PaletteContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    window_.reset();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void toolBarIconsStandOut_data() { Styles(); }
  void toolBarIconsStandOut() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    if (!Installed(style)) QSKIP("the style is not installed");
    UseStyle(style, dark);
    QVERIFY(QTest::qWaitForWindowExposed(&window_->form1));
    velmora::MainToolBar& bar = window_->form1.toolBar();
    int buttons = 0;
    for (QToolButton* button : bar.findChildren<QToolButton*>()) {
      if (!button->isVisible() || !button->defaultAction()) continue;
      ++buttons;
      const QImage image = Grab(button);
      QRect iconArea(QPoint(), bar.iconSize() * image.devicePixelRatio());
      iconArea.moveCenter(image.rect().center());
      const QRgb background = Surrounding(image, iconArea.adjusted(-1, -1, 1, 1));
      // A stroke's worth of pixels, not a stray speck, must stand out.
      int standingOut = 0;
      for (int y = iconArea.top(); y <= iconArea.bottom(); ++y) {
        for (int x = iconArea.left(); x <= iconArea.right(); ++x) {
          if (Contrast(image.pixel(x, y), background) >= 3.0) ++standingOut;
        }
      }
      QVERIFY2(standingOut >= 12, qPrintable(QString("%1: %2 pixels at 3:1 against %3")
                                                 .arg(button->objectName())
                                                 .arg(standingOut)
                                                 .arg(QColor(background).name())));
    }
    QCOMPARE(buttons, 11);
  }

 private:
  static std::vector<std::pair<QString, bool>> StyleList() {
    return {{"Fusion", false}, {"Fusion", true}, {"Adwaita", false}, {"Adwaita-Dark", true}};
  }
  static void Styles() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const auto& [style, dark] : StyleList()) {
      QTest::addRow("%s%s", qPrintable(style), dark ? " dark" : "") << style << dark;
    }
  }

  static bool Installed(const QString& style) {
    return QStyleFactory::keys().contains(style, Qt::CaseInsensitive);
  }

  // The style with its own palette, or Fusion with the dark palette; then the window.
  void UseStyle(const QString& name, bool dark) {
    QStyle* style = QStyleFactory::create(name);
    QApplication::setStyle(style);
    QApplication::setPalette(dark && name == "Fusion" ? DarkPalette() : style->standardPalette());
    window_ = std::make_unique<MainWindowHarness>();
  }

  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(PaletteContrastTest)
#include "PaletteContrastTest.moc"
