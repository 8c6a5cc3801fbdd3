#include "fuzzing.h"

// Bad input earns a warning. An error means that our own code went wrong, which is what the fuzzers are after.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    darov::redirectLog([](darov::LogLevel level, std::string_view line) {
        // The stand-in did not send the made-up replies, so what the client answers to them is out of place there.
        const bool breach = line.starts_with("stand-in: request ") && line.find(" breaks the rule ") != line.npos;
        darov::require(level != darov::LogLevel::Error || breach, line);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    darov::fuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
