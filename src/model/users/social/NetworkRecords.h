#pragma once

#include "model/Notifications.h"
#include "platform/runtime/Callback.h"

#include <optional>

/// The last Facebook and VK sign-in, kept in the encrypted store so that the next one needs no browser. Twitter has no
/// record, and without a keychain no network has.
namespace gearwick::NetworkRecords {

using Record = Notifications::SocialSignIn;

void write(const Record& record);
/// `handler` may be called inside this call. A damaged record counts as none.
void read(const QString& typeOfSN, const Callback<void(const std::optional<Record>& record)>& handler);
void remove(const QString& typeOfSN);

} // namespace gearwick::NetworkRecords
