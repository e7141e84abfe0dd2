#pragma once

#include <QList>
#include <QWidget>

#include "engine/RenamingRules.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;

namespace velmora {

// The page "Установки переименования": the rule groups, each switched on by a check box.
// The page keeps no copy of the rules; rules() reads the controls as they stand.
class RenameSettingsPage : public QWidget {
  Q_OBJECT

 public:
  explicit RenameSettingsPage(QWidget* parent = nullptr);

  RenamingRules rules() const;
  // Enables each rule group exactly when its check box is ticked, without changing how
  // the group looks.
  void ChangeState();

 signals:
  // One of the six check boxes was clicked, by the mouse or the space bar.
  void checkBoxClicked();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void CreateOptionGroup(QWidget* panel);
  void CreateDeleteGroup(QWidget* panel);
  void CreateEraseGroup(QWidget* panel);
  void CreateReplaceGroup(QWidget* panel);
  void CreateAdditionGroup(QWidget* panel);
  void CreateRadioGroups(QWidget* panel);
  void CreateTemplateGroup(QWidget* panel);
  // The template's controls, which its check box enables; the box itself stays enabled.
  QList<QWidget*> templateControls() const;
  // Gives the switchable groups the same colours disabled as enabled.
  void KeepLookWhenDisabled();
  // Gives the panel the largest size of the page's font, at most its own, that shows every
  // caption whole within the designed sizes.
  void FitCaptions();

  QFrame* panel_ = nullptr;
  QCheckBox* useReplaceBox_ = nullptr;
  QCheckBox* useAdditionBox_ = nullptr;
  QCheckBox* useDeleteBox_ = nullptr;
  QCheckBox* useEraseBox_ = nullptr;
  QCheckBox* noRecursionBox_ = nullptr;
  QGroupBox* deleteGroup_ = nullptr;
  QLineEdit* deleteWhatEdit_ = nullptr;
  QGroupBox* eraseGroup_ = nullptr;
  QLineEdit* eraseFromStartEdit_ = nullptr;
  QLineEdit* eraseFromEndEdit_ = nullptr;
  QGroupBox* replaceGroup_ = nullptr;
  QLineEdit* replaceWhatEdit_ = nullptr;
  QLineEdit* replaceWithEdit_ = nullptr;
  QGroupBox* additionGroup_ = nullptr;
  QLineEdit* prefixEdit_ = nullptr;
  QLineEdit* suffixEdit_ = nullptr;
  QButtonGroup* caseButtons_ = nullptr;
  QButtonGroup* extensionButtons_ = nullptr;
  QGroupBox* templateGroup_ = nullptr;
  QCheckBox* useTemplateBox_ = nullptr;
  QLineEdit* templateEdit_ = nullptr;
  QWidget* templateFieldsButton_ = nullptr;
  QWidget* counterStart_ = nullptr;
  QWidget* counterStep_ = nullptr;
  QLineEdit* counterStartEdit_ = nullptr;
  QLineEdit* counterStepEdit_ = nullptr;
};

}  // namespace velmora
