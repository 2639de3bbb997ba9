#pragma once

#include "platform/runtime/devices/Keychain.h"

#include <QString>

namespace gearwick {

/// One entry of the operating system's keychain. Without a keychain nothing is stored: there is no fallback to a file.
class SystemKeychain final : public Keychain {
public:
    /// Each storage folder has an entry of its own, as it has its own stores.
    explicit SystemKeychain(const QString& storageFolder);

    void read(Callback<void(const std::optional<QByteArray>&)> done) override;
    void write(const QByteArray& secret, Callback<void()> done) override;

private:
    QString m_key;
};

} // namespace gearwick
