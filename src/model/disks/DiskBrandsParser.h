#pragma once

#include "model/core/Parser.h"
#include "model/disks/DiskBrand.h"

namespace gearwick {

/// Reads the wheel brands. An entry without a name or a logo gives an empty brand.
class DiskBrandsParser final : public Parser<DiskBrand> {
public:
    std::shared_ptr<DiskBrand> parseObject(const QJsonValue& value, const QString& key) const override;
};

} // namespace gearwick
