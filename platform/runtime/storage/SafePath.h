#pragma once

#include <QString>

#include <initializer_list>

namespace gearwick {

/// Turns outside text into a path that lies strictly below `folder`, without a slash at its end.
///
/// A "/" in a piece separates levels, and empty levels are dropped. Ordinary names stay exactly as they are, ":", "?",
/// "%" and blanks included. Names that would lead elsewhere or that no file can have (".", "..", a backslash, a NUL,
/// more than 255 bytes) become harmless ones, always the same. Every piece gives at least one level, even an empty one,
/// so hand over each outside name as a piece of its own: then deleting the result can never take its parent.
///
///     pathBelow(cache, {"Cars", carFolder, slotName})
QString pathBelow(const QString& folder, std::initializer_list<QString> pieces);

inline QString pathBelow(const QString& folder, const QString& piece) {
    return pathBelow(folder, {piece});
}

} // namespace gearwick
