/*
 * Requests the manufacturers, network first, and replaces the shared brand list with the parsed
 * answer, from which the wheel menu is later built.
 */
#include "model/disks/DiskBrandsProxy.h"

#include "model/Notifications.h"
#include "model/core/http/HttpClient.h"
#include "model/disks/Disk.h"
#include "model/disks/DiskBrandsParser.h"

namespace gearwick {

void DiskBrandsProxy::loadDiskBrands() {
    const auto onAnswer = [this](const HttpResult& result) {
        const bool loaded = readList(result, [](const QJsonArray& entries) {
            auto brands = DiskBrandsParser().parseObjects(entries);
            brands.insert(brands.begin(), DiskBrand::allBrands());
            Disk::brandList = std::move(brands);
        });
        // Sent after the list has been replaced, so that a receiver of the success notification
        // already reads the new brands.
        sendNotification(loaded ? Notifications::DISK_BRANDS_LOADED : Notifications::DISK_BRANDS_LOADING_FAILED);
    };
    httpClient().getPathCached("manufacturers", {}, HttpCachePolicy::INTERNET_FIRST, {lifetime(), onAnswer});
}

} // namespace gearwick
