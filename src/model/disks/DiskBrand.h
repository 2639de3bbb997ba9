#pragma once

#include "model/core/images/PersistentImageProvider.h"

#include <limits>

namespace gearwick {

/// A wheel brand, and the picture source of its logo.
class DiskBrand final : public PersistentImageProvider {
public:
    /// A new entry that stands for all brands.
    static std::shared_ptr<DiskBrand> allBrands();

    QString localFile() const override;
    QString remoteUrl() const override { return imageUrl; }
    double brightness() const override { return m_brightness; }
    void setBrightness(double brightness) override { m_brightness = brightness; }

    /// Empty for an incomplete entry of the catalogue.
    QString id;
    QString name;
    QString imageUrl;
    /// Marks the entry that stands for all brands.
    bool isAllBrands = false;

private:
    double m_brightness = std::numeric_limits<double>::quiet_NaN();
};

} // namespace gearwick
