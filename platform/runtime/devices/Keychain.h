#pragma once

#include "platform/runtime/Callback.h"

#include <QByteArray>

#include <optional>

namespace gearwick {

/// The application's one secret in the system's keychain, in which the EncryptedStore keeps its items.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// Answers with no bytes when nothing is stored yet, and with nothing when there is no usable keychain.
    virtual void read(Callback<void(const std::optional<QByteArray>& secret)> done) = 0;
    /// An empty secret removes the entry.
    virtual void write(const QByteArray& secret, Callback<void()> done) = 0;
};

} // namespace gearwick
