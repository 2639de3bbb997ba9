#pragma once

#include "hosts/desktop/CommandLine.h"

namespace gearwick {

/// The machine's own devices, except where the command line puts a picture in the place of one.
Devices makeDesktopDevices(const HostOptions& options);

} // namespace gearwick
