// Readability of the main window under light and dark styles: each tool-bar icon and the
// erase-count digits against what lies behind them, by the WCAG contrast ratio (at least
// 3:1 for icons, 4.5:1 for text), from grabs of the real widgets.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "tests/ui/DarkPalette.h"
#include "tests/ui/MainWindowHarness.h"
#include "ui/MainToolBar.h"
#include "ui/MainWindowNames.h"
#include "ui/RenameSettingsNames.h"

using velmora::MainWindowHarness;

namespace {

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

// The size in pixels of what `text` inks when drawn without any clip.
QSize InkSize(const QString& text, const QFont& font, qreal scale) {
  QImage image(QSize(200, 100) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(20, 50), text);
  painter.end();
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
    }
  }
  return inked.size();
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
          if (velmora::Contrast(image.pixel(x, y), background) >= 3.0) ++standingOut;
        }
      }
      QVERIFY2(standingOut >= 12, qPrintable(QString("%1: %2 pixels at 3:1 against %3")
                                                 .arg(button->objectName())
                                                 .arg(standingOut)
                                                 .arg(QColor(background).name())));
    }
    QCOMPARE(buttons, 11);
  }

  // The digits are whole, however thick the style's frame: the pixels that the text
  // changes span as much as the text inks unclipped, and they contrast with the edit's
  // background.
  void eraseCountDigitsShowWhole_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("groupEnabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("styleChangedLater");
    for (const auto& [style, dark] : StyleList()) {
      for (bool groupEnabled : {false, true}) {
        for (const char* text : {"0", "100"}) {
          QTest::addRow("%s%s, %s, %s", qPrintable(style), dark ? " dark" : "",
                        groupEnabled ? "enabled" : "disabled", text)
              << style << dark << groupEnabled << QString(text) << false;
        }
      }
    }
    for (const char* text : {"0", "100"}) {
      QTest::addRow("Adwaita-Dark set on the shown window, %s", text)
          << "Adwaita-Dark" << true << true << QString(text) << true;
    }
  }
  void eraseCountDigitsShowWhole() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(bool, groupEnabled);
    QFETCH(QString, text);
    QFETCH(bool, styleChangedLater);
    if (!Installed(style)) QSKIP("the style is not installed");
    auto showSettingsPage = [this] {
      window_->form1.findChild<QTabWidget*>(velmora::MainWindowNames::pages)->setCurrentIndex(1);
      QApplication::processEvents();
    };
    if (styleChangedLater) {
      UseStyle("Fusion", false);
      QVERIFY(QTest::qWaitForWindowExposed(&window_->form1));
      showSettingsPage();
      QApplication::setStyle(QStyleFactory::create(style));
      QApplication::setPalette(QApplication::style()->standardPalette());
    } else {
      UseStyle(style, dark);
      QVERIFY(QTest::qWaitForWindowExposed(&window_->form1));
      showSettingsPage();
    }
    window_->checkBox(velmora::RenameSettingsNames::useEraseBox).setChecked(groupEnabled);
    QLineEdit& countEdit = window_->edit(velmora::RenameSettingsNames::eraseFromStartEdit);
    QVERIFY(countEdit.isVisible());
    // Without the focus no cursor blinks into the grabs.
    countEdit.clearFocus();
    countEdit.setText(QString());
    const QImage blank = Grab(&countEdit);
    countEdit.setText(text);
    const QImage digits = Grab(&countEdit);
    QCOMPARE(digits.size(), blank.size());

    QRect drawn;
    int readable = 0;
    for (int y = 0; y < digits.height(); ++y) {
      for (int x = 0; x < digits.width(); ++x) {
        if (digits.pixel(x, y) == blank.pixel(x, y)) continue;
        drawn |= QRect(x, y, 1, 1);
        if (velmora::Contrast(digits.pixel(x, y), blank.pixel(x, y)) >= 4.5) ++readable;
      }
    }
    const QSize whole = InkSize(text, countEdit.font(), digits.devicePixelRatio());
    QVERIFY2(drawn.width() >= whole.width() - 1 && drawn.height() >= whole.height() - 1,
             qPrintable(QString("drawn %1 x %2 px of %3 x %4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(whole.width())
                            .arg(whole.height())));
    QVERIFY2(readable >= 4 * text.size(), qPrintable(QString("%1 pixels at 4.5:1").arg(readable)));
  }

  // The read-only folder field's text stands out from its ground, also when the style and
  // palette change while the window is open.
  void folderFieldStaysReadable_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("styleChangedLater");
    for (const auto& [style, dark] : StyleList()) {
      for (bool later : {false, true}) {
        QTest::addRow("%s%s%s", qPrintable(style), dark ? " dark" : "", later ? " later" : "")
            << style << dark << later;
      }
    }
  }
  void folderFieldStaysReadable() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QFETCH(bool, styleChangedLater);
    if (!Installed(style)) QSKIP("the style is not installed");
    UseStyle(styleChangedLater ? "Fusion" : style, styleChangedLater ? false : dark);
    QVERIFY(QTest::qWaitForWindowExposed(&window_->form1));
    if (styleChangedLater) {
      QApplication::setStyle(QStyleFactory::create(style));
      QApplication::setPalette(dark && style == "Fusion"
                                   ? velmora::DarkPalette()
                                   : QApplication::style()->standardPalette());
      QApplication::processEvents();
    }
    QLineEdit& folder = window_->folderEdit();
    folder.setText(QString());
    const QImage blank = Grab(&folder);
    folder.setText("/music/Альбом");
    const QImage text = Grab(&folder);
    int readable = 0;
    for (int y = 0; y < text.height(); ++y) {
      for (int x = 0; x < text.width(); ++x) {
        if (velmora::Contrast(text.pixel(x, y), blank.pixel(x, y)) >= 4.5) ++readable;
      }
    }
    QVERIFY2(readable >= 40, qPrintable(QString("%1 pixels at 4.5:1").arg(readable)));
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
    QApplication::setPalette(dark && name == "Fusion" ? velmora::DarkPalette()
                                                      : style->standardPalette());
    window_ = std::make_unique<MainWindowHarness>();
  }

  std::unique_ptr<MainWindowHarness> window_;
};

QTEST_MAIN(PaletteContrastTest)
#include "PaletteContrastTest.moc"
