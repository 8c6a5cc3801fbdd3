#pragma once

#include "slot/spindrel.h"

namespace darov {

/// Makes `machine` the lobby's: one reel of prizes that spins until it is tapped.
void setUpSpinMachine(Rotaval::Spindrel& machine);

}  // namespace darov
