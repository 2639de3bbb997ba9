/*
 * Checks how a pack of named entries is parsed back from bytes. The tests share one built pack of
 * two entries and feed the parser that pack whole, cut at each shorter length, or with single
 * fields overwritten. A result carries the entries read so far plus a flag that tells whether the
 * pack was complete.
 */
#include "model/parts/PackedFile.h"

#include "support/ModelPictureCdn.h"

#include <gtest/gtest.h>

namespace gearwick {
namespace {

// The explicit size 5 keeps the NUL inside the second entry, where a plain literal would end after
// "se".
const QByteArray PACK = test::packOf({{"a\x01{\xff 00z.png", "first"}, {"b", QByteArray("se\0nd", 5)}});
constexpr qsizetype COUNT_OFFSET = 4;

TEST(PackedFile, ReadsItsEntriesAndIgnoresWhatFollows) {
    const PackedFile file = PackedFile::parse(PACK + "trailer");

    EXPECT_TRUE(file.isComplete);
    ASSERT_EQ(file.entries.size(), 2u);
    EXPECT_EQ(file.entries[0].name, "a 00z.png");
    EXPECT_EQ(file.entries[1].data, QByteArray("se\0nd", 5));
    EXPECT_TRUE(PackedFile::parse(test::packOf({})).isComplete);
}

TEST(PackedFile, EveryTruncationIsIncompleteAndGivesWholeEntriesOnly) {
    const qsizetype endOfFirst = PACK.indexOf("first") + 5;
    for (qsizetype length = 0; length < PACK.size(); ++length) {
        const PackedFile file = PackedFile::parse(PACK.left(length));
        EXPECT_FALSE(file.isComplete) << length;
        EXPECT_EQ(file.entries.size(), length < endOfFirst ? 0u : 1u) << length;
    }
}

TEST(PackedFile, RefusesOtherFormatsAndTrustsNoCountOrLength) {
    const auto with = [](qsizetype offset, const QByteArray& bytes) {
        // The replacement has the length of what it replaces, so later offsets stay valid, and it
        // works on a copy because PACK is shared.
        return PackedFile::parse(QByteArray(PACK).replace(offset, bytes.size(), bytes));
    };
    for (const PackedFile& file :
         {with(0, "X"), with(3, "\x02"), with(PACK.indexOf("first") - 4, "\xff\xff\xff\xff")}) {
        EXPECT_FALSE(file.isComplete);
        EXPECT_TRUE(file.entries.empty());
    }
    // The two real entries survive an oversized count, yet the result is incomplete.
    const PackedFile endless = with(COUNT_OFFSET, "\xff\xff\xff\xff");
    EXPECT_FALSE(endless.isComplete);
    EXPECT_EQ(endless.entries.size(), 2u);
}

} // namespace
} // namespace gearwick
