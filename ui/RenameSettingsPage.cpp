#include "ui/RenameSettingsPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/NameTemplate.h"
#include "ui/ClassicGroupBox.h"
#include "ui/RenameSettingsNames.h"
#include "ui/UpDownEdit.h"

namespace velmora {
namespace {

using Names = RenameSettingsNames;

constexpr int kGroupWidth = 185;
// Across the three columns of groups.
constexpr int kTemplateGroupWidth = 569;
constexpr int kEditHeight = 21;
constexpr int kLabelHeight = 17;
// The height a group's caption takes above its radio items.
constexpr int kCaptionHeight = 13;
// Below this the captions would no longer be readable; a caption that still does not fit
// is cut instead.
constexpr int kSmallestFittedPixelSize = 8;

QGroupBox* AddGroup(QWidget* panel, const QString& name, const QString& caption, int left, int top,
                    int height) {
  auto* group = new ClassicGroupBox(caption, panel);
  group->setObjectName(name);
  group->setGeometry(left, top, kGroupWidth, height);
  return group;
}

QCheckBox* AddCheckBox(QGroupBox* group, const QString& name, const QString& text, int top) {
  auto* checkBox = new QCheckBox(text, group);
  checkBox->setObjectName(name);
  checkBox->setGeometry(8, top, kGroupWidth - 10, kLabelHeight);
  return checkBox;
}

QLineEdit* AddEdit(QGroupBox* group, const QString& name, const QString& text,
                   const QString& accessibleName, const QRect& geometry) {
  auto* edit = new QLineEdit(text, group);
  edit->setObjectName(name);
  edit->setAccessibleName(accessibleName);
  edit->setGeometry(geometry);
  return edit;
}

// A plain-text label drawn as if enabled: the palette keeps its colours in a disabled group,
// but some styles would still etch its text.
class SteadyLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), alignment(), palette(), true, text(),
                          foregroundRole());
  }
};

// A label standing left of (or after) the edit it explains, centred on the edit's row.
void AddLabel(QGroupBox* group, const QString& text, QWidget* buddy, int left, int editTop,
              int width) {
  auto* label = new SteadyLabel(text, group);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  label->setGeometry(left, editTop + (kEditHeight - kLabelHeight) / 2, width, kLabelHeight);
}

// An erase count: an edit holding "0" with its spinner, and the label after them.
QLineEdit* AddCountEdit(QGroupBox* group, const QString& editName, const QString& upDownName,
                        const QString& label, int top) {
  constexpr int kCountEditWidth = 25;
  auto* upDownEdit = new UpDownEdit(editName, upDownName, group);
  upDownEdit->setGeometry(8, top, kCountEditWidth + UpDownEdit::upDownWidth(), kEditHeight);
  const QString accessibleName = group->title().trimmed() + QLatin1Char(' ') + label;
  upDownEdit->edit()->setText(QStringLiteral("0"));
  upDownEdit->edit()->setAccessibleName(accessibleName);
  upDownEdit->upDown()->setAccessibleName(accessibleName);
  const int labelLeft = upDownEdit->geometry().right() + 8;
  AddLabel(group, label, upDownEdit->edit(), labelLeft, top, kGroupWidth - labelLeft - 8);
  return upDownEdit->edit();
}

void MakeFlatFixedPitch(QLineEdit* edit) {
  edit->setFrame(false);
  edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

// Radio items one below the other, sharing the height left under the caption evenly.
QButtonGroup* AddRadioItems(QGroupBox* group, const QStringList& items) {
  auto* buttons = new QButtonGroup(group);
  const int count = static_cast<int>(items.size());
  const int available = group->height() - kCaptionHeight - 5;
  const int itemHeight = available / count;
  const int firstTop = kCaptionHeight + 1 + (available % count) / 2;
  for (int index = 0; index < count; ++index) {
    auto* item = new QRadioButton(items[index], group);
    item->setGeometry(8, firstTop + index * itemHeight, kGroupWidth - 10, itemHeight);
    buttons->addButton(item, index);
  }
  buttons->button(0)->setChecked(true);
  return buttons;
}

bool FitsItsWidth(const QWidget* widget) { return widget->sizeHint().width() <= widget->width(); }

bool CaptionsFit(const QWidget* panel) {
  for (const QGroupBox* group : panel->findChildren<QGroupBox*>()) {
    const int captionRight =
        ClassicGroupBox::captionLeft() + group->fontMetrics().horizontalAdvance(group->title());
    if (captionRight > group->width() - 2) return false;
  }
  const QList<QWidget*> captioned = panel->findChildren<QWidget*>();
  return std::all_of(captioned.begin(), captioned.end(), [](const QWidget* widget) {
    const bool hasCaption = qobject_cast<const QCheckBox*>(widget) ||
                            qobject_cast<const QRadioButton*>(widget) ||
                            qobject_cast<const QLabel*>(widget);
    return !hasCaption || FitsItsWidth(widget);
  });
}

}  // namespace

