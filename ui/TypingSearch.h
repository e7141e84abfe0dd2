#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace velmora {

// Selecting a list entry by typing its beginning: characters typed less than 500 ms apart
// are collected, and the first entry that begins with them, letter case ignored, is the
// one to select. Backspace takes the last collected character back; with none left the
// first entry is the one.
class TypingSearch {
 public:
  // Milliseconds of a steady clock.
  using Clock = std::function<std::int64_t()>;
  static constexpr std::int64_t kPauseMs = 500;

  explicit TypingSearch(Clock clock);

  // Whether Type() takes the text of this key (printable characters, or Backspace).
  static bool Takes(const QString& typed);
  // Takes the text of one key; gives the index of the entry to select, or -1 when none
  // begins with the collected text.
  int Type(const QString& typed, int entryCount, const std::function<QString(int)>& entry);
  const QString& collected() const { return collected_; }

 private:
  Clock clock_;
  QString collected_;
  std::int64_t lastTypedMs_ = 0;
  bool typedBefore_ = false;
};

}  // namespace velmora
