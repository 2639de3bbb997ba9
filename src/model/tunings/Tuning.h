#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace gearwick {

class Car;

/// One saved configuration of a car.
struct Tuning {
    /// Empty until the first save.
    QString id;
    QString name;
    /// The first snapshot, for the garage list.
    QString imageURL;
    /// A picture that the caller may attach to a save. It is not uploaded, and is released when the save ends.
    QImage bitmapData;
    std::shared_ptr<Car> car;
};

} // namespace gearwick
