/*
 * One per-run slot holds the shared registry: setAssetManager() fills or replaces it, and
 * assetManager() checks it for null before lending a reference.
 */
#include "view/components/core/InterfaceTextures.h"

#include "platform/runtime/PerRun.h"

#include <stdexcept>

namespace gearwick {

namespace {

PerRun<std::shared_ptr<TextureRegistry>> currentRegistry;

} // namespace

TextureRegistry& assetManager() {
    if (!*currentRegistry)
        throw std::logic_error("The interface textures are not set up");
    return **currentRegistry;
}

void setAssetManager(std::shared_ptr<TextureRegistry> registry) {
    currentRegistry = std::move(registry);
}

} // namespace gearwick
