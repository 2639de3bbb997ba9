/*
 * Checks two services at the border to the device: which links are handed to the browser, and how
 * a folder gallery saves pictures. Both are judged by what arrives there, the URLs that the
 * fixture's browser noted and the files in the folder.
 */
#include "platform/runtime/devices/FolderGallery.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

namespace gearwick::test {
namespace {

using DevicesTest = RuntimeFixture;

TEST_F(DevicesTest, OnlyWebAndStoreLinksReachTheBrowser) {
    const QStringList allowed{"http://example.org/?a=b%20c#d", "https://example.org/", "market://details?id=a",
                              "itms-apps://example.org/app/1"};
    const QStringList refused{"",      "file:///etc/passwd", "file://host/share", "javascript:alert(1)", "/usr/bin/sh",
                              "--new", "smb://host/x",       "mailto:a@b.c",      "http:///nowhere",     "example.org"};
    for (const QString& url : allowed + refused)
        EXPECT_EQ(runtime().openInBrowser(url), allowed.contains(url)) << url.toStdString();
    // Equal lists mean that nothing refused came through and that the allowed links kept their
    // order and their text, such as %20.
    EXPECT_EQ(browser->openedUrls, allowed);
}

TEST_F(DevicesTest, TheFolderGalleryOverwritesNothingAndReportsAFullDisk) {
    const auto photos = std::make_shared<FolderGallery>(temporaryPath("gallery"), nullptr);
    QImage picture(4, 4, PICTURE_FORMAT);
    picture.fill(Qt::red);
    std::vector<bool> results;
    ASSERT_TRUE(photos->canAddPictures());

    // Two writes succeed and the third fails, so three shots leave two files. Saving the same
    // picture under one name would leave a single one.
    failWritesAfter(2);
    for (int shot = 0; shot < 3; ++shot)
        photos->addPicture(picture, {lifetime(), [&](bool added) { results.push_back(added); }});
    settle();

    EXPECT_EQ(results, (std::vector{true, true, false}));
    const QStringList saved = files().filesIn(temporaryPath("gallery"));
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(decodePicture(*files().read(saved.last())), picture);
}

} // namespace
} // namespace gearwick::test