RenameSettingsPage::RenameSettingsPage(QWidget* parent) : QWidget(parent) {
  // A lowered outer and a raised inner bevel, one pixel each.
  panel_ = new QFrame(this);
  panel_->setObjectName(Names::panel);
  panel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  panel_->setLineWidth(1);
  panel_->setMidLineWidth(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);

  // Created in the order that Tab visits them: down the left column, then the middle one,
  // then the right one.
  CreateOptionGroup(panel_);
  CreateDeleteGroup(panel_);
  CreateEraseGroup(panel_);
  CreateReplaceGroup(panel_);
  CreateAdditionGroup(panel_);
  CreateRadioGroups(panel_);
  CreateTemplateGroup(panel_);

  for (QGroupBox* group : {deleteGroup_, additionGroup_, replaceGroup_, eraseGroup_}) {
    group->setEnabled(false);
  }
  for (QWidget* control : templateControls()) control->setEnabled(false);
  KeepLookWhenDisabled();
  FitCaptions();
}

void RenameSettingsPage::CreateOptionGroup(QWidget* panel) {
  QGroupBox* group =
      AddGroup(panel, Names::optionGroup, QStringLiteral(" Опции использования "), 8, 8, 113);
  useReplaceBox_ =
      AddCheckBox(group, Names::useReplaceBox, QStringLiteral("Использовать замену"), 16);
  useAdditionBox_ =
      AddCheckBox(group, Names::useAdditionBox, QStringLiteral("Использовать дополнение"), 32);
  useDeleteBox_ =
      AddCheckBox(group, Names::useDeleteBox, QStringLiteral("Использовать удаление"), 48);
  useEraseBox_ =
      AddCheckBox(group, Names::useEraseBox, QStringLiteral("Использовать стирание"), 64);
  noRecursionBox_ =
      AddCheckBox(group, Names::noRecursionBox, QStringLiteral("Запретить рекурсию в замене"), 88);
  // clicked, unlike toggled, comes from the user alone: a programmatic setChecked is silent.
  for (QCheckBox* checkBox :
       {useReplaceBox_, useAdditionBox_, useDeleteBox_, useEraseBox_, noRecursionBox_}) {
    connect(checkBox, &QCheckBox::clicked, this, &RenameSettingsPage::checkBoxClicked);
  }
}

void RenameSettingsPage::CreateDeleteGroup(QWidget* panel) {
  deleteGroup_ = AddGroup(panel, Names::deleteGroup, QStringLiteral(" Удалить символ (подстроку) "),
                          8, 128, 49);
  deleteWhatEdit_ = AddEdit(deleteGroup_, Names::deleteWhatEdit, QString(),
                            QStringLiteral("Удалить символ (подстроку)"),
                            QRect(8, 18, kGroupWidth - 16, kEditHeight));
}

void RenameSettingsPage::CreateEraseGroup(QWidget* panel) {
  eraseGroup_ =
      AddGroup(panel, Names::eraseGroup, QStringLiteral(" Стереть символов "), 200, 8, 68);
  eraseFromStartEdit_ = AddCountEdit(eraseGroup_, Names::eraseFromStartEdit,
                                     Names::eraseFromStartUpDown, QStringLiteral("с начала"), 16);
  eraseFromEndEdit_ = AddCountEdit(eraseGroup_, Names::eraseFromEndEdit, Names::eraseFromEndUpDown,
                                   QStringLiteral("с конца"), 40);
}

void RenameSettingsPage::CreateReplaceGroup(QWidget* panel) {
  replaceGroup_ = AddGroup(panel, Names::replaceGroup, QStringLiteral("Замена"), 200, 80, 65);
  constexpr int kEditLeft = 40;
  const int editWidth = kGroupWidth - kEditLeft - 8;
  replaceWhatEdit_ =
      AddEdit(replaceGroup_, Names::replaceWhatEdit, QStringLiteral("_"),
              QStringLiteral("Замена: что"), QRect(kEditLeft, 14, editWidth, kEditHeight));
  replaceWithEdit_ =
      AddEdit(replaceGroup_, Names::replaceWithEdit, QStringLiteral("+"),
              QStringLiteral("Замена: чем"), QRect(kEditLeft, 38, editWidth, kEditHeight));
  MakeFlatFixedPitch(replaceWhatEdit_);
  MakeFlatFixedPitch(replaceWithEdit_);
  AddLabel(replaceGroup_, QStringLiteral("Что"), replaceWhatEdit_, 8, 14, kEditLeft - 12);
  AddLabel(replaceGroup_, QStringLiteral("Чем"), replaceWithEdit_, 8, 38, kEditLeft - 12);
}

