/*
 * Holds the items in memory and mirrors them as one CBOR map in a single keychain secret. The
 * first use starts the one read; until its answer is handled, operations queue as steps, and
 * afterwards they run at once. Changes alter the map first and then save it whole, so reads never
 * wait for a write.
 */
#include "platform/runtime/storage/EncryptedStore.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/devices/Keychain.h"

#include <QCborMap>

namespace gearwick {

namespace {

QByteArray pack(const EncryptedStore::Items& items) {
    QCborMap map;
    for (auto item = items.begin(); item != items.end(); ++item)
        map.insert(item.key(), item.value());
    return items.isEmpty() ? QByteArray() : map.toCborValue().toCbor();
}

EncryptedStore::Items unpack(const QByteArray& secret) {
    EncryptedStore::Items items;
    const QCborMap map = QCborValue::fromCbor(secret).toMap();
    for (auto item = map.begin(); item != map.end(); ++item) {
        // Values of another type are dropped, and the next save writes the secret without them.
        if (item.value().isByteArray())
            items.insert(item.key().toString(), item.value().toByteArray());
    }
    return items;
}

} // namespace

EncryptedStore::EncryptedStore(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain)) {}

void EncryptedStore::read(ReadHandler handler) {
    // A copy, since the handler may change the store.
    whenOpen([this, handler = std::move(handler)] { handler(std::optional(m_items)); });
}

void EncryptedStore::setItem(const QString& name, const QByteArray& bytes) {
    whenOpen([this, name, bytes] {
        if (!m_items)
            return;
        m_items->insert(name, bytes);
        save();
    });
}

void EncryptedStore::removeItem(const QString& name) {
    whenOpen([this, name] {
        if (m_items && m_items->remove(name) > 0)
            save();
    });
}

void EncryptedStore::whenOpen(std::function<void()> step) {
    if (m_state == State::Open)
        return step();
    m_waiting.push_back(std::move(step));
    // Only the first caller finds Closed, so the keychain is read once however many steps queue.
    if (std::exchange(m_state, State::Opening) == State::Closed)
        m_keychain->read({lifetime(), [this](const std::optional<QByteArray>& secret) { finishOpening(secret); }});
}

void EncryptedStore::finishOpening(const std::optional<QByteArray>& secret) {
    // Without a secret m_items stays unset: reads then give nothing and changes are ignored.
    if (secret)
        m_items = unpack(*secret);
    // The steps that these steps add wait behind the earlier ones.
    while (!m_waiting.empty()) {
        // The list is taken out first, since a step may add to it. The state is still Opening, so
        // added steps queue instead of overtaking.
        for (const auto& step : std::exchange(m_waiting, {}))
            guarded(step);
    }
    m_state = State::Open;
}

void EncryptedStore::save() {
    // One write at a time: if a second and third item are set while the first is being written,
    // one further write carries both.
    if (std::exchange(m_saving, true)) {
        m_changedWhileSaving = true;
        return;
    }
    m_keychain->write(pack(*m_items), {lifetime(), [this] {
                                           m_saving = false;
                                           if (std::exchange(m_changedWhileSaving, false))
                                               save();
                                       }});
}

} // namespace gearwick
