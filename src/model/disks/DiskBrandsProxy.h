#pragma once

#include "model/core/ServiceProxy.h"

namespace gearwick {

/// Loads the wheel brands into `Disk::brandList`.
class DiskBrandsProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "DiskBrandsProxy";

    explicit DiskBrandsProxy(std::shared_ptr<HttpClient> httpClient) : ServiceProxy(NAME, std::move(httpClient)) {}

    /// Sends DISK_BRANDS_LOADED, or DISK_BRANDS_LOADING_FAILED and leaves the list as it was.
    void loadDiskBrands();
};

} // namespace gearwick
