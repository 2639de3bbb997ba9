/*
 * Checks that one picture file, given on the command line, serves both as the camera's view and as
 * the gallery's pick.
 */
#include "hosts/desktop/DesktopDevices.h"

#include "support/RuntimeFixture.h"

namespace gearwick::test {
namespace {

using DesktopDevicesTest = RuntimeFixture;

TEST_F(DesktopDevicesTest, PicturesStandInForTheCameraAndThePick) {
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = temporaryPath("picture.png");
    ASSERT_TRUE(picture.save(file));
    const Devices devices = makeDesktopDevices(
        parseCommandLine({"gearwick", "--data-dir", temporaryPath(), "--camera", file, "--pick", file}));

    std::vector<QSize> seen;
    ASSERT_TRUE(devices.camera->start({}, {lifetime(), [&](const QImage& frame) { seen.push_back(frame.size()); }}));
    devices.gallery->pickPicture({},
                                 {lifetime(), [&](const PickResult& pick) { seen.push_back(pick.picture.size()); }});
    // Neither callback may run inside start or pickPicture. One FRAME later both answers are
    // there, two sizes of 6 by 4.
    EXPECT_TRUE(seen.empty());
    advance(FRAME);
    EXPECT_EQ(seen, std::vector<QSize>(2, picture.size()));

    EXPECT_EQ(devices.camera->currentFrame().pixelColor(0, 0), QColor(Qt::red));
    // A stopped camera gives a null frame, not its last one.
    devices.camera->stop();
    EXPECT_TRUE(devices.camera->currentFrame().isNull());
}

} // namespace
} // namespace gearwick::test
