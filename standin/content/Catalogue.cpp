#include "standin/content/Catalogue.h"

#include "standin/content/Pictures.h"

namespace standin {

Frame Frame::of(int index, const QImage& picture, QPoint offset) {
    return {index, offset, encodePng(picture)};
}

} // namespace standin
