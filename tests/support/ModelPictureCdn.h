#pragma once

#include "support/TestServer.h"

#include <QImage>

#include <memory>

namespace gearwick {
class PartMaterialImage;
}

namespace gearwick::test {

/// An opaque picture in which no two neighbouring pixels are alike; `seed` tells pictures apart.
QImage patternPicture(int seed, QSize size = {12, 8});

/// The picture as a PNG, scrambled under `name` the way the service does it.
QByteArray scrambledPng(const QImage& picture, const QString& name);

using PackEntries = std::vector<std::pair<QByteArray, QByteArray>>;
/// A packed file of these names and data.
QByteArray packOf(const PackEntries& entries);

/// An image CDN that serves what a test puts on it. Making one points the run's settings at it.
class PictureCdn : public TestServer {
public:
    using Images = std::vector<std::shared_ptr<PartMaterialImage>>;

    /// The path of the pack that servePack() serves.
    static constexpr auto PACK_PATH = "/cars/coupe/hood/0_1_2.gwk";

    PictureCdn();
    /// For after the runtime has been restarted.
    void useForThisRun() const;

    /// Serves a layer picture and gives its record.
    std::shared_ptr<PartMaterialImage> serveLayer(const QString& fileName, const QImage& picture, bool held = false);

    /// The frames 0 to 2: frame n shows patternPicture(n) at the offset (10 + n, -3).
    static QByteArray samplePack();
    void servePack(const QByteArray& bytes = samplePack(), bool held = false);
    /// Fresh records of the pack's frames, as each parse of a car makes them.
    [[nodiscard]] Images packFrames() const;
};

} // namespace gearwick::test
