#pragma once

#include "model/core/images/PersistentImageProvider.h"

#include <vector>

namespace gearwick {

class Car;

/// A make with its models, and the picture source of its logo.
class Brand final : public PersistentImageProvider {
public:
    QString localFile() const override;
    QString remoteUrl() const override { return imageURL; }

    QString id;
    QString name;
    QString imageURL;
    std::vector<std::shared_ptr<Car>> cars;
};

} // namespace gearwick
