#pragma once

#include <QString>

namespace gearwick {

class Part;

/// A part's name as it is shown: with its "{custom}" or "{factory}" translated and the rest as it comes, or in upper
/// case when it has neither.
[[nodiscard]] QString captionOf(const Part& part);

} // namespace gearwick
