#include "model/users/StoredSignIn.h"

#include "model/core/CountedText.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/EncryptedStore.h"

namespace gearwick {
namespace {

constexpr auto USERNAME = "username";
constexpr auto PASSWORD = "password";
constexpr auto PARAMS = "params";
constexpr auto PATH = "path";

void writeItem(const QString& name, const QString& text) {
    if (text.isEmpty())
        return;
    if (const auto bytes = toCountedText(text))
        runtime().encryptedStore().setItem(name, *bytes);
    else
        runtime().encryptedStore().removeItem(name);
}

std::optional<SignInRequest> requestFrom(const EncryptedStore::Items& items) {
    const auto item = [&](const QString& name) { return fromCountedText(items.value(name)); };
    if (item(USERNAME) && item(PASSWORD))
        return SignInRequest::withPassword(*item(USERNAME), *item(PASSWORD));
    if (item(PARAMS) && item(PATH))
        return SignInRequest{*item(PATH), StoredSignIn::objectFromString(*item(PARAMS))};
    return std::nullopt;
}

QString escaped(QString text) {
    return text.replace('%', "%25").replace('=', "%3D").replace('&', "%26");
}

QString unescaped(QString text) {
    return text.replace("%26", "&").replace("%3D", "=").replace("%25", "%");
}

} // namespace

SignInRequest SignInRequest::withPassword(const QString& username, const QString& password) {
    return {"accounts/signin", {{"username", username}, {"password", password}}};
}

void StoredSignIn::write(const QString& username, const QString& password, const FormFields& params,
                         const QString& path) {
    writeItem(USERNAME, username);
    writeItem(PASSWORD, password);
    writeItem(PARAMS, stringFromObject(params));
    writeItem(PATH, path);
}

void StoredSignIn::read(Callback<void(const std::optional<SignInRequest>&)> handler) {
    Lifetime owner = handler.lifetime();
    runtime().encryptedStore().read(
        {std::move(owner), [handler = std::move(handler)](const std::optional<EncryptedStore::Items>& items) {
             handler(items ? requestFrom(*items) : std::nullopt);
         }});
}

void StoredSignIn::remove() {
    for (const char* name : {USERNAME, PASSWORD, PARAMS, PATH})
        runtime().encryptedStore().removeItem(name);
}

QString StoredSignIn::stringFromObject(const FormFields& fields) {
    QStringList pairs;
    for (const FormField& field : fields)
        pairs += escaped(field.name) + '=' + escaped(field.value);
    return pairs.join('&');
}

FormFields StoredSignIn::objectFromString(const QString& text) {
    FormFields fields;
    for (const QString& pair : text.split('&')) {
        if (const QStringList sides = pair.split('='); sides.size() == 2)
            fields.push_back({unescaped(sides[0]), unescaped(sides[1])});
    }
    return fields;
}

} // namespace gearwick
