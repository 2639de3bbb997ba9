#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <optional>

namespace gearwick {

/// A request that signs a user in.
struct SignInRequest {
    QString path;
    FormFields fields;

    [[nodiscard]] static SignInRequest withPassword(const QString& username, const QString& password);
};

/// The sign-in that renews the session at the next start. It lies in the encrypted store and nowhere else, so a device
/// without one keeps nothing.
namespace StoredSignIn {

/// Writes the values that are not empty, and leaves the other items as they are.
void write(const QString& username, const QString& password, const FormFields& params = {}, const QString& path = {});
/// Gives the request that repeats the sign-in, the one by password if there are both; nothing when none is complete.
void read(Callback<void(const std::optional<SignInRequest>&)> handler);
void remove();

/// The fields as key=value pairs joined by "&". Only "%", "=" and "&" are escaped.
QString stringFromObject(const FormFields& fields);
FormFields objectFromString(const QString& text);

} // namespace StoredSignIn
} // namespace gearwick
