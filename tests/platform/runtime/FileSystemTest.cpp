/*
 * Checks how names become paths below a folder and how files are written, listed, read and
 * removed, both at once and in the background. The tests look at real files under a temporary
 * folder. A write must be whole or leave what was there, and a reader must see background writes
 * that were asked for earlier, even while the workers are busy.
 */
#include "platform/runtime/storage/FileSystem.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/storage/SafePath.h"
#include "support/RuntimeFixture.h"

#include <QDir>
#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>
#include <future>

namespace gearwick::test {
namespace {

using FileSystemTest = RuntimeFixture;

TEST(SafePathTest, KeepsOrdinaryNames) {
    // %20 is not decoded, three dots are an ordinary name, a leading space stays and a slash
    // inside an entry starts a subfolder.
    EXPECT_EQ(pathBelow("/c/", {"Cars", "Alfa%20GT", "disks/r17", "...", " é.png"}),
              "/c/Cars/Alfa%20GT/disks/r17/.../ é.png");
    EXPECT_EQ(pathBelow("/c", "http://host:80/api/embed?key=&a=b.cache"), "/c/http:/host:80/api/embed?key=&a=b.cache");
    EXPECT_EQ(pathBelow("/c", QString(255, 'a')), "/c/" + QString(255, 'a'));
}

TEST_F(FileSystemTest, HostileNamesBecomeFilesOfTheirOwnBelowTheFolder) {
    // A lone surrogate has no UTF-8 form; an encoder that dropped it would turn this name into
    // "..".
    const QString dots = QString(".") + QChar(0xD800) + '.';
    // Lengths matter in bytes: 200 times é is 400 bytes in UTF-8, more than the 255 that common
    // file systems allow for one name.
    const QStringList names{"",
                            ".",
                            "..",
                            "../../x",
                            "/etc/x",
                            "a/../..",
                            "..\\x",
                            QString::fromLatin1("..\0x", 4),
                            dots,
                            "//",
                            "./../",
                            QString(300, 'a'),
                            QString(300, 'a') + 'b',
                            QString(200, u'é')};
    const QString folder = temporaryPath("cache/Cars");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The neighbour must outlive the removal of path, which it would not if a name such as "."
        // led to the folder itself.
        ASSERT_TRUE(files().write(folder + "/neighbour", "kept"));
        const QString path = pathBelow(folder, name);

        ASSERT_TRUE(files().write(path, "x"));
        // The slash at the end matters: without it the folder itself, or a sibling whose name
        // starts the same, would pass.
        EXPECT_TRUE(QFileInfo(path).canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + '/'));
        EXPECT_TRUE(files().remove(path));
        EXPECT_TRUE(files().exists(folder + "/neighbour"));
        files().remove(folder);
    }
    // Cutting both to the same first 255 characters would make one overwrite the other.
    EXPECT_NE(pathBelow(folder, QString(300, 'a')), pathBelow(folder, QString(300, 'a') + 'b'));
}

TEST_F(FileSystemTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoDraft) {
    const QString path = temporaryPath("a/b/file");
    ASSERT_TRUE(files().write(path, "old"));
    {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tight{1000, before.rlim_max};
        // Going past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
        // the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Limit and handler belong to the whole process, and ASSERT_FALSE leaves the function when
        // it fails, so a guard puts both back.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldHandler);
        });
        setrlimit(RLIMIT_FSIZE, &tight);
        ASSERT_FALSE(files().write(path, QByteArray(5000, 'n')));
    }
    EXPECT_EQ(files().read(path), "old");
    EXPECT_EQ(files().filesIn(temporaryPath("a/b")), QStringList{path});

    EXPECT_FALSE(files().write(path + "/below-a-file", "x"));
    EXPECT_FALSE(files().write(temporaryPath("a/b"), "onto a folder"));
    EXPECT_TRUE(files().write(path, ""));
    EXPECT_EQ(files().read(path), "");
}

