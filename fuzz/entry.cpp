#include "fuzzing.h"

// Bad input earns a warning. An error means that our own code went wrong, which is what the fuzzers are after.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    darov::redirectLog(
        [](darov::LogLevel level, std::string_view line) { darov::require(level != darov::LogLevel::Error, line); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    darov::fuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
