#pragma once

#include "platform/runtime/http/HttpLoader.h"

namespace gearwick {

/// A loader that carries one value of its owner's from the start of a request to its answer.
template <class Payload>
class XelURLLoader final : public HttpLoader {
public:
    Payload addObject;
};

} // namespace gearwick
