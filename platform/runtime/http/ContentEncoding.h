#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace gearwick {

/// The encodings that requests accept, as the "Accept-Encoding" header names them.
inline constexpr char ACCEPTED_ENCODINGS[] = "gzip, deflate";

/// Asked before the decoding holds `bytes` for what it has decoded, and told when that shrinks again; false stops
/// the decoding.
using DecodedRoom = std::function<bool(qsizetype bytes)>;

/// Undoes the "Content-Encoding" of a body. Nothing when the stream is broken or cut short, or would grow past `limit`
/// bytes or past what `room` allows, or is in an encoding that is not accepted.
std::optional<QByteArray> decodeContent(const QByteArray& body, const QString& encoding, qsizetype limit,
                                        const DecodedRoom& room = {});

} // namespace gearwick
