#include "ui/FilesPage.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/FileGrid.h"

namespace velmora {
namespace {

constexpr int kStripHeight = 25;
constexpr QSize kFolderButtonSize(116, 21);
constexpr int kProgressBarWidth = 300;

QFrame* Strip(QWidget* parent) {
  auto* strip = new QFrame(parent);
  strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  strip->setMinimumHeight(kStripHeight);
  strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return strip;
}

}  // namespace

FilesPage::FilesPage(FileTable& table, QWidget* parent)
    : QWidget(parent),
      edit1_(new QLineEdit(this)),
      speedButton1_(new QPushButton(this)),
      stringGrid1_(new FileGrid(table, this)),
      panel1_(new QLabel(this)),
      progressBar1_(new QProgressBar(this)) {
  auto* folderStrip = Strip(this);
  edit1_->setObjectName("Edit1");
  edit1_->setReadOnly(true);
  edit1_->setAccessibleName("Выбранный каталог");
  QPalette grey = edit1_->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Window));
  edit1_->setPalette(grey);
  speedButton1_->setObjectName("SpeedButton1");
  speedButton1_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  speedButton1_->setMinimumSize(kFolderButtonSize);
  auto* folderLayout = new QHBoxLayout(folderStrip);
  folderLayout->setContentsMargins(2, 1, 2, 1);
  folderLayout->setSpacing(2);
  folderLayout->addWidget(edit1_, 1);
  folderLayout->addWidget(speedButton1_);

  stringGrid1_->setObjectName("StringGrid1");
  stringGrid1_->setAccessibleName("Работа с файлами");

  auto* playerStrip = Strip(this);
  panel1_->setObjectName("Panel1");
  panel1_->setText("Чтобы воспроизвести файл, щелкните ''Воспроизведение''");
  panel1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The caption keeps its width when the shorter position text replaces it, so that the
  // progress bar stays in place.
  panel1_->setMinimumWidth(panel1_->sizeHint().width());
  progressBar1_->setObjectName("ProgressBar1");
  progressBar1_->setAccessibleName("Ход воспроизведения");
  progressBar1_->setRange(0, 100);
  progressBar1_->setValue(0);
  progressBar1_->setTextVisible(false);
  progressBar1_->setMinimumWidth(kProgressBarWidth / 3);
  auto* playerLayout = new QHBoxLayout(playerStrip);
  playerLayout->setContentsMargins(4, 2, 2, 2);
  playerLayout->addWidget(panel1_);
  playerLayout->addWidget(progressBar1_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(folderStrip);
  layout->addWidget(stringGrid1_, 1);
  layout->addWidget(playerStrip);

  setTabOrder(edit1_, speedButton1_);
  setTabOrder(speedButton1_, stringGrid1_);
}

}  // namespace velmora
