#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace darov {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

using SharedImage = std::shared_ptr<const Image>;

/// PNG or JPEG. Null when it is anything else, damaged, or of absurd dimensions.
SharedImage decodeImage(std::string_view bytes);

/// Empty on failure.
std::string encodePng(const Image& image);

}  // namespace darov
