#include "ui/Actions.h"

#include <QAction>
#include <QWidget>
#include <optional>

#include "ui/Icons.h"

namespace velmora {
namespace {

struct ActionDefinition {
  QAction* MainActions::*slot;
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;
  QKeySequence shortcut;
  std::optional<ProgramIcon> icon;
};

}  // namespace

MainActions CreateMainActions(QWidget& window) {
  const ActionDefinition definitions[] = {
      {&MainActions::selectDir, "SelectDir", "File", "Выбрать каталог",
       "Выбрать каталог для обработки", QKeySequence(Qt::CTRL | Qt::Key_O),
       ProgramIcon::FolderOpen},
      {&MainActions::apply, "Apply", "File", "Применить изменения",
       "Переименовать существующие файлы в соответствии с содежимым колонки "
       "\"Переименнованный файл\"",
       QKeySequence(Qt::Key_F9), ProgramIcon::Apply},
      {&MainActions::exit, "Exit", "File", "Выход", "Выход из программы",
       QKeySequence(Qt::ALT | Qt::Key_F4), ProgramIcon::Exit},
      {&MainActions::help, "Help", "Help", "Помощь", "", QKeySequence(Qt::Key_F1),
       ProgramIcon::Help},
      {&MainActions::about, "About", "Help", "О программе", "", QKeySequence(), std::nullopt},
      {&MainActions::search, "Search", "File", "", "", QKeySequence(), std::nullopt},
      {&MainActions::changeState, "ChangeState", "", "ChangeState", "", QKeySequence(),
       std::nullopt},
      {&MainActions::previewRename, "PreviewRename", "", "Просмотр перед переименованием", "",
       QKeySequence(Qt::Key_F5), ProgramIcon::Preview},
      {&MainActions::play, "Play", "Player", "Воспроизведение",
       "Включает интегрированный проигрыватель", QKeySequence(Qt::Key_F2), ProgramIcon::Play},
      {&MainActions::pause, "Pause", "Player", "Пауза", "Временная пауза при воспроизведении",
       QKeySequence(Qt::Key_F3), ProgramIcon::Pause},
      {&MainActions::stop, "Stop", "Player", "Остановить", "Остановка воспроизведения",
       QKeySequence(Qt::Key_F4), ProgramIcon::Stop},
      {&MainActions::prev, "Prev", "Player", "Назад на 5 сек.", "Перемотка назад на 5 сек.",
       QKeySequence(Qt::Key_F7), ProgramIcon::SeekBackward},
      {&MainActions::next, "Next", "Player", "Вперед на 5 сек.", "Перемотка вперед на 5 сек.",
       QKeySequence(Qt::Key_F8), ProgramIcon::SeekForward},
      {&MainActions::clear, "Clear", "", "Очистить списки", "", QKeySequence(Qt::CTRL | Qt::Key_N),
       ProgramIcon::Clear},
      {&MainActions::setFName, "SetFName", "File", "Задать новое имя",
       "Позволяет задать новое имя непосредственно перед переименованием, действует только на "
       "текущий трек.",
       QKeySequence(Qt::Key_F6), ProgramIcon::SetName},
      {&MainActions::undoRename, "UndoRename", "File", "Отменить переименование",
       "Вернуть прежние имена файлам, переименованным последней командой "
       "\"Применить изменения\"",
       QKeySequence(Qt::CTRL | Qt::Key_Z), ProgramIcon::Undo},
  };

  MainActions actions{};
  for (const ActionDefinition& definition : definitions) {
    auto* action = new QAction(QString::fromUtf8(definition.caption), &window);
    action->setObjectName(QString::fromLatin1(definition.name));
    action->setProperty("category", QString::fromLatin1(definition.category));
    const QString hint = QString::fromUtf8(definition.hint);
    action->setStatusTip(hint);
    if (!hint.isEmpty()) action->setToolTip(hint);
    action->setShortcut(definition.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (definition.icon) action->setIcon(Icon(*definition.icon));
    window.addAction(action);
    actions.*definition.slot = action;
  }
  return actions;
}

}  // namespace velmora
