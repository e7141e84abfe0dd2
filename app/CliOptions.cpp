#include "app/CliOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Text.h"

namespace velmora {
namespace {

constexpr std::string_view kProgramName = "velmora-cli";

constexpr std::array<std::string_view, 5> kCaseModeNames = {"none", "upper", "lower", "sentence",
                                                            "title"};
constexpr std::array<std::string_view, 4> kExtensionModeNames = {"keep", "MP3", "Mp3", "mp3"};

// A mode is given by its name or by its index, both exactly as listed in the help.
template <std::size_t N>
std::optional<int> ModeIndex(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (text == names[i] || text == std::to_string(i)) return static_cast<int>(i);
  }
  return std::nullopt;
}

template <std::size_t N>
std::string ModeList(const std::array<std::string_view, N>& names) {
  std::string list;
  for (std::string_view name : names) {
    list += name;
    list += " | ";
  }
  return list + "0 to " + std::to_string(N - 1);
}

template <std::size_t N>
std::function<std::string(const std::string&)> ModeCheck(
    const std::array<std::string_view, N>& names) {
  return [&names](const std::string& text) {
    if (ModeIndex(names, text)) return std::string();
    return "'" + text + "' is not one of " + ModeList(names);
  };
}

class CliFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override {
    const std::string name(kProgramName);
    return "Usage: " + name + " [OPTION]... [FOLDER]\n  or:  " + name + " --undo FILE [FOLDER]\n";
  }
  // The value an option takes, without the options it needs or excludes: its description
  // says them.
  std::string make_option_opts(const CLI::Option* option) const override {
    if (option->get_type_size() == 0 || option->get_type_name().empty()) return "";
    return " " + option->get_type_name();
  }
};

// The texts of the options as given, before they become rules.
struct RawOptions {
  // A pair, not an optional one: CLI11 reads an optional whose first text is empty as
  // not given, which would drop "--replace '' WITH".
  std::pair<std::string, std::string> replace;
  const CLI::Option* replaceOption = nullptr;
  bool noRecursion = false;
  std::optional<std::string> prefix;
  std::optional<std::string> suffix;
  std::optional<std::string> eraseFromStart;
  std::optional<std::string> eraseFromEnd;
  std::optional<std::string> deleteWhat;
  std::optional<std::string> caseMode;
  std::optional<std::string> extensionMode;
  std::optional<std::string> nameTemplate;
  std::optional<std::string> counterStart;
  std::optional<std::string> counterStep;
  bool tags = false;
  bool apply = false;
  bool check = false;
  std::optional<std::string> journal;
  std::optional<std::string> undo;
  std::optional<std::string> folder;
};

// A file name option's value names a file only when it is not empty.
std::string NotEmpty(const std::string& text) {
  return text.empty() ? "an empty text names no file" : "";
}

