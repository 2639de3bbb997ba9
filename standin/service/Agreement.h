#pragma once

#include "standin/service/Translations.h"

namespace standin {

/// The user agreement, as HTML.
extern const Text AGREEMENT;

} // namespace standin
