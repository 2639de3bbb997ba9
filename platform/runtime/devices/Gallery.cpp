/*
 * Chains the subclass's choice of a file to a background decode, with both steps bound to the
 * lifetime of `done`.
 */
#include "platform/runtime/devices/Gallery.h"

#include "platform/runtime/pictures/PictureDecoding.h"

namespace gearwick {

void Gallery::pickPicture(const QRect& anchor, const Callback<void(const PickResult&)>& done) {
    using enum PickResult::Status;
    const auto report = [done](const DecodeResult& result) {
        done({result.picture.isNull() ? Undecodable : Picked, result.picture});
    };
    const auto decode = [done, report](const QString& file) {
        // An empty name ends here as Cancelled, so it is never reported as Undecodable.
        if (file.isEmpty())
            return done({.status = Cancelled});
        decodeInBackground({.file = file, .orientation = Orientation::Upright}, {done.lifetime(), report});
    };
    browse(anchor, {done.lifetime(), decode});
}

} // namespace gearwick
