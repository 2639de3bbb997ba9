#pragma once

#include <QFont>
#include <QStringList>

// The embedded fonts, under the names that text formats use.

namespace gearwick {

/// Makes `name` stand, for this run, for the face in the first of `files`; the others hold its bold and italic styles.
/// False when the first cannot be read: text of that name is then drawn in the device's nearest font.
bool registerFont(const QString& name, const QStringList& files);
/// The same, with the files read on a thread of their own, since the font system takes a while to start. Text of
/// that name waits for them.
void registerFontInBackground(const QString& name, const QStringList& files);

/// The font of a name as TextFormat::font has it. Characters that a registered face lacks come from the other ones, or
/// else from the device's fonts.
[[nodiscard]] QFont fontNamed(const QString& name);

} // namespace gearwick
