#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace gearwick {

/// The encodings that requests accept, as the "Accept-Encoding" header names them.
inline constexpr char ACCEPTED_ENCODINGS[] = "gzip, deflate";

/// Undoes the "Content-Encoding" of a body. Nothing when the stream is broken or cut short, or would grow past `limit`
/// bytes; an encoding that is not accepted leaves the body as it is.
std::optional<QByteArray> decodeContent(const QByteArray& body, const QString& encoding, qsizetype limit);

} // namespace gearwick
