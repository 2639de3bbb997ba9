/*
 * Checks the key-value store with its log and recovery, the serializer for objects, and the
 * encrypted store on top of a keychain. Persistence is tested by opening a second store on the
 * same path, or by restarting the runtime, so that values have to come from storage and not from
 * the first store's memory. Key-value changes stay in memory until flush() or the closing of the
 * store writes them. The encrypted store answers through callbacks, so its tests wait until it is
 * idle.
 */
#include "platform/runtime/devices/SystemKeychain.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/KeyValueStore.h"
#include "platform/runtime/storage/ObjectSerializer.h"
#include "platform/runtime/storage/StoreCheckpointer.h"
#include "support/RuntimeFixture.h"

#include <QFileInfo>
#include <QJsonArray>

namespace gearwick::test {
namespace {

using KeyValueStoreTest = RuntimeFixture;

// Covers the JSON types, along with text outside ASCII, a number beyond 32 bits, a fraction,
// nesting and an empty key.
const QJsonObject RECORD{{"text", "é"},
                         {"time", 1.7e12},
                         {"half", 0.5},
                         {"list", QJsonArray{1, "a", true}},
                         {"none", QJsonValue::Null},
                         {"", QJsonObject{{"deep", false}}}};

TEST_F(KeyValueStoreTest, OnlyWhatWasFlushedIsOnTheDisk) {
    const QString path = temporaryPath("store");
    KeyValueStore store(path);
    store.setValue("record", RECORD);
    store.setValue("gone", RECORD);
    // This key goes from a number to a map and the next from a map to a text. Nothing of the old
    // form may show through after the change.
    store.setValue("becomesMap", 7);
    store.setValue("becomesText", RECORD);
    ASSERT_TRUE(store.flush());
    store.remove("gone");
    store.setMember("becomesMap", "a", 1);
    store.setMember("becomesMap", "b", 2);
    store.setValue("becomesText", "text");
    // A second store on the same path still sees the record, because the removal above has not
    // been flushed.
    EXPECT_EQ(KeyValueStore(path).value("gone"), RECORD);
    ASSERT_TRUE(store.flush());
    store.removeMember("becomesMap", "a");
    ASSERT_TRUE(store.flush());

    const KeyValueStore reopened(path);
    EXPECT_EQ(reopened.value("record"), RECORD);
    EXPECT_EQ(reopened.member("record", "text"), "é");
    EXPECT_TRUE(reopened.value("gone").isUndefined());
    EXPECT_EQ(reopened.value("becomesMap"), (QJsonObject{{"b", 2}}));
    EXPECT_EQ(reopened.value("becomesText"), "text");
    EXPECT_TRUE(reopened.member("becomesText", "text").isUndefined());
}

TEST_F(KeyValueStoreTest, DiscardingGoesBackToWhatTheLastFlushWrote) {
    KeyValueStore store(temporaryPath("store"));
    store.setValue("record", RECORD);
    store.setValue("number", 1);
    ASSERT_TRUE(store.flush());
    store.setMember("record", "text", "changed");
    store.removeMember("record", "half");
    // Replaces a record whose members already have unflushed changes. Discarding has to undo both
    // kinds of change on one key, not just the latest.
    store.setValue("record", 5);
    store.remove("number");
    store.setValue("new", true);
    store.discardChanges();
    EXPECT_EQ(store.value("record"), RECORD);
    EXPECT_EQ(store.value("number"), 1);
    EXPECT_TRUE(store.value("new").isUndefined());
    // A flush after discarding must not bring the dropped changes back, as the reopened store then
    // confirms.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(temporaryPath("store")).value("record"), RECORD);

    // Members alone, as a large map of names is changed.
    store.setMember("record", "text", "changed");
    store.setMember("record", "added", 1);
    store.removeMember("record", "half");
    store.discardChanges();
    EXPECT_EQ(store.value("record"), RECORD);
}

TEST_F(KeyValueStoreTest, AFlushWritesNoMoreWhenTheMapIsLarge) {
    const QString path = temporaryPath("store");
    {
        // This store is closed without a flush. The count of 5001 further down holds only if
        // closing it wrote all 5000 names.
        KeyValueStore store(path);
        for (int index = 0; index < 5000; ++index)
            store.setMember("names", QString::number(index), QString(100, 'n'));
    }
    KeyValueStore store(path);
    store.setMember("names", "one more", "name");
    ASSERT_TRUE(store.flush());

    EXPECT_EQ(store.value("names").toObject().size(), 5001);
    // The log holds what the single change wrote. If a flush rewrote the whole map, the log would
    // come near the size of the file.
    EXPECT_LT(QFileInfo(path + "-wal").size(), QFileInfo(path).size() / 10);
}

TEST_F(KeyValueStoreTest, TheLogStaysShortHoweverFastChangesComeAndNoneIsLost) {
    constexpr int CHANGES = 6000;
    constexpr qint64 PAGE_BYTES = 4096;
    const QString path = temporaryPath("store");
    qint64 longestLog = 0;
    {
        KeyValueStore store(path);
        for (int index = 0; index < CHANGES; ++index) {
            store.setMember("names", QString("frame%1").arg(index), QString(40, 'n'));
            ASSERT_TRUE(store.flush());
            // Measured after each flush while the store is open, so the peak is caught and not
            // just the final length.
            longestLog = std::max(longestLog, QFileInfo(path + "-wal").size());
        }
    }
    EXPECT_LT(longestLog, 2 * PAGE_BYTES * StoreCheckpointer::MAX_LOG_PAGES);
    const KeyValueStore reopened(path);
    EXPECT_EQ(reopened.value("names").toObject().size(), CHANGES);
    EXPECT_EQ(reopened.member("names", QString("frame%1").arg(CHANGES - 1)), QString(40, 'n'));
}

TEST_F(KeyValueStoreTest, ADamagedFileOpensEmptyAndIsSetAside) {
    const QString path = temporaryPath("store");
    // The store is a temporary that closes at the end of this statement, which puts the value on
    // the disk before the next line reads the file.
    KeyValueStore(path).setValue("key", QString(20000, 'v'));
    const QByteArray whole = *files().read(path);
    // A map goes through its keys in order, so ".damaged" comes first, matching the order in which
    // the store gives out these names.
    const std::map<QString, QByteArray> damages{{".damaged", "this is no database"},
                                                {".damaged-2", whole.left(whole.size() / 2)}};

    for (const auto& [suffix, bytes] : damages) {
        // Overwrites the working file that the previous pass left, so the second damaged file
        // needs a name of its own beside the first.
        ASSERT_TRUE(files().write(path, bytes));
        KeyValueStore store(path);
        EXPECT_TRUE(store.keys().isEmpty());
        store.setValue("new", 1);
        EXPECT_TRUE(store.flush());
    }
    for (const auto& [suffix, bytes] : damages)
        EXPECT_EQ(files().read(path + suffix), bytes);
}

TEST_F(KeyValueStoreTest, WorksFromMemoryWhenItsFileCannotBeMade) {
    ASSERT_TRUE(files().write(temporaryPath("file"), "x"));
    // "file" is a plain file and cannot be a folder, so no store can be created below it.
    KeyValueStore store(temporaryPath("file/store"));
    store.setValue("key", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.value("key"), 1);
}

TEST(ObjectSerializerTest, ReadsBackWholeObjectsOnly) {
    const QByteArray bytes = serializeObject(RECORD);
    EXPECT_EQ(deserializeObject(bytes), RECORD);
    // Reading has to use up the input exactly: a single byte too few, or one too many as in the
    // next loop, gives no object.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(deserializeObject(bytes.left(length))) << length;
    for (const QByteArray& other : {bytes + 'x', QByteArray("{}"), QByteArray(100000, '\x81'), QByteArray("\x01")})
        EXPECT_FALSE(deserializeObject(other));
}

class EncryptedStoreTest : public RuntimeFixture {
protected:
    using Items = EncryptedStore::Items;

