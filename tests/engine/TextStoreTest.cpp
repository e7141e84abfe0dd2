#include "engine/TextStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::string NameNumber(int k) { return "Исполнитель - песня " + std::to_string(k) + ".mp3"; }

TEST(TextStoreTest, KeptTextsStayWhileThousandsMoreAreKeptAndReleased) {
  TextStore store;
  std::vector<TextStore::Ref> kept;
  for (int k = 0; k < 20000; ++k) {
    kept.push_back(store.Keep(NameNumber(k)));
    if (k % 2 == 1) store.Release(kept[static_cast<std::size_t>(k) - 1]);
  }
  for (int k = 0; k < 20000; ++k) {
    const TextStore::Ref& ref = kept[static_cast<std::size_t>(k)];
    EXPECT_EQ(ref.view(), k % 2 == 1 ? NameNumber(k) : "") << k;
    EXPECT_EQ(std::strlen(ref.c_str()), ref.view().size()) << k;
  }
}

TEST(TextStoreTest, ASharedTailOutlivesTheReferenceItWasTakenFrom) {
  TextStore store;
  TextStore::Ref path = store.Keep("/музыка/песня.mp3");
  TextStore::Ref name = store.Share(path, std::strlen("/музыка/"));
  TextStore::Ref nothing = store.Share(path, path.view().size());
  store.Release(path);
  for (int k = 0; k < 50000; ++k) {
    TextStore::Ref other = store.Keep(NameNumber(k));
    store.Release(other);
  }
  EXPECT_EQ(name.view(), "песня.mp3");
  EXPECT_STREQ(name.c_str(), "песня.mp3");
  EXPECT_TRUE(nothing.empty());
  EXPECT_EQ(path.view(), "");
}

// Were a literal counted in a block, giving it up would empty the block of a text still kept,
// and the next text would be written over it.
TEST(TextStoreTest, ALiteralIsNeitherCopiedNorCounted) {
  TextStore store;
  static constexpr char kMark[] = "+";
  const TextStore::Ref kept = store.Keep(NameNumber(1));
  TextStore::Ref mark = TextStore::Literal(kMark);
  TextStore::Ref shared = store.Share(mark);
  EXPECT_EQ(shared.c_str(), kMark);
  store.Release(mark);
  store.Release(shared);
  const TextStore::Ref next = store.Keep(NameNumber(2));
  EXPECT_EQ(kept.view(), NameNumber(1));
  EXPECT_EQ(next.view(), NameNumber(2));
  EXPECT_TRUE(mark.empty());
}

TEST(TextStoreTest, StorageOfReleasedTextsIsUsedAgainOrGivenBack) {
  TextStore store;
  const std::string longName(1024, 'x');
  std::vector<TextStore::Ref> names;
  for (int round = 0; round < 20; ++round) {
    for (TextStore::Ref& name : names) store.Release(name);
    names.clear();
    for (int k = 0; k < 10000; ++k) names.push_back(store.Keep(longName));
  }
  // 10000 texts of 1025 bytes fill the first block of 256 KiB and five of 2 MiB, the last
  // of them in part; the block being filled may be an emptied one beside them.
  constexpr std::size_t kMiB = 1024 * 1024;
  EXPECT_LE(store.heldBytes(), 14 * kMiB);

  for (TextStore::Ref& name : names) store.Release(name);
  EXPECT_LE(store.heldBytes(), 2 * kMiB);
}

// A long text takes a block of its own, which is given back once the text is released.
TEST(TextStoreTest, ALongTextIsKeptWholeInABlockOfItsOwn) {
  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{256} * 1024 - 1}) {
    TextStore store;
    const std::string longText(size, 'y');
    TextStore::Ref small = store.Keep("a.mp3");
    TextStore::Ref kept = store.Keep(longText);
    EXPECT_EQ(kept.view(), longText);
    EXPECT_EQ(small.view(), "a.mp3");
    store.Release(kept);
    EXPECT_LE(store.heldBytes(), 256u * 1024) << size;
    std::vector<TextStore::Ref> names;
    for (int k = 0; k < 20000; ++k) names.push_back(store.Keep(NameNumber(k)));
    for (int k = 0; k < 20000; ++k) {
      ASSERT_EQ(names[static_cast<std::size_t>(k)].view(), NameNumber(k)) << size;
    }
    EXPECT_EQ(small.view(), "a.mp3");
  }
}

}  // namespace
}  // namespace velmora
