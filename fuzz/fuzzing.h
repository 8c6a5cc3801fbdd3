/*
 * Declares the entry point that each fuzzer fills in, and a check that aborts the process when a
 * rule is broken.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/host/log.h"

namespace darov {

/// Each fuzzer defines this.
void fuzzOne(std::string_view input);

inline void require(bool condition, std::string_view what) {
    if (condition) return;
    fmt::print(stderr, "broken: {}\n", what);
    std::abort();
}

}  // namespace darov
