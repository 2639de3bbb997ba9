#include "model/disks/DiskBrand.h"

#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"

namespace gearwick {

QString DiskBrand::localFile() const {
    return PictureCache::fileForUrl(imageUrl, constants().PARTS_MEDIA_URL);
}

} // namespace gearwick
