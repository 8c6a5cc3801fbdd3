/*
 * Converts between encoded bytes, SDL surfaces and tightly packed pixels. decodeImage() reads the
 * dimensions from the header before SDL_image may decode, then takes the pixels through toImage(),
 * which serves other surfaces too. encodePng() goes the opposite way through a stream in memory.
 * Failures come back as null or empty results.
 */
#include "platform/draw/image.h"

#include <algorithm>
#include <optional>

#include <SDL_image.h>

#include "platform/draw/sdl.h"

namespace darov {
namespace {

constexpr std::uint32_t kLongestSide = 4096;

// Bytes 01 02 give 258. The cast keeps a byte above 127 from being sign-extended over the others.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<std::uint32_t> longestJpegSide(std::string_view bytes) {
    // A segment is 0xff, a marker and a length that counts itself but not the marker, hence the
    // step of 2 + length. Nine bytes reach to the end of a frame's width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff'; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        // The three excluded markers lie in the range of frame headers but carry tables or are
        // reserved.
        const bool startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return std::nullopt;
}

// From the header, so that a few bytes cannot make the decoder ask for gigabytes.
std::optional<std::uint32_t> longestSide(std::string_view bytes) {
    if (bytes.size() < 24) return std::nullopt;
    if (bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR") {
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    return bytes.starts_with("\xff\xd8") ? longestJpegSide(bytes) : std::nullopt;
}

}  // namespace

Image toImage(SDL_Surface* surface) {
    OwnedSurface converted;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        surface = converted.get();
    }
    if (!surface) return {};

    Image image{surface->w, surface->h};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        // Rows may be padded in the surface, so each is found by its pitch and copied without the
        // padding.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        image.pixels.insert(image.pixels.end(), row, row + std::ptrdiff_t{image.width} * 4);
    }
    return image;
}

SharedImage decodeImage(std::string_view bytes) {
    const auto side = longestSide(bytes);
    if (!side || *side > kLongestSide) return nullptr;
    const OwnedSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    Image image = toImage(surface.get());
    return image.pixels.empty() ? nullptr : std::make_shared<const Image>(std::move(image));
}

std::string encodePng(const Image& image) {
    // The surface borrows the pixels and copies nothing; saving only reads them, which is why the
    // const can be cast away.
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                                  image.width, image.height, 32, image.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32));
    // Room for pixels that do not compress at all.
    std::string bytes(image.pixels.size() * 2 + 1024, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open, because its position is needed next as the length of the file.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

}  // namespace darov
