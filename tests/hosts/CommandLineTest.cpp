/*
 * Passes argument lists to `parseCommandLine` and checks the resulting `HostOptions` or the
 * message of the error. `parse` puts a program name and a data folder inside a temporary directory
 * before the arguments under test. Files that an option has to read are written there by
 * `fileWith`, and the directory is deleted with the fixture.
 */
#include "hosts/desktop/CommandLine.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

class CommandLineTest : public testing::Test {
protected:
    HostOptions parse(const QStringList& arguments) const {
        // The detour through "x" lets the tests see that the path is tidied. A `--data-dir` among
        // the arguments comes second and is the one that must count.
        return parseCommandLine(QStringList{"gearwick", "--data-dir", folder.filePath("x/../data")} + arguments);
    }

    QString fileWith(const QByteArray& content) {
        // The counter gives each file a new name, so one test can use several. Closing on return
        // writes the content out.
        QFile file(folder.filePath(QString::number(++m_fileCount)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir folder;

private:
    int m_fileCount = 0;
};

TEST_F(CommandLineTest, DescribesTheDevice) {
    const DeviceFacts plain = parse({}).runtime.device;
    EXPECT_EQ(plain.screenSize, QSize(1334, 750));
    EXPECT_EQ(plain.platform, Platform::Android);

    // Values are given both as a separate argument and after "=". What belongs to no option, here
    // the URL, becomes an invoke argument.
    const HostOptions options = parse({"--screen", "2048x1536", "--platform=ios", "--locale", "ru_RU", "--memory",
                                       "512", "--settings", fileWith(R"({"isExport": false})"), "fb1://authorize#a=b"});
    const DeviceFacts& device = options.runtime.device;
    EXPECT_EQ(device.screenSize, QSize(2048, 1536));
    EXPECT_TRUE(device.manufacturer().contains("iOS"));
    // The underscore of the input becomes a hyphen.
    EXPECT_EQ(device.locale, "ru-RU");
    EXPECT_EQ(device.totalMemoryMegabytes, 512);
    EXPECT_EQ(options.settings, (QJsonObject{{"isExport", false}}));
    EXPECT_EQ(options.invokeArguments, QStringList{"fb1://authorize#a=b"});

    // The temporary directory may be reached through a symbolic link, so its real path is the one
    // to compare with.
    const QString data = QDir(folder.path()).canonicalPath() + "/data";
    EXPECT_EQ(options.runtime.folders.cache, data + "/cache");
    EXPECT_EQ(options.runtime.folders.storage, data + "/storage");
    EXPECT_EQ(options.galleryFolder, data + "/gallery");
}

TEST_F(CommandLineTest, NamesWhatIsWrong) {
    // Each row pairs arguments with a piece of text that the error must contain. 99999999999 does
    // not fit a 32-bit integer, "[]" is valid JSON but no object, and a folder cannot be made
    // below a plain file.
    const std::pair<QStringList, std::string> cases[] = {
        {{"--fullscreen"}, "fullscreen"},
        {{"--screen"}, "--screen"},
        {{"--screen", "0x0"}, "--screen"},
        {{"--screen", "800x600x2"}, "--screen"},
        {{"--screen", "99999999999x600"}, "--screen"},
        {{"--platform", "xcb"}, "--platform"},
        {{"--locale", "../x"}, "--locale"},
        {{"--memory", "lots"}, "--memory"},
        {{"--data-dir", fileWith("") + "/below"}, "below"},
        {{"--settings", "missing.json"}, "missing.json"},
        {{"--settings", fileWith("[]")}, "no JSON object"},
        {{"--camera", fileWith("text")}, "--camera"},
        {{"--pick", "missing.png"}, "missing.png"},
        {{"a://1", "b://2"}, "one URL"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { parse(entry.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(entry.second)));
}

} // namespace
} // namespace gearwick::test
