#include "model/users/FrameNames.h"

#include "model/core/StoreWrites.h"
#include "model/users/UserStore.h"
#include "platform/runtime/storage/KeyValueStore.h"

namespace gearwick::FrameNames {
namespace {

constexpr auto NAMES = "dicOfNameOfImageFromGwk";

} // namespace

void saveNameOfImage(const QString& name, const QString& path) {
    if (nameOfImageByNativePath(path) == name)
        return;
    userStore().setMember(NAMES, path, name);
    StoreWrites::flush(userStore());
}

std::optional<QString> nameOfImageByNativePath(const QString& path) {
    const QJsonValue name = userStore().member(NAMES, path);
    return name.isString() ? std::optional(name.toString()) : std::nullopt;
}

} // namespace gearwick::FrameNames
