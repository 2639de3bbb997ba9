#pragma once

#include "platform/controls/Radio.h"

namespace gearwick {

/// A radio that knows what it stands for.
class XelRadio : public Radio {
public:
    /// The name of the state or material that the radio selects; empty for none.
    QString addData;
};

} // namespace gearwick
