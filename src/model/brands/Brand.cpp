/*
 * Places a brand's logo in the picture cache under a name derived from its URL.
 */
#include "model/brands/Brand.h"

#include "model/core/images/PictureCache.h"

namespace gearwick {

QString Brand::localFile() const {
    return PictureCache::file("Brands", PictureCache::fileNameOf(imageURL));
}

} // namespace gearwick
