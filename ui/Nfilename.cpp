#include "ui/Nfilename.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "engine/FileTable.h"
#include "ui/Bevel.h"

namespace velmora {

TForm3::TForm3(const FileTable& table, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(table) {
  setObjectName("Form3");
  setWindowTitle("Имя файла");
  QFont dialogFont = font();
  dialogFont.setPixelSize(11);
  setFont(dialogFont);
  setFixedSize(315, 87);

  auto* groupBox1 = new QGroupBox("Введите имя файла", this);
  groupBox1->setObjectName("GroupBox1");
  groupBox1->setGeometry(1, 0, 313, 49);

  edit1_ = new QLineEdit("Artist - Name.mp3", groupBox1);
  edit1_->setObjectName("Edit1");
  edit1_->setGeometry(8, 16, 297, 21);
  edit1_->setAccessibleName("Введите имя файла");

  auto* bevel1 = new Bevel(Bevel::Shape::TopLine, this);
  bevel1->setObjectName("Bevel1");
  bevel1->setGeometry(150, 52, 163, 6);

  auto* bitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
  bitBtn1->setObjectName("BitBtn1");
  bitBtn1->setGeometry(152, 56, 75, 25);
  bitBtn1->setDefault(true);
  connect(bitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // Esc reaches QDialog::reject, the same result as this button.
  auto* bitBtn2 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "О&тмена", this);
  bitBtn2->setObjectName("BitBtn2");
  bitBtn2->setGeometry(232, 56, 75, 25);
  connect(bitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

QString TForm3::name() const { return edit1_->text(); }

void TForm3::showEvent(QShowEvent* event) {
  // A window restored from the task bar is no new showing: the typed text stays.
  if (event->spontaneous()) {
    return;
  }
  // Qt centres a dialog on its parent at every showing unless it counts as moved; once
  // centred, it stays where the user leaves it.
  QDialog::showEvent(event);
  setAttribute(Qt::WA_Moved);
  FormShow();
}

// Proposes the current row's new name, or its source name when it has none, selected as
// a whole so that typing replaces it.
void TForm3::FormShow() {
  const int row = table_.currentRow();
  const Text& newName = table_.cell(kNewNameColumn, row);
  const Text& proposal = newName.empty() ? table_.cell(kSourceColumn, row) : newName;
  edit1_->setText(QString::fromStdU32String(proposal));
  edit1_->setFocus(Qt::OtherFocusReason);
  edit1_->selectAll();
}

}  // namespace velmora
