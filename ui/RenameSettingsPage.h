#pragma once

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
  // One of the five check boxes was clicked, by the mouse or the space bar.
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
  // Gives the switchable groups the same colours disabled as enabled.
  void KeepLookWhenDisabled();
  // Gives the panel the largest size of the page's font, at most its own, that shows every
  // caption whole within the designed sizes.
  void FitCaptions();

  QFrame* panel_ = nullptr;
  QCheckBox* checkBox1_ = nullptr;
  QCheckBox* checkBox2_ = nullptr;
  QCheckBox* checkBox3_ = nullptr;
  QCheckBox* checkBox4_ = nullptr;
  QCheckBox* checkBox5_ = nullptr;
  QGroupBox* groupBox1_ = nullptr;
  QGroupBox* groupBox2_ = nullptr;
  QGroupBox* groupBox3_ = nullptr;
  QGroupBox* groupBox5_ = nullptr;
  QLineEdit* edit2_ = nullptr;
  QLineEdit* edit3_ = nullptr;
  QLineEdit* edit4_ = nullptr;
  QLineEdit* edit5_ = nullptr;
  QLineEdit* edit6_ = nullptr;
  QLineEdit* edit7_ = nullptr;
  QLineEdit* edit8_ = nullptr;
  QButtonGroup* radioGroup1_ = nullptr;
  QButtonGroup* radioGroup2_ = nullptr;
};

}  // namespace velmora
