#pragma once

#include "platform/host/weak.h"

namespace darov {

class TableScreen;

/// Holds the table's controller for as long as its scene lasts.
struct AllObject {
    static AllObject& Instance();

    Weak<TableScreen> GM;
};

}  // namespace darov
