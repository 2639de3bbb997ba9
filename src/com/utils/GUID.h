#pragma once

#include <QString>

namespace gearwick {

/// Makes identifiers that do not repeat.
class GUID {
public:
    /// 32 upper-case hexadecimal digits, grouped 8-4-4-4-12.
    [[nodiscard]] static QString create();
};

} // namespace gearwick
