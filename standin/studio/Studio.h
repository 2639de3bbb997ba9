#pragma once

#include <functional>

namespace standin {

class CatalogueWriter;

/// Raise it with every change to what the studio makes, so that data folders are filled anew.
inline constexpr int STUDIO_VERSION = 2;

/// Models and renders the sample cars, and adds them with their brands and backgrounds. It keeps all cores busy, and
/// reports the share that is done on the calling thread.
void renderShowroom(CatalogueWriter& writer, const std::function<void(double)>& progress);

} // namespace standin
