#pragma once

#include <QString>

#include <map>
#include <optional>

namespace gearwick {

/// The values of a return URL, by name.
using ReturnValues = std::map<QString, QString>;

/// Reads the "name=value&..." text that stands after the first `separator` of `url`, up to the next one or to a comma.
/// Without such a text there are no values; a text that is no query gives nothing at all.
[[nodiscard]] std::optional<ReturnValues> parseReturnUrl(const QString& url, QChar separator);

/// Hands the URL with which the browser came back to the sign-in or share that is pending, and ends that hand-off
/// whatever the URL holds.
void completeBrowserHandOff(const QString& url);

} // namespace gearwick
