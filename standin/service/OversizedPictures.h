#pragma once

#include "standin/service/Http.h"

namespace standin {

/// How a hostile image host spoils every picture it serves.
enum class HostilePictures {
    None,
    /// Valid pictures of OVERSIZED_SIDE x OVERSIZED_SIDE pixels in a quarter of a megabyte each.
    Oversized,
    /// Valid pictures of TEXTURE_SIDE x TEXTURE_SIDE pixels, the largest texture that every GPU makes.
    TextureSized,
    /// Half a megabyte compressed with gzip that inflates to BOMB_BYTES of zeros.
    GzipBomb,
};

/// The sides of what a hostile image host sends: a valid picture of 64 million pixels in a quarter of a megabyte.
inline constexpr int OVERSIZED_SIDE = 8000;
inline constexpr int TEXTURE_SIDE = 4096;
/// Just below what the app takes of any answer.
inline constexpr qsizetype BOMB_BYTES = qsizetype{500} << 20;

/// A flat grey PNG of `side` x `side` pixels, made without holding its pixels.
QByteArray oversizedPng(int side = OVERSIZED_SIDE);

/// Makes `response`, the proper answer for the picture file at `path`, what a hostile host sends in its place: a
/// picture of the kind's size, scrambled as the layer it replaces, or a packed file whose every entry is one; or a
/// gzip bomb. Anything that is not a picture is left as it is.
void spoilPicture(HostilePictures kind, const QString& path, Response& response);

} // namespace standin
