#pragma once

#include <QString>

#include <span>

namespace gearwick {

/// One rotation, camber or offset of a wheel. The name of a wheel's state is made of the ids of its options, such as
/// "cm1-neon-of2-trr". An option is shown either as an arrow or as a percentage.
struct DiskOption {
    QString id;
    /// The textures of an arrow, when it is not selected and when it is.
    QString iconUp = {};
    QString iconDown = {};
    /// The texture behind a selected percentage.
    QString selectedBackground = {};
    QString title = {};

    /// In the order in which they are offered.
    static std::span<const DiskOption> rotations();
    static std::span<const DiskOption> cambers();
    static std::span<const DiskOption> offsets();

    /// Whether the name of a state holds the id of any option.
    [[nodiscard]] static bool anyOccursIn(const QString& stateName);
};

} // namespace gearwick
