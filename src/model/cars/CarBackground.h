#pragma once

#include "model/core/images/PersistentImageProvider.h"

namespace gearwick {

/// A scene behind the car, built in or uploaded by a user. It stands for its thumbnail or for its full picture.
class CarBackground final : public PersistentImageProvider {
public:
    /// A record of the same background that stands for the full picture.
    std::shared_ptr<CarBackground> copyWithShowMainUrl() const;

    QString localFile() const override;
    QString remoteUrl() const override;
    bool important() const override { return true; }

    QString id;
    bool isCustom = false;
    /// Both URLs are protocol-relative.
    QString thumbnailUrl;
    QString mainUrl;
    bool showThumbnailUrl = true;
};

} // namespace gearwick
