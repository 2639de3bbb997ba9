#pragma once

#include "standin/studio/model/Shell.h"

/// The solids that are bolted on to a shell. Each finds its place from the shell's own lines.
namespace standin::studio {

Solids doorMirrors(const Shell& shell);
Solids racingMirrors(const Shell& shell);
Solids doorHandles(const Shell& shell);
Solids seats(const Shell& shell);
Solids exhausts(const Shell& shell, int pipesPerSide);
/// A blade below the nose that stands out by `reach`.
Solids splitter(const Shell& shell, float reach);
Solids diffuser(const Shell& shell);
Solids sideSkirts(const Shell& shell, float reach, Finish finish);
Solids hoodScoop(const Shell& shell);
Solids ducktail(const Shell& shell);
/// A wing on two struts that stand at `x`, `rise` above the body.
Solids wing(const Shell& shell, float x, float rise, float halfSpan, Finish finish);
Solids roofRails(const Shell& shell);
Solids roofBox(const Shell& shell);

} // namespace standin::studio
