/*
 * Derives a background's address and cache file from whichever of its two pictures it currently
 * stands for.
 */
#include "model/cars/CarBackground.h"

#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"

namespace gearwick {

namespace {

constexpr QLatin1StringView SCHEME{"http:"};

} // namespace

std::shared_ptr<CarBackground> CarBackground::copyWithShowMainUrl() const {
    auto copy = std::make_shared<CarBackground>(*this);
    // Changes the copy alone, so a list that holds this record goes on showing the thumbnail.
    copy->showThumbnailUrl = false;
    copy->setIsDefault(false);
    return copy;
}

QString CarBackground::localFile() const {
    return PictureCache::fileForUrl(remoteUrl(), SCHEME + constants().BACKGROUNDS_URL, "Backgrounds");
}

QString CarBackground::remoteUrl() const {
    return SCHEME + (showThumbnailUrl ? thumbnailUrl : mainUrl);
}

} // namespace gearwick