TEST_F(FileSystemTest, WhatItMakesIsTheUsersAlone) {
    const QString file = temporaryPath("a/b/c.bin");
    ASSERT_TRUE(files().write(file, "secret"));
    // A second write replaces the file, and the replacement needs the same narrow permissions.
    ASSERT_TRUE(files().write(file, "secret again"));
    const auto othersBits = [](const QString& path) {
        return QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    };
    for (const QString& path : {temporaryPath("a"), temporaryPath("a/b"), file})
        EXPECT_EQ(othersBits(path), QFile::Permissions()) << path.toStdString();
}

TEST_F(FileSystemTest, ListingAndDeletingDoNotFollowLinks) {
    ASSERT_TRUE(files().write(temporaryPath("outside/precious"), "x"));
    ASSERT_TRUE(files().write(temporaryPath("car/slot/.hidden"), "x"));
    ASSERT_TRUE(QFile::link(temporaryPath("outside"), temporaryPath("car/link")));
    ASSERT_TRUE(QFile::link(temporaryPath("outside"), temporaryPath("link")));

    EXPECT_EQ(files().foldersIn(temporaryPath("car")), QStringList{temporaryPath("car/slot")});
    EXPECT_TRUE(files().remove(temporaryPath("car")));
    // With a slash at the end the system resolves a link to the folder behind it, so this form is
    // the one that could reach precious.
    EXPECT_TRUE(files().remove(temporaryPath("link") + '/'));
    EXPECT_FALSE(files().exists(temporaryPath("car")));
    EXPECT_TRUE(files().exists(temporaryPath("outside/precious")));
}

TEST_F(FileSystemTest, ReadsAndWritesInTheBackground) {
    std::vector<bool> written;
    failWritesAfter(1);
    for (const char* name : {"first", "second"})
        files().writeInBackground(temporaryPath(name), name, {lifetime(), [&](bool ok) { written.push_back(ok); }});
    settle();
    EXPECT_EQ(std::ranges::count(written, true), 1);

    std::map<QString, std::optional<QByteArray>> read;
    for (const QString name : {"first", "second", "cache"})
        files().readInBackground(temporaryPath(name),
                                 {lifetime(), [&, name](const auto& bytes) { read[name] = bytes; }});
    EXPECT_TRUE(read.empty());
    settle();
    EXPECT_EQ(read, (decltype(read){{"first", "first"}, {"second", std::nullopt}, {"cache", std::nullopt}}));
}

TEST_F(FileSystemTest, AWriteInTheBackgroundIsDoneForAnyoneWhoLooksEvenWhileEveryWorkerIsBusy) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    int blocked = 0;
    // The jobs wait for the promise and so occupy the workers; this holds while there are no more
    // than 16 of them.
    for (int job = 0; job < 16; ++job)
        runtime().workers().run(
            lifetime(), [released] { return released.wait(), true; },
            Callback<void(bool)>(lifetime(), [&](bool) { ++blocked; }));
    auto letWorkersGo = qScopeGuard([&] { release.set_value(); });

    const QString car = temporaryPath("Cars/strale");
    std::vector<bool> written;
    const auto writeInBackground = [&](const QString& path, const QByteArray& bytes) {
        files().writeInBackground(path, bytes, {lifetime(), [&](bool ok) { written.push_back(ok); }});
    };
    writeInBackground(car + "/body.png", "first");
    writeInBackground(car + "/body.png", "second");
    // No worker is free, so read() must see to the pending writes itself, in the order they were
    // asked for.
    EXPECT_EQ(files().read(car + "/body.png"), "second") << "the last write stays";
    writeInBackground(car + "/hood.png", "hood");
    EXPECT_EQ(files().filesIn(car), QStringList({car + "/body.png", car + "/hood.png"}));
    // Nobody looks at this write before the removal, which therefore has to deal with it too.
    writeInBackground(car + "/wheel.png", "wheel");
    EXPECT_TRUE(files().remove(car));

    // A promise takes its value once; a second set_value() throws, so the guard is dismissed
    // first.
    letWorkersGo.dismiss();
    release.set_value();
    settle();
    EXPECT_EQ(blocked, 16);
    // Two for body.png and one each for hood.png and wheel.png, reported as done although the
    // files are gone.
    EXPECT_EQ(written, std::vector<bool>(4, true));
    EXPECT_FALSE(files().exists(car)) << "nothing written before the removal comes back after it";
}

} // namespace
} // namespace gearwick::test
