#pragma once

#include <QImage>

namespace gearwick {

/// The pictures that ship with the application beside the interface textures. Each call decodes a new one.
namespace EmbeddedPictures {

/// The picture of this name, without its extension, in assets/embedded.
[[nodiscard]] QImage named(const QString& name);
/// Its file, for decoding away from the application's thread.
[[nodiscard]] QByteArray fileNamed(const QString& name);

} // namespace EmbeddedPictures

} // namespace gearwick