void DefineOptions(CLI::App& app, RawOptions& raw) {
  app.formatter(std::make_shared<CliFormatter>());
  // CLI11 reads "/NAME" as the option --NAME on Windows: there a folder "/music" or "/apply"
  // would be refused or taken for an option. Only "--NAME" and "-h" are options anywhere.
  app.allow_windows_style_options(false);
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("--version", std::string(kProgramName) + " " + VELMORA_VERSION,
                       "Print the version and exit");
  raw.replaceOption =
      app.add_option("--replace", raw.replace, "Replace WHAT by WITH (every occurrence)")
          ->type_name("WHAT WITH");
  app.add_flag("--no-recursion", raw.noRecursion, "Replace the first occurrence only")
      ->disable_flag_override();
  app.add_option("--prefix", raw.prefix, "Put TEXT before the name")->type_name("TEXT");
  app.add_option("--suffix", raw.suffix, "Put TEXT before the last \".\"")->type_name("TEXT");
  app.add_option("--erase-start", raw.eraseFromStart, "Erase COUNT characters at the start")
      ->type_name("COUNT");
  app.add_option("--erase-end", raw.eraseFromEnd,
                 "Erase COUNT characters before the last four (the extension)")
      ->type_name("COUNT");
  app.add_option("--delete", raw.deleteWhat, "Delete every occurrence of TEXT")->type_name("TEXT");
  app.add_option("--case", raw.caseMode, "Letter case: " + ModeList(kCaseModeNames))
      ->type_name("MODE")
      ->check(ModeCheck(kCaseModeNames));
  app.add_option("--ext", raw.extensionMode, "Extension: " + ModeList(kExtensionModeNames))
      ->type_name("MODE")
      ->check(ModeCheck(kExtensionModeNames));
  CLI::Option* nameTemplate =
      app.add_option("--template", raw.nameTemplate,
                     "Build the name from TEXT before the other rules, such as\n"
                     "\"%track:2% - %artist% - %title%\" (see below)")
          ->type_name("TEXT");
  app.add_option("--counter-start", raw.counterStart, "The first value of %n% (default 1)")
      ->type_name("N")
      ->needs(nameTemplate);
  app.add_option("--counter-step", raw.counterStep,
                 "What %n% grows by from file to file (default 1)")
      ->type_name("N")
      ->needs(nameTemplate);
  CLI::Option* apply =
      app.add_flag("--apply", raw.apply, "Rename the files (without it nothing on disk changes)")
          ->disable_flag_override();
  CLI::Option* check =
      app.add_flag("--check", raw.check, "Tell what --apply would do, renaming nothing")
          ->disable_flag_override()
          ->excludes(apply);
  app.add_flag("--tags", raw.tags, "List the tags of each file instead, renaming nothing")
      ->disable_flag_override()
      ->excludes(apply)
      ->excludes(check);
  CLI::Option* journal =
      app.add_option(
             "--journal", raw.journal,
             "With --apply, write each rename to the new FILE before it is made, for --undo")
          ->type_name("FILE")
          ->check(NotEmpty)
          ->needs(apply);
  CLI::Option* undo =
      app.add_option("--undo", raw.undo,
                     "Rename back what the journal FILE lists (takes no other option)")
          ->type_name("FILE")
          ->check(NotEmpty)
          ->excludes(apply)
          ->excludes(journal);
  // Taking renames back follows no rules and previews nothing.
  for (const char* name : {"--check", "--tags", "--replace", "--no-recursion", "--prefix",
                           "--suffix", "--erase-start", "--erase-end", "--delete", "--case",
                           "--ext", "--template", "--counter-start", "--counter-step"}) {
    undo->excludes(app.get_option(name));
  }
  app.add_option("FOLDER", raw.folder, "The folder of MP3 files (default: the current directory)")
      ->type_name("");
  app.footer(
      "Prints one line per file: the name, a tab and the new name; with --apply a further tab\n"
      "and the outcome (1 renamed, + refused). In the names a backslash is printed as \\\\,\n"
      "a tab as \\t, a line feed as \\n and a carriage return as \\r. Status texts go to\n"
      "standard error, and so does the reason of every file that --apply could not rename.\n"
      "\n"
      "With --check the third field is what --apply would do: the mark it would write (none\n"
      "for a file it leaves alone), a space after a mark, and one word:\n"
      "  renamed      renamed as asked\n"
      "  same         the new name is the file's own\n"
      "  moved        renamed into another folder (the new name holds \"/\")\n"
      "  taken        refused: a file, folder or link of that name is there and stays\n"
      "  earlier-row  refused: a file listed before takes that name first\n"
      "  too-long     refused: a name longer than 255 bytes\n"
      "  invalid      refused: a name no file can have\n"
      "  device       refused: the name of a device, which Windows gives no file\n"
      "  no-folder    refused: the folder of the new name does not exist\n"
      "  no-access    refused: the folder may not be written\n"
      "  no-file      refused: the file is not in the folder\n"
      "  alone        no new name: the file is left alone\n"
      "The reason of every refused or moved file goes to standard error.\n"
      "\n"
      "The --template TEXT gives each file's name from its tags before the other rules;\n"
      "the file's extension follows. Fields: %artist% %title% %album% %albumartist%\n"
      "%track% %disc% %year% %genre%, %name% (the name without its extension) and %n%\n"
      "(the counter). %track:2% pads with zeros to two digits; a section in brackets,\n"
      "[ - %album%], is left out when a field in it is empty; %% is a percent sign. A file\n"
      "whose template misses a tag is told on standard error.\n"
      "\n"
      "With --tags each line holds, tab-separated and escaped as the names: the name, artist,\n"
      "title, album, album artist, track, disc, year and genre, as the tags hold them.\n"
      "\n"
      "The journal FILE must not exist: it is made anew, and each rename is written to it\n"
      "before it is made. It names the folder, then has one line per rename: the old name,\n"
      "a tab, the new name, relative to the folder and escaped as in the listing, a tab and\n"
      "the file's identity; a closing line \"end\" tells that it is whole. --undo renames the\n"
      "files back in the folder the journal names (with FOLDER, in that folder), the last\n"
      "first, never replacing a file; only the very file renamed goes back, nothing outside\n"
      "the folder is touched, and a file that cannot go back keeps its name and is told on\n"
      "standard error. A journal without its closing line is taken back and told as cut.\n"
      "\n"
      "Exit status: 0 success; 1 a rename was refused (with --check: would be), a file could\n"
      "not go back, or an error occurred; 2 bad usage.");
}

