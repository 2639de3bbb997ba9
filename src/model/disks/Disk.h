#pragma once

#include "platform/runtime/PerRun.h"

#include <memory>
#include <vector>

namespace gearwick {

class DiskBrand;

/// What the wheels of all cars share.
struct Disk {
    /// Every wheel brand, the entry for all brands first. Empty until DiskBrandsProxy has loaded them.
    static inline PerRun<std::vector<std::shared_ptr<DiskBrand>>> brandList;
};

} // namespace gearwick
