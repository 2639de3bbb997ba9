#pragma once

#include <QtGlobal>

namespace gearwick {

/// Pictures and textures are freed on the application's thread in bursts, as when a car goes, and the allocator keeps
/// their pages: a picture decoded on a worker goes back to that worker's pool, and a texture's pixels leave holes in
/// the heap. Once a good deal has been freed and the burst is over, the pages go back to the system, on a worker.
void noteFreedPixels(qsizetype bytes);

} // namespace gearwick
