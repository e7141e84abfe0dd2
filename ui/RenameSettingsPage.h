#pragma once

#include <QWidget>

#include "engine/RenamingRules.h"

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
};

}  // namespace velmora
