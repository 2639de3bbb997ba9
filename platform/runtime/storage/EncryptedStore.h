#pragma once

#include "platform/runtime/Callback.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace gearwick {

class Keychain;

/// Small secret items, kept in the system's keychain and nowhere else. The keychain may be slow, or ask the user, so it
/// is opened at the first use and never waited for. Without one the store is not available and keeps nothing.
class EncryptedStore : public LifetimeOwner {
public:
    using Items = QMap<QString, QByteArray>;
    using ReadHandler = Callback<void(const std::optional<Items>& items)>;

    explicit EncryptedStore(std::shared_ptr<Keychain> keychain);

    /// Gives all items, with every change made before this call, or nothing when the store is not available. Once the
    /// keychain has answered, `handler` is called inside this call.
    void read(ReadHandler handler);
    void setItem(const QString& name, const QByteArray& bytes);
    void removeItem(const QString& name);

    /// Whether a keychain call has yet to report.
    [[nodiscard]] bool isBusy() const { return m_state == State::Opening || m_saving; }

private:
    enum class State { Closed, Opening, Open };

    void whenOpen(std::function<void()> step);
    void finishOpening(const std::optional<QByteArray>& secret);
    void save();

    std::shared_ptr<Keychain> m_keychain;
    State m_state = State::Closed;
    std::vector<std::function<void()>> m_waiting;
    std::optional<Items> m_items;
    bool m_saving = false;
    bool m_changedWhileSaving = false;
};

} // namespace gearwick
