#pragma once

namespace velmora {

// The object names of the rename settings page's controls, by role, as the designer named
// them: the names that automation and the tests find the controls by.
struct RenameSettingsNames {
  static constexpr const char* panel = "Panel2";
  static constexpr const char* optionGroup = "GroupBox4";
  static constexpr const char* useReplaceBox = "CheckBox1";
  static constexpr const char* useAdditionBox = "CheckBox2";
  static constexpr const char* useDeleteBox = "CheckBox3";
  static constexpr const char* useEraseBox = "CheckBox4";
  static constexpr const char* noRecursionBox = "CheckBox5";
  static constexpr const char* deleteGroup = "GroupBox1";
  static constexpr const char* deleteWhatEdit = "Edit2";
  static constexpr const char* eraseGroup = "GroupBox5";
  static constexpr const char* eraseFromStartEdit = "Edit6";
  static constexpr const char* eraseFromStartUpDown = "UpDown2";
  static constexpr const char* eraseFromEndEdit = "Edit7";
  static constexpr const char* eraseFromEndUpDown = "UpDown3";
  static constexpr const char* replaceGroup = "GroupBox3";
  static constexpr const char* replaceWhatEdit = "Edit5";
  static constexpr const char* replaceWithEdit = "Edit8";
  static constexpr const char* additionGroup = "GroupBox2";
  static constexpr const char* prefixEdit = "Edit3";
  static constexpr const char* suffixEdit = "Edit4";
  static constexpr const char* caseGroup = "RadioGroup1";
  static constexpr const char* extensionGroup = "RadioGroup2";
  static constexpr const char* templateGroup = "TemplateGroup";
  static constexpr const char* useTemplateBox = "UseTemplateBox";
  static constexpr const char* templateEdit = "TemplateEdit";
  static constexpr const char* templateFieldsButton = "TemplateFieldsButton";
  static constexpr const char* counterStartEdit = "CounterStartEdit";
  static constexpr const char* counterStartUpDown = "CounterStartUpDown";
  static constexpr const char* counterStepEdit = "CounterStepEdit";
  static constexpr const char* counterStepUpDown = "CounterStepUpDown";
};

}  // namespace velmora
