#include "ui/TypingSearch.h"

namespace velmora {
namespace {
constexpr char16_t kBackspace = u'\b';
}

TypingSearch::TypingSearch(Clock clock) : clock_(std::move(clock)) {}

bool TypingSearch::Takes(const QString& typed) {
  if (typed.isEmpty()) return false;
  if (typed == QChar(kBackspace)) return true;
  for (const QChar character : typed) {
    if (!character.isPrint() && !character.isSurrogate()) return false;
  }
  return true;
}

int TypingSearch::Type(const QString& typed, int entryCount,
                       const std::function<QString(int)>& entry) {
  const std::int64_t now = clock_();
  if (!typedBefore_ || now - lastTypedMs_ >= kPauseMs) collected_.clear();
  typedBefore_ = true;
  lastTypedMs_ = now;

  if (typed == QChar(kBackspace)) {
    if (!collected_.isEmpty() && collected_.back().isLowSurrogate()) collected_.chop(1);
    collected_.chop(1);
    if (collected_.isEmpty()) return entryCount > 0 ? 0 : -1;
  } else {
    collected_ += typed;
  }
  for (int k = 0; k < entryCount; ++k) {
    if (entry(k).startsWith(collected_, Qt::CaseInsensitive)) return k;
  }
  return -1;
}

}  // namespace velmora
