/*
 * Builds the catalogue entry for all brands and maps a logo's URL to its file in the picture
 * cache, relative to the parts media URL.
 */
#include "model/disks/DiskBrand.h"

#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"

namespace gearwick {

std::shared_ptr<DiskBrand> DiskBrand::allBrands() {
    auto entry = std::make_shared<DiskBrand>();
    entry->id = "0";
    entry->name = "All brands";
    entry->isAllBrands = true;
    return entry;
}

QString DiskBrand::localFile() const {
    return PictureCache::fileForUrl(imageUrl, constants().PARTS_MEDIA_URL);
}

} // namespace gearwick
