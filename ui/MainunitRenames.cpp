// The main window's rename commands: the preview with its marks, the new name by hand,
// applying and taking an apply back.
#include <QDialog>
#include <QScopeGuard>
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ApplyJob.h"
#include "engine/ApplyOutlook.h"
#include "engine/EngineTexts.h"
#include "engine/FileTable.h"
#include "engine/GridWays.h"
#include "engine/PreviewRename.h"
#include "engine/Rescan.h"
#include "engine/TemplateStep.h"
#include "engine/Undo.h"
#include "ui/Mainunit.h"
#include "ui/Nfilename.h"
#include "ui/Prompts.h"
#include "ui/RenameSettingsPage.h"
#include "ui/RowMarks.h"
#include "ui/TagReading.h"

namespace velmora {
namespace {

// Rows with the same reason share one string: a rule often gives thousands of rows the same.
QString SharedReason(std::unordered_map<std::string, QString>& reasons, std::string reason) {
  const auto known = reasons.find(reason);
  if (known != reasons.end()) return known->second;
  QString text = QString::fromStdString(reason);
  reasons.emplace(std::move(reason), text);
  return text;
}

}  // namespace

// With a template that names tags, the tags are read first, once for each scan, while the
// window goes on; the preview follows when they are there.
void TForm1::PreviewRename() {
  const RenamingRules rules = settingsPage_->rules();
  if (rules.useTemplate && !table_.tagsRead() && TemplateStep(rules).usesTags()) {
    ReadTagsThenPreview();
    return;
  }
  templateNotes_.clear();
  const auto mark = qScopeGuard([this] { MarkOutlook(); });
  templateNotes_ = velmora::PreviewRename(table_, rules, *this);
}

void TForm1::ReadTagsThenPreview() {
  if (tagReading_->running()) return;
  std::vector<std::string> paths = table_.ListedRowPaths();
  Status(texts::ReadingTags(0, static_cast<int>(paths.size())));
  tagReading_->Start(
      std::move(paths), [this](int done, int total) { Status(texts::ReadingTags(done, total)); },
      [this](std::vector<TagFields> tags) {
        table_.setTags(std::move(tags));
        Status(texts::kTagsRead);
        Run([this] { PreviewRename(); });
      },
      [this](const std::string& reason) { ErrorBox(reason); });
}

void TForm1::StopTagReading() {
  tagReading_->Stop();
  templateNotes_.clear();
  rowMarks_->Clear();
}

void TForm1::MarkOutlook() {
  const std::vector<RowOutlook> outlooks = PredictApply(table_);
  std::vector<RowMarks::Mark> marks(outlooks.size());
  std::unordered_map<std::string, QString> reasons;
  for (std::size_t k = 0; k < outlooks.size(); ++k) {
    const Outlook outlook = outlooks[k].outlook;
    if (!Refused(outlook) && outlook != Outlook::kMovedToFolder) continue;
    marks[k] = {Refused(outlook) ? RowMarks::Kind::kWarning : RowMarks::Kind::kMove,
                SharedReason(reasons, OutlookReason(outlooks[k]))};
  }
  // A name that lacks a tag is a warning of its own; the outlook's reason comes first.
  for (const TemplateNote& note : templateNotes_) {
    const auto row = static_cast<std::size_t>(note.row);
    if (row >= marks.size()) continue;
    RowMarks::Mark& mark = marks[row];
    const QString reason = SharedReason(reasons, note.reason);
    mark.reason = mark.reason.isEmpty() ? reason : mark.reason + u'\n' + reason;
    if (mark.kind == RowMarks::Kind::kNone) mark.kind = RowMarks::Kind::kWarning;
  }
  rowMarks_->Set(std::move(marks));
}

// After the rescan, the files that kept their names are marked with the reason until the next
// clear, scan or preview.
void TForm1::Apply() {
  const auto updateUndo = qScopeGuard([this] { EnableUndo(); });
  UndoRecord record(table_.folderPrefix());
  StopTagReading();
  const AppliedOutcome outcome = RunApply(ListedFolder(), table_, *this, &record);
  const std::vector<RowRename>& rows = outcome.report.rows;
  undoRecord_.reset();
  if (std::any_of(rows.begin(), rows.end(), [](const RowRename& row) { return row.renamed; })) {
    undoRecord_ = std::move(record);
  }
  if (outcome.refused.empty()) return;
  std::unordered_map<std::string_view, int> rowOfPath;
  for (int row = 0; row < table_.listedCount(); ++row)
    rowOfPath.emplace(table_.listedPath(row), row);
  std::vector<RowMarks::Mark> marks(static_cast<std::size_t>(table_.listedCount()));
  std::unordered_map<std::string, QString> reasons;
  for (const RefusedFile& file : outcome.refused) {
    const auto row = rowOfPath.find(file.sourcePath);
    if (row == rowOfPath.end()) continue;
    marks[static_cast<std::size_t>(row->second)] = {RowMarks::Kind::kWarning,
                                                    SharedReason(reasons, file.reason)};
  }
  rowMarks_->Set(std::move(marks));
}

// What could not go back stays in the record, so that another undo retries it once the
// obstacle is gone.
void TForm1::UndoRename() {
  if (!undoRecord_) return;
  const auto updateUndo = qScopeGuard([this] { EnableUndo(); });
  const std::vector<UndoFailure> failures = undoRecord_->TakeBack(*this);
  const std::string folderPrefix = undoRecord_->folderPrefix();
  if (undoRecord_->empty()) undoRecord_.reset();
  StopTagReading();
  Rescan(ListedFolder(), table_, *this);
  if (!failures.empty()) WarningBox(UndoFailuresText(folderPrefix, failures));
}

void TForm1::EnableUndo() { actions_.undoRename->setEnabled(undoRecord_.has_value()); }

void TForm1::SetFName() {
  const int row = GridWays::TableRowOf(grid_.currentRow());
  if (!newName_ || row < 0) return;
  if (prompts_.RunModal(*newName_) != QDialog::Accepted) return;
  table_.setText(row, kNewNameColumn, newName_->name().toStdString());
  MarkOutlook();
}

}  // namespace velmora
