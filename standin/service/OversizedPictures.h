#pragma once

#include <QByteArray>
#include <QString>

namespace standin {

/// The sides of what a hostile image host sends: a valid picture of 64 million pixels in a quarter of a megabyte.
inline constexpr int OVERSIZED_SIDE = 8000;

/// A flat grey PNG of `side` x `side` pixels, made without holding its pixels.
QByteArray oversizedPng(int side = OVERSIZED_SIDE);

/// What stands in for the picture file `proper` of `path`: the oversized PNG, scrambled as the layer it replaces, or a
/// packed file whose every entry is one. Anything else is left as it is.
QByteArray oversizedInPlaceOf(const QString& path, const QByteArray& proper);

} // namespace standin
