#pragma once

#include <cstddef>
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
std::string ReadingTags(int done, int total);
inline constexpr const char* kTagsRead = "Теги прочитаны.";

// Why a row's name from the template lacks something: its file has no tags.
inline constexpr const char* kNoTags = "в файле нет тегов: имя осталось прежним";
inline constexpr const char* kEmptyTemplateName = "шаблон не дал имени: имя осталось прежним";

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
inline constexpr const char* kDeviceName = "Это имя устройства: файлу его дать нельзя";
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

// The name template: the names of its fields, what a row's name misses, and why a text is not
// a template. A token is a field as the template writes it, "%artst%"; a position counts
// characters from 1.
inline constexpr const char* kFieldArtist = "Исполнитель";
inline constexpr const char* kFieldTitle = "Название";
inline constexpr const char* kFieldAlbum = "Альбом";
inline constexpr const char* kFieldAlbumArtist = "Исполнитель альбома";
inline constexpr const char* kFieldTrack = "Номер дорожки";
inline constexpr const char* kFieldDisc = "Номер диска";
inline constexpr const char* kFieldYear = "Год";
inline constexpr const char* kFieldGenre = "Жанр";
inline constexpr const char* kFieldName = "Имя файла";
inline constexpr const char* kFieldCounter = "Счётчик";
std::string MissingTag(std::string_view fieldName);
std::string UnknownTemplateField(std::string_view token);
std::string UnclosedTemplateField(std::size_t position);
std::string BadTemplateWidth(std::string_view token, std::size_t position);
std::string WidthOfTextField(std::string_view token, std::size_t position);
std::string UnclosedTemplateSection(std::size_t position);
std::string UnopenedTemplateSection(std::size_t position);

}  // namespace velmora::texts