void RenameSettingsPage::CreateAdditionGroup(QWidget* panel) {
  additionGroup_ =
      AddGroup(panel, Names::additionGroup, QStringLiteral("Дополнение"), 200, 151, 68);
  constexpr int kEditLeft = 64;
  const int editWidth = kGroupWidth - kEditLeft - 8;
  prefixEdit_ =
      AddEdit(additionGroup_, Names::prefixEdit, QString(), QStringLiteral("Дополнение с начала"),
              QRect(kEditLeft, 16, editWidth, kEditHeight));
  suffixEdit_ =
      AddEdit(additionGroup_, Names::suffixEdit, QString(), QStringLiteral("Дополнение с конца"),
              QRect(kEditLeft, 40, editWidth, kEditHeight));
  prefixEdit_->setFrame(false);
  suffixEdit_->setFrame(false);
  AddLabel(additionGroup_, QStringLiteral("С начала"), prefixEdit_, 8, 16, kEditLeft - 12);
  AddLabel(additionGroup_, QStringLiteral("С конца"), suffixEdit_, 8, 40, kEditLeft - 12);
}

void RenameSettingsPage::CreateRadioGroups(QWidget* panel) {
  QGroupBox* caseGroup =
      AddGroup(panel, Names::caseGroup, QStringLiteral(" Преобразование регистра "), 392, 8, 120);
  caseButtons_ = AddRadioItems(
      caseGroup, {QStringLiteral("Не делать"), QStringLiteral("ВЕРХНИЙ РЕГИСТР"),
                  QStringLiteral("нижний регистр"), QStringLiteral("Как у предложения"),
                  QStringLiteral("С Заглавными Буквами")});
  QGroupBox* extensionGroup =
      AddGroup(panel, Names::extensionGroup, QStringLiteral(" Расширение файла "), 392, 132, 95);
  extensionButtons_ =
      AddRadioItems(extensionGroup, {QStringLiteral("Не менять"), QStringLiteral("MP3"),
                                     QStringLiteral("Mp3"), QStringLiteral("mp3")});
}

// Below the other groups, across the page: a template needs the room of a name.
void RenameSettingsPage::CreateTemplateGroup(QWidget* panel) {
  templateGroup_ =
      AddGroup(panel, Names::templateGroup, QStringLiteral(" Шаблон имени "), 8, 234, 66);
  QGroupBox* group = templateGroup_;
  group->resize(kTemplateGroupWidth, group->height());
  useTemplateBox_ =
      AddCheckBox(group, Names::useTemplateBox, QStringLiteral("Использовать шаблон"), 18);
  connect(useTemplateBox_, &QCheckBox::clicked, this, &RenameSettingsPage::checkBoxClicked);

  // Created in the order Tab visits them: the first row, then the template and its menu.
  constexpr int kCountEditWidth = 35;
  const auto addCounter = [group](const QString& editName, const QString& upDownName,
                                  const QString& label, int labelLeft, int labelWidth,
                                  QLineEdit*& edit) {
    auto* upDownEdit = new UpDownEdit(editName, upDownName, group);
    const int left = labelLeft + labelWidth + 4;
    upDownEdit->setGeometry(left, 16, kCountEditWidth + UpDownEdit::upDownWidth(), kEditHeight);
    upDownEdit->edit()->setText(QStringLiteral("1"));
    const QString accessibleName = QStringLiteral("Счётчик: ") + label;
    upDownEdit->edit()->setAccessibleName(accessibleName);
    upDownEdit->upDown()->setAccessibleName(accessibleName);
    AddLabel(group, label, upDownEdit->edit(), labelLeft, 16, labelWidth);
    edit = upDownEdit->edit();
    return upDownEdit;
  };
  counterStart_ = addCounter(Names::counterStartEdit, Names::counterStartUpDown,
                             QStringLiteral("Счётчик с"), 200, 70, counterStartEdit_);
  counterStep_ = addCounter(Names::counterStepEdit, Names::counterStepUpDown, QStringLiteral("шаг"),
                            340, 30, counterStepEdit_);

  constexpr int kRowTop = 40;
  constexpr int kButtonWidth = 110;
  const int editWidth = kTemplateGroupWidth - 16 - kButtonWidth - 6;
  templateEdit_ =
      AddEdit(group, Names::templateEdit, QString::fromStdU32String(RenamingRules{}.nameTemplate),
              QStringLiteral("Шаблон имени"), QRect(8, kRowTop, editWidth, kEditHeight));
  auto* fieldsButton = new QToolButton(group);
  fieldsButton->setObjectName(Names::templateFieldsButton);
  fieldsButton->setText(QStringLiteral("Вставить поле"));
  fieldsButton->setPopupMode(QToolButton::InstantPopup);
  fieldsButton->setGeometry(8 + editWidth + 6, kRowTop, kButtonWidth, kEditHeight);
  auto* fields = new QMenu(fieldsButton);
  for (const TemplateFieldName& field : TemplateFieldNames()) {
    const QString token = QString::fromUtf8(field.token.data(), field.token.size());
    const QString name = QString::fromUtf8(field.name.data(), field.name.size());
    connect(fields->addAction(name + QStringLiteral("\t") + token), &QAction::triggered, this,
            [this, token] {
              templateEdit_->insert(token);
              templateEdit_->setFocus(Qt::OtherFocusReason);
            });
  }
  fieldsButton->setMenu(fields);
  templateFieldsButton_ = fieldsButton;
}