    std::optional<Items> itemsOf(EncryptedStore& store) {
        // The starting value differs from both an empty store and std::nullopt, so a callback that
        // never came cannot pass for an answer. The wait also keeps `result` alive for as long as
        // the callback may write to it.
        std::optional<Items> result = Items{{"not answered", ""}};
        store.read({lifetime(), [&](const auto& items) { result = items; }});
        EXPECT_TRUE(pumpUntil([&] { return !store.isBusy(); }));
        return result;
    }
};

TEST_F(EncryptedStoreTest, ChangesMadeBeforeTheKeychainAnswersJoinWhatItHolds) {
    runtime().encryptedStore().setItem("kept", "1");
    runtime().encryptedStore().setItem("removed", "2");
    settle();
    restartRuntime();
    // Changes the restarted store before anything has been read from it. They have to be merged
    // with the kept items, neither replacing them nor being overwritten by them.
    runtime().encryptedStore().removeItem("removed");
    runtime().encryptedStore().setItem("added", "3");

    const Items expected{{"kept", "1"}, {"added", "3"}};
    EXPECT_EQ(itemsOf(runtime().encryptedStore()), expected);
    restartRuntime();
    EXPECT_EQ(itemsOf(runtime().encryptedStore()), expected);
}

TEST_F(EncryptedStoreTest, KeepsNothingWithoutAKeychain) {
    keychain->available = false;
    runtime().encryptedStore().setItem("password", "secret");
    // Without a keychain the answer is std::nullopt, which is distinct from an empty set of items.
    EXPECT_EQ(itemsOf(runtime().encryptedStore()), std::nullopt);
    EXPECT_TRUE(keychain->secret.isEmpty());
}

TEST_F(EncryptedStoreTest, TheSystemKeychainKeepsEachFoldersItemsApart) {
    const auto open = [&](const QString& folder) {
        return std::make_shared<EncryptedStore>(std::make_shared<SystemKeychain>(temporaryPath(folder)));
    };
    // The explicit length of 9 is needed because the value starts with a zero byte, which would
    // otherwise end the text at once.
    const Items items{{"password", QByteArray("\0\x06secret\xff", 9)}};
    const auto store = open("one");
    store->setItem("password", items["password"]);
    ASSERT_EQ(itemsOf(*store), items);

    // The temporary store lives until the whole call is done, and so through the wait inside
    // itemsOf().
    EXPECT_EQ(itemsOf(*open("one")), items);
    EXPECT_EQ(itemsOf(*open("other")), Items());
    store->removeItem("password");
    ASSERT_EQ(itemsOf(*store), Items());
    EXPECT_EQ(itemsOf(*open("one")), Items());
}

} // namespace
} // namespace gearwick::test
