#include "ui/FilesPage.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/FileGrid.h"
#include "ui/FilesPageNames.h"
#include "ui/Icons.h"

namespace velmora {
namespace {

using Names = FilesPageNames;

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

FilesPage::FilesPage(GridWays& grid, QWidget* parent)
    : QWidget(parent),
      folderEdit_(new QLineEdit(this)),
      folderButton_(new QPushButton(this)),
      grid_(new FileGrid(grid, this)),
      playerPanel_(new QLabel(this)),
      playerProgress_(new QProgressBar(this)) {
  auto* folderStrip = Strip(this);
  folderEdit_->setObjectName(Names::folderEdit);
  folderEdit_->setReadOnly(true);
  folderEdit_->setAccessibleName("Выбранный каталог");
  ShadeFolderEdit();
  folderButton_->setObjectName(Names::folderButton);
  folderButton_->setIcon(Icon(ProgramIcon::FolderOpen));
  folderButton_->setMinimumSize(kFolderButtonSize);
  auto* folderLayout = new QHBoxLayout(folderStrip);
  folderLayout->setContentsMargins(2, 1, 2, 1);
  folderLayout->setSpacing(2);
  folderLayout->addWidget(folderEdit_, 1);
  folderLayout->addWidget(folderButton_);

  grid_->setObjectName(Names::grid);
  grid_->setAccessibleName("Работа с файлами");

  auto* playerStrip = Strip(this);
  playerPanel_->setObjectName(Names::playerPanel);
  playerPanel_->setText("Чтобы воспроизвести файл, щелкните ''Воспроизведение''");
  playerPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The caption keeps its width when the shorter position text replaces it, so that the
  // progress bar stays in place.
  playerPanel_->setMinimumWidth(playerPanel_->sizeHint().width());
  playerProgress_->setObjectName(Names::playerProgress);
  playerProgress_->setAccessibleName("Ход воспроизведения");
  playerProgress_->setRange(0, 100);
  playerProgress_->setValue(0);
  playerProgress_->setTextVisible(false);
  playerProgress_->setMinimumWidth(kProgressBarWidth / 3);
  auto* playerLayout = new QHBoxLayout(playerStrip);
  playerLayout->setContentsMargins(4, 2, 2, 2);
  playerLayout->addWidget(playerPanel_);
  playerLayout->addWidget(playerProgress_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(folderStrip);
  layout->addWidget(grid_, 1);
  layout->addWidget(playerStrip);

  setTabOrder(folderEdit_, folderButton_);
  setTabOrder(folderButton_, grid_);
}

// The read-only folder field takes the window's colour for its ground, and keeps it when the
// palette changes, light or dark, so that its text stays readable.
void FilesPage::ShadeFolderEdit() {
  QPalette shaded = folderEdit_->palette();
  shaded.setColor(QPalette::Base, palette().color(QPalette::Window));
  shaded.setColor(QPalette::Text, palette().color(QPalette::WindowText));
  folderEdit_->setPalette(shaded);
}

void FilesPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ShadeFolderEdit();
}

}  // namespace velmora
