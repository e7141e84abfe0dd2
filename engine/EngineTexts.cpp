#include "engine/EngineTexts.h"

#include "engine/ControlEscapes.h"
#include "engine/Text.h"

namespace velmora::texts {

namespace {

// A token as a message names it, in «», read as UTF-8 with its control characters escaped.
std::string QuotedToken(std::string_view token) {
  std::string quoted = "«";
  AppendEscaped(quoted, ToUtf8(FromUtf8(token)), ControlEscapes::kName);
  return quoted + "»";
}

}  // namespace

std::string ReadingDone(int fileCount) {
  return "Чтение завершено. Найдено файлов:" + std::to_string(fileCount);
}

std::string ReadingTags(int done, int total) {
  return "Чтение тегов... " + std::to_string(done) + " из " + std::to_string(total);
}

std::string ApplyFailed(std::string_view path, int errorCode) {
  return "Произошла ошибка при обработке файла  " + ToUtf8(DecodePath(path)) +
         "\nНомер ошибки:" + std::to_string(errorCode);
}

std::string Stranded(std::string_view sourcePath, std::string_view strandedPath) {
  return "Файл " + QuotedPath(sourcePath) +
         " не удалось ни переименовать, ни вернуть под прежнее имя. Теперь он называется " +
         QuotedPath(strandedPath) + ".";
}

std::string CouldNotGoBack(std::string_view newPath, std::string_view oldPath,
                           std::string_view reason) {
  return "Файл " + QuotedPath(newPath) + " не удалось вернуть под имя " + QuotedPath(oldPath) +
         ". " + std::string(reason) + ".";
}

std::string MovesIntoFolder(std::string_view folder) {
  return "Файл будет перемещён в каталог " + QuotedPath(folder);
}

std::string NameTaken(platform::EntryKind holder, std::string_view name) {
  switch (holder) {
    case platform::EntryKind::kFile:
      return "Имя занято: файл " + QuotedPath(name) + " уже есть в каталоге";
    case platform::EntryKind::kFolder:
      return "Имя занято: папка " + QuotedPath(name) + " уже есть в каталоге";
    case platform::EntryKind::kLink:
      return "Имя занято: ссылка " + QuotedPath(name) + " уже есть в каталоге";
    case platform::EntryKind::kOther:
      break;
  }
  return "Имя занято: " + QuotedPath(name) + " уже есть в каталоге";
}

std::string TakenByEarlierFile(std::string_view name) {
  return "Это имя уже получит файл " + QuotedPath(name);
}

std::string NoSuchFolder(std::string_view folder) {
  return "Каталога " + QuotedPath(folder) + " нет";
}

std::string NoWriteAccess(std::string_view folder) {
  if (folder.empty()) return "Нет прав на запись в этот каталог";
  return "Нет прав на запись в каталог " + QuotedPath(folder);
}

std::string LeftUnder(std::string_view strandedPath) {
  return "Файл остался под именем " + QuotedPath(strandedPath);
}

std::string NameFreedSince(std::string_view name) {
  return "Имя " + QuotedPath(name) + " было занято во время переименования, теперь оно свободно";
}

std::string MissingTag(std::string_view fieldName) {
  return "нет тега «" + std::string(fieldName) + "»";
}

std::string UnknownTemplateField(std::string_view token) {
  return "Неизвестное поле " + QuotedToken(token) + " в шаблоне";
}

std::string UnclosedTemplateField(std::size_t position) {
  return "Поле в позиции " + std::to_string(position) +
         " не закрыто знаком «%»; сам знак процента пишется как «%%»";
}

std::string BadTemplateWidth(std::string_view token, std::size_t position) {
  return "Ширина в поле " + QuotedToken(token) + " в позиции " + std::to_string(position) +
         " должна быть числом от 1 до 9";
}

std::string WidthOfTextField(std::string_view token, std::size_t position) {
  return "Поле " + QuotedToken(token) + " в позиции " + std::to_string(position) +
         " не числовое: ширину можно задать только полям «%track%», «%disc%», «%year%» и «%n%»";
}

std::string UnclosedTemplateSection(std::size_t position) {
  return "Скобка «[» в позиции " + std::to_string(position) + " не закрыта";
}

std::string UnopenedTemplateSection(std::size_t position) {
  return "Перед скобкой «]» в позиции " + std::to_string(position) + " нет открывающей «[»";
}

}  // namespace velmora::texts