CliOptions ToCliOptions(const RawOptions& raw) {
  CliOptions options;
  RenamingRules& rules = options.rules;
  if (raw.replaceOption->count() > 0) {
    rules.useReplace = true;
    rules.replaceWhat = FromUtf8(raw.replace.first);
    rules.replaceWith = FromUtf8(raw.replace.second);
  }
  rules.noRecursion = raw.noRecursion;
  if (raw.prefix || raw.suffix) {
    rules.useAddition = true;
    rules.prefix = FromUtf8(raw.prefix.value_or(""));
    rules.suffix = FromUtf8(raw.suffix.value_or(""));
  }
  if (raw.eraseFromStart || raw.eraseFromEnd) {
    rules.useErase = true;
    rules.eraseFromStart = FromUtf8(raw.eraseFromStart.value_or("0"));
    rules.eraseFromEnd = FromUtf8(raw.eraseFromEnd.value_or("0"));
  }
  if (raw.deleteWhat) {
    rules.useDelete = true;
    rules.deleteWhat = FromUtf8(*raw.deleteWhat);
  }
  if (raw.caseMode) rules.caseMode = CaseModeFromIndex(*ModeIndex(kCaseModeNames, *raw.caseMode));
  if (raw.extensionMode) {
    rules.extensionMode =
        ExtensionModeFromIndex(*ModeIndex(kExtensionModeNames, *raw.extensionMode));
  }
  if (raw.nameTemplate) {
    rules.useTemplate = true;
    rules.nameTemplate = FromUtf8(*raw.nameTemplate);
    rules.counterStart = FromUtf8(raw.counterStart.value_or("1"));
    rules.counterStep = FromUtf8(raw.counterStep.value_or("1"));
  }
  options.tags = raw.tags;
  options.apply = raw.apply;
  options.check = raw.check;
  options.journal = raw.journal;
  options.undo = raw.undo;
  if (raw.folder) {
    options.folder = *raw.folder;
    options.folderGiven = true;
  }
  return options;
}

// The option of `app` named "--<name>", if it takes values: the count it takes.
std::optional<std::size_t> ValueCount(const CLI::App& app, const std::string& name) {
  for (const CLI::Option* option : app.get_options()) {
    if (option->check_lname(name) && option->get_items_expected_min() > 0) {
      return static_cast<std::size_t>(option->get_items_expected_min());
    }
  }
  return std::nullopt;
}

// The arguments after the program name, last first as CLI11 takes them, with each
// "--NAME=VALUE" of an option that takes values split into "--NAME" and "VALUE": CLI11
// reads "--NAME=" as a bare "--NAME" and takes the next argument as the value, so an empty
// VALUE would swallow the folder. The values that follow an option, and everything after
// "--", are passed on as they are.
std::vector<std::string> SplitAttachedValues(const CLI::App& app, int argc,
                                             const char* const* argv) {
  std::vector<std::string> arguments;
  int i = 1;
  while (i < argc) {
    std::string argument = argv[i++];
    if (argument == "--") {
      arguments.insert(arguments.end(), argv + i - 1, argv + argc);
      break;
    }
    std::size_t values = 0;
    if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      const std::string name =
          argument.substr(2, equals == std::string::npos ? equals : equals - 2);
      if (const std::optional<std::size_t> count = ValueCount(app, name)) {
        values = *count;
        if (equals != std::string::npos) {
          arguments.push_back(argument.substr(0, equals));
          argument.erase(0, equals + 1);
          --values;
        }
      }
    }
    arguments.push_back(std::move(argument));
    for (; values > 0 && i < argc; --values) arguments.push_back(argv[i++]);
  }
  std::reverse(arguments.begin(), arguments.end());
  return arguments;
}

}  // namespace

std::string ShortUsage() {
  const std::string name(kProgramName);
  return "Usage: " + name + " [OPTION]... [FOLDER]\n  or:  " + name +
         " --undo FILE [FOLDER]\nTry '" + name + " --help' for more information.\n";
}

std::variant<CliOptions, CliEarlyExit> ParseCliOptions(int argc, const char* const* argv) {
  CLI::App app("Renames the MP3 files of a folder by rules.", std::string(kProgramName));
  RawOptions raw;
  DefineOptions(app, raw);
  try {
    app.parse(SplitAttachedValues(app, argc, argv));
  } catch (const CLI::CallForHelp&) {
    return CliEarlyExit{kExitSuccess, app.help(), ""};
  } catch (const CLI::CallForVersion& version) {
    return CliEarlyExit{kExitSuccess, std::string(version.what()) + "\n", ""};
  } catch (const CLI::ParseError& error) {
    return CliEarlyExit{kExitBadUsage, "",
                        std::string(kProgramName) + ": " + error.what() + "\n" + ShortUsage()};
  }
  return ToCliOptions(raw);
}

}  // namespace velmora
