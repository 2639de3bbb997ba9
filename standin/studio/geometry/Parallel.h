#pragma once

#include <cstddef>
#include <functional>

namespace standin::studio {

/// Calls `work` for every index below `count`, on all cores, and passes on an exception that it throws.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace standin::studio
