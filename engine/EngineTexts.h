#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystemQueries.h"

// The Russian texts of the engine, in one place: the status texts, the warning boxes and the
// reasons why a file is not renamed as asked or cannot go back. Paths and names are given as
// their bytes and named as QuotedPath names them.
namespace velmora::texts {

// The status line.
inline constexpr const char* kClearing = "Очистка списка...";
inline constexpr const char* kCleared = "Список очищен.";
inline constexpr const char* kReading = "Читаю директорию... Пожалуйста подождите.";
std::string ReadingDone(int fileCount);
inline constexpr const char* kReadingFailed = "Произошла ошибка при поиске файлов для обработки";
inline constexpr const char* kPreviewing =
    "Предварительный просмотр переименованных файлов. Обработка...";
inline constexpr const char* kPreviewDone = "Обработка завершена";
inline constexpr const char* kRenaming = "Переименование... Пожалуйста подождите.";
inline constexpr const char* kUndoing = "Отмена переименования... Пожалуйста подождите.";

// What the user is told when memory ran out during a command.
inline constexpr const char* kOutOfMemory = "Недостаточно памяти для обработки";

// The warning boxes of applying and of undoing.
std::string ApplyFailed(std::string_view path, int errorCode);
std::string Stranded(std::string_view sourcePath, std::string_view strandedPath);
std::string CouldNotGoBack(std::string_view newPath, std::string_view oldPath,
                           std::string_view reason);

// Why a file is not renamed as asked, or where it goes.
std::string MovesIntoFolder(std::string_view folder);
std::string NameTaken(platform::EntryKind holder, std::string_view name);
std::string TakenByEarlierFile(std::string_view name);
inline constexpr const char* kNameTooLong = "Имя длиннее 255 байт: файловая система его не примет";
inline constexpr const char* kInvalidName = "Такое имя файлу дать нельзя";
std::string NoSuchFolder(std::string_view folder);
// `folder` empty for the scanned folder itself.
std::string NoWriteAccess(std::string_view folder);
inline constexpr const char* kNoFile = "В этой строке нет файла";
std::string LeftUnder(std::string_view strandedPath);
std::string NameFreedSince(std::string_view name);

// Why a file cannot go back.
inline constexpr const char* kLeadsOutOfFolder = "Новое имя ведёт за пределы каталога";
inline constexpr const char* kAnotherFileThere = "Под этим именем теперь другой файл, он остаётся";
inline constexpr const char* kFileGone = "Файла под этим именем больше нет";

}  // namespace velmora::texts
