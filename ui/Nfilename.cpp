#include "ui/Nfilename.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "engine/GridWays.h"
#include "ui/Bevel.h"
#include "ui/DialogPlacement.h"
#include "ui/Icons.h"
#include "ui/NewNameDialogNames.h"

namespace velmora {

TForm3::TForm3(const GridWays& grid, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      grid_(grid) {
  setObjectName(NewNameDialogNames::dialog);
  setWindowTitle("Имя файла");
  QFont dialogFont = font();
  dialogFont.setPixelSize(11);
  setFont(dialogFont);
  setFixedSize(315, 87);

  auto* group = new QGroupBox("Введите имя файла", this);
  group->setObjectName(NewNameDialogNames::group);
  group->setGeometry(1, 0, 313, 49);

  nameEdit_ = new QLineEdit("Artist - Name.mp3", group);
  nameEdit_->setObjectName(NewNameDialogNames::nameEdit);
  nameEdit_->setGeometry(8, 16, 297, 21);
  nameEdit_->setAccessibleName("Введите имя файла");

  auto* buttonsLine = new Bevel(Bevel::Shape::TopLine, this);
  buttonsLine->setObjectName(NewNameDialogNames::buttonsLine);
  buttonsLine->setGeometry(150, 52, 163, 6);

  auto* okButton = new QPushButton(Icon(ProgramIcon::Ok), "OK", this);
  okButton->setObjectName(NewNameDialogNames::okButton);
  okButton->setGeometry(152, 56, 75, 25);
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

  // Esc reaches QDialog::reject, the same result as this button.
  auto* cancelButton = new QPushButton(Icon(ProgramIcon::Cancel), "О&тмена", this);
  cancelButton->setObjectName(NewNameDialogNames::cancelButton);
  cancelButton->setGeometry(232, 56, 75, 25);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString TForm3::name() const { return nameEdit_->text(); }

void TForm3::showEvent(QShowEvent* event) {
  // A window restored from the task bar is no new showing: the typed text stays.
  if (event->spontaneous()) {
    return;
  }
  // Qt centres a dialog on its parent at every showing unless it counts as moved; once
  // centred, it stays where the user leaves it.
  QDialog::showEvent(event);
  if (!testAttribute(Qt::WA_Moved)) CentreOnParentWindow(*this);
  setAttribute(Qt::WA_Moved);
  FormShow();
}

// Proposes the current row's new name, or its source name when it has none, selected as
// a whole so that typing replaces it.
void TForm3::FormShow() {
  const FileTable& table = grid_.table();
  const int row = GridWays::TableRowOf(grid_.currentRow());
  const std::string_view newName = table.text(row, kNewNameColumn);
  const std::string_view proposal = newName.empty() ? table.text(row, kSourceColumn) : newName;
  nameEdit_->setText(QString::fromUtf8(proposal.data(), static_cast<qsizetype>(proposal.size())));
  nameEdit_->setFocus(Qt::OtherFocusReason);
  nameEdit_->selectAll();
}

}  // namespace velmora
