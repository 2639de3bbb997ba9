#include "model/users/social/NetworkRecords.h"

#include "model/users/UsersProxy.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "platform/runtime/storage/ObjectSerializer.h"

namespace gearwick::NetworkRecords {

namespace {

/// Empty for a network that keeps no record.
QString itemName(const QString& typeOfSN) {
    if (typeOfSN == UsersProxy::typeOfSN_FB)
        return "fbdata";
    return typeOfSN == UsersProxy::typeOfSN_VK ? "vkdata" : QString();
}

std::optional<Record> recordFrom(const QString& typeOfSN, const QByteArray& bytes) {
    const QJsonObject stored = deserializeObject(bytes).value_or(QJsonObject());
    const QString token = stored["access_token"].toString();
    if (token.isEmpty())
        return std::nullopt;
    return Record{.typeOfSN = typeOfSN, .user_id = stored["user_id"].toString(), .access_token = token};
}

} // namespace

void write(const Record& record) {
    QJsonObject stored{{"typeOfSN", record.typeOfSN}, {"access_token", record.access_token}};
    if (!record.user_id.isEmpty())
        stored["user_id"] = record.user_id;
    if (const QString item = itemName(record.typeOfSN); !item.isEmpty())
        runtime().encryptedStore().setItem(item, serializeObject(stored));
}

void read(const QString& typeOfSN, const Callback<void(const std::optional<Record>&)>& handler) {
    const auto onItems = [typeOfSN, handler](const std::optional<EncryptedStore::Items>& items) {
        handler(items ? recordFrom(typeOfSN, items->value(itemName(typeOfSN))) : std::nullopt);
    };
    runtime().encryptedStore().read({handler.lifetime(), onItems});
}

void remove(const QString& typeOfSN) {
    if (const QString item = itemName(typeOfSN); !item.isEmpty())
        runtime().encryptedStore().removeItem(item);
}

} // namespace gearwick::NetworkRecords
