#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A text as bytes: a 16-bit big-endian count, followed by that many bytes of UTF-8.

namespace gearwick {

/// Nothing when the text is too long for its count.
std::optional<QByteArray> toCountedText(const QString& text);

/// Nothing when the bytes end too early.
std::optional<QString> fromCountedText(const QByteArray& bytes);

} // namespace gearwick
