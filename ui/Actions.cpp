#include "ui/Actions.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace velmora {
namespace {

struct ActionDefinition {
  QAction* MainActions::*slot;
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;
  QKeySequence shortcut;
  const char* themeIcon;
  QStyle::StandardPixmap fallbackIcon;
};

constexpr auto kNoIcon = QStyle::SP_CustomBase;

QIcon ThemeIcon(const char* themeName, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(QString::fromLatin1(themeName),
                          QApplication::style()->standardIcon(fallback));
}

}  // namespace

MainActions CreateMainActions(QWidget& window) {
  const ActionDefinition definitions[] = {
      {&MainActions::selectDir, "SelectDir", "File", "Выбрать каталог",
       "Выбрать каталог для обработки", QKeySequence(Qt::CTRL | Qt::Key_O), "folder-open",
       QStyle::SP_DirOpenIcon},
      {&MainActions::apply, "Apply", "File", "Применить изменения",
       "Переименовать существующие файлы в соответствии с содежимым колонки "
       "\"Переименнованный файл\"",
       QKeySequence(Qt::Key_F9), "document-save", QStyle::SP_DialogApplyButton},
      {&MainActions::exit, "Exit", "File", "Выход", "Выход из программы",
       QKeySequence(Qt::ALT | Qt::Key_F4), "application-exit", QStyle::SP_DialogCloseButton},
      {&MainActions::help, "Help", "Help", "Помощь", "", QKeySequence(Qt::Key_F1), "help-contents",
       QStyle::SP_MessageBoxQuestion},
      {&MainActions::about, "About", "Help", "О программе", "", QKeySequence(), nullptr, kNoIcon},
      {&MainActions::search, "Search", "File", "", "", QKeySequence(), nullptr, kNoIcon},
      {&MainActions::changeState, "ChangeState", "", "ChangeState", "", QKeySequence(), nullptr,
       kNoIcon},
      {&MainActions::previewRename, "PreviewRename", "", "Просмотр перед переименованием", "",
       QKeySequence(Qt::Key_F5), "document-print-preview", QStyle::SP_FileDialogContentsView},
      {&MainActions::play, "Play", "Player", "Воспроизведение",
       "Включает интегрированный проигрыватель", QKeySequence(Qt::Key_F2), "media-playback-start",
       QStyle::SP_MediaPlay},
      {&MainActions::pause, "Pause", "Player", "Пауза", "Временная пауза при воспроизведении",
       QKeySequence(Qt::Key_F3), "media-playback-pause", QStyle::SP_MediaPause},
      {&MainActions::stop, "Stop", "Player", "Остановить", "Остановка воспроизведения",
       QKeySequence(Qt::Key_F4), "media-playback-stop", QStyle::SP_MediaStop},
      {&MainActions::prev, "Prev", "Player", "Назад на 5 сек.", "Перемотка назад на 5 сек.",
       QKeySequence(Qt::Key_F7), "media-seek-backward", QStyle::SP_MediaSeekBackward},
      {&MainActions::next, "Next", "Player", "Вперед на 5 сек.", "Перемотка вперед на 5 сек.",
       QKeySequence(Qt::Key_F8), "media-seek-forward", QStyle::SP_MediaSeekForward},
      {&MainActions::clear, "Clear", "", "Очистить списки", "", QKeySequence(Qt::CTRL | Qt::Key_N),
       "edit-clear", QStyle::SP_DialogResetButton},
      {&MainActions::setFName, "SetFName", "File", "Задать новое имя",
       "Позволяет задать новое имя непосредственно перед переименованием, действует только на "
       "текущий трек.",
       QKeySequence(Qt::Key_F6), "document-edit", QStyle::SP_FileDialogDetailedView},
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
    if (definition.themeIcon)
      action->setIcon(ThemeIcon(definition.themeIcon, definition.fallbackIcon));
    window.addAction(action);
    actions.*definition.slot = action;
  }
  return actions;
}

}  // namespace velmora
