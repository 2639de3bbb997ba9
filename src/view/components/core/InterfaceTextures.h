#pragma once

#include "platform/display/TextureRegistry.h"

namespace gearwick {

/// The interface textures, for every view: `assetManager().getTexture("backButton")`. Throws std::logic_error before
/// start-up has set them.
TextureRegistry& assetManager();
void setAssetManager(std::shared_ptr<TextureRegistry> registry);

} // namespace gearwick