QList<QWidget*> RenameSettingsPage::templateControls() const {
  QList<QWidget*> controls = {templateEdit_, templateFieldsButton_, counterStart_, counterStep_};
  for (QLabel* label : templateGroup_->findChildren<QLabel*>()) {
    controls.push_back(label);
  }
  return controls;
}

RenamingRules RenameSettingsPage::rules() const {
  RenamingRules rules;
  rules.useReplace = useReplaceBox_->isChecked();
  rules.replaceWhat = replaceWhatEdit_->text().toStdU32String();
  rules.replaceWith = replaceWithEdit_->text().toStdU32String();
  rules.noRecursion = noRecursionBox_->isChecked();
  rules.useAddition = useAdditionBox_->isChecked();
  rules.prefix = prefixEdit_->text().toStdU32String();
  rules.suffix = suffixEdit_->text().toStdU32String();
  rules.useErase = useEraseBox_->isChecked();
  rules.eraseFromStart = eraseFromStartEdit_->text().toStdU32String();
  rules.eraseFromEnd = eraseFromEndEdit_->text().toStdU32String();
  rules.useDelete = useDeleteBox_->isChecked();
  rules.deleteWhat = deleteWhatEdit_->text().toStdU32String();
  rules.caseMode = CaseModeFromIndex(caseButtons_->checkedId());
  rules.extensionMode = ExtensionModeFromIndex(extensionButtons_->checkedId());
  rules.useTemplate = useTemplateBox_->isChecked();
  rules.nameTemplate = templateEdit_->text().toStdU32String();
  rules.counterStart = counterStartEdit_->text().toStdU32String();
  rules.counterStep = counterStepEdit_->text().toStdU32String();
  return rules;
}

void RenameSettingsPage::ChangeState() {
  replaceGroup_->setEnabled(useReplaceBox_->isChecked());
  additionGroup_->setEnabled(useAdditionBox_->isChecked());
  deleteGroup_->setEnabled(useDeleteBox_->isChecked());
  eraseGroup_->setEnabled(useEraseBox_->isChecked());
  for (QWidget* control : templateControls()) control->setEnabled(useTemplateBox_->isChecked());
}

void RenameSettingsPage::KeepLookWhenDisabled() {
  QPalette steady = palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    if (colorRole == QPalette::NoRole) continue;
    steady.setBrush(QPalette::Disabled, colorRole, steady.brush(QPalette::Active, colorRole));
  }
  // Only the Disabled colours become the groups' own; the others keep following the page.
  for (QGroupBox* group :
       {deleteGroup_, additionGroup_, replaceGroup_, eraseGroup_, templateGroup_}) {
    group->setPalette(steady);
  }
}

void RenameSettingsPage::FitCaptions() {
  QFont fitted = font();
  for (int pixelSize = QFontInfo(fitted).pixelSize(); pixelSize >= kSmallestFittedPixelSize;
       --pixelSize) {
    fitted.setPixelSize(pixelSize);
    panel_->setFont(fitted);
    if (CaptionsFit(panel_)) return;
  }
}

void RenameSettingsPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) KeepLookWhenDisabled();
  if (event->type() == QEvent::FontChange) FitCaptions();
}

}  // namespace velmora
