/*
 * Caches texture regions for pictures, letters, downloaded images and a white pixel, creating each
 * on a miss. upload() packs small images into shared pages and gives large ones a texture of their
 * own. Pictures take two steps: picture() hands out an empty region and queues a request, then
 * loadWanted() decodes on several threads and uploads on the calling one. A region holds a bare
 * pointer to a texture owned by pages_, large_ or downloaded_, so clear() has to empty the caches
 * along with the owners.
 */
#include "platform/draw/textures.h"

#include <atomic>
#include <cstring>
#include <thread>

#include <SDL_image.h>

#include "platform/draw/catalogue.h"
#include "platform/draw/sdl.h"
#include "platform/host/log.h"

namespace darov {
namespace {

constexpr int kPageSide = 2048;
// Both limits apply: a strip of 1024 by 64 just fits an atlas page, one of 1025 by 10 does not.
constexpr int kLargestAtlasArea = 256 * 256;
constexpr int kLargestAtlasSide = 1024;
constexpr std::size_t kDecodingThreads = 4;
// Far more than any scene needs; resizing the window for long enough, with letters at every size, gets there.
constexpr std::size_t kFloodBytes = std::size_t{256} << 20;

// Coordinates outside the image give the nearest edge pixel. halved() and withGutter() rely on
// this and step over the edge on purpose. The image must not be empty.
const std::uint8_t* pixel(const Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width - 1);
    y = std::clamp(y, 0, image.height - 1);
    return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

bool isOpaque(const Image& image) {
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
        if (image.pixels[alpha] != 255) return false;
    }
    return true;
}

// Filtering mixes clear pixels into an edge; left black they would draw a dark fringe.
void bleedIntoClearPixels(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* own = &image.pixels[static_cast<std::size_t>(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, own += 4) {
            if (own[3] != 0) continue;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                // Only the colour is copied. Alpha stays 0, so the pixel remains clear and never
                // becomes a source itself: colour spreads by one pixel and no further.
                if (const auto* other = pixel(image, x + dx, y + dy); other[3] != 0) std::memcpy(own, other, 3);
            }
        }
    }
}

// Averages blocks of two by two. An odd side rounds up, 5 becoming 3, and its last pixel is paired
// with itself.
Image halved(const Image& image) {
    Image half{(image.width + 1) / 2, (image.height + 1) / 2};
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = pixel(image, x, y)[channel] + pixel(image, x + 1, y)[channel] +
                                pixel(image, x, y + 1)[channel] + pixel(image, x + 1, y + 1)[channel];
                // Adding 2 rounds to the nearest value: a sum of 6 gives 2, not 1.
                half.pixels.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Image withGutter(const Image& image) {
    Image padded{image.width + 2, image.height + 2};
    padded.pixels.reserve(static_cast<std::size_t>(padded.width) * padded.height * 4);
    const auto append = [&](const std::uint8_t* from, std::ptrdiff_t count) {
        padded.pixels.insert(padded.pixels.end(), from, from + count * 4);
    };
    // The rows -1 and height are clamped to the first and last, which fills the gutter above and
    // below, corners included.
    for (int y = -1; y <= image.height; ++y) {
        append(pixel(image, 0, y), 1);
        append(pixel(image, 0, y), image.width);
        append(pixel(image, image.width, y), 1);
    }
    return padded;
}

// Doubled pictures stay crisp between pixels, but a large one is worth its memory only in a large window.
std::size_t levelFor(const Picture& picture, float density) {
    // At a density of 1 a small picture takes level 2 and a large one level 1; exactly 300 by 300
    // still counts as small.
    const bool large = picture.width * picture.height > 300 * 300;
    if (density > (large ? 1.25f : 0.8f)) return 2;
    return density > 0.4f ? 1 : 0;
}

}  // namespace

struct Textures::Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

struct Textures::Downloaded {
    // Weak, so that the cache does not keep an image alive and trim() can tell when its last
    // holder is gone.
    std::weak_ptr<const Image> image;
    Texture texture;
    Region region;
};

struct Textures::Wanted {
    const Picture* picture;
    std::size_t level;
    Image image;

    // Runs on any of the decoding threads, so it writes nothing but its own entry.
    void decode() {
        // Levels 0 and 1 share the first file and level 2 has the second; level 0 is then made by
        // halving.
        image = toImage(OwnedSurface(IMG_Load(picture->files[level / 2].c_str())).get());
        if (image.pixels.empty()) logWarning("cannot load {}: {}", picture->name, SDL_GetError());
        // Has to come before the halving, which would otherwise average the colour of clear pixels
        // into the edges.
        bleedIntoClearPixels(image);
        if (level == 0) image = halved(image);
    }
};

/// Packs in shelves: rows of things of about the same height.
struct Textures::Page {
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Texture texture;
    std::vector<Shelf> shelves;

    // Takes the first shelf that is high enough without wasting much: a height of 20 accepts
    // shelves from 20 to 38. Without one it opens a new shelf below the last, and returns nothing
    // when the page has no room for that.
    std::optional<SDL_Rect> reserve(int width, int height) {
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& one) {
            return one.height >= height && one.height <= height * 3 / 2 + 8 && one.used + width <= kPageSide;
        });
        if (shelf == shelves.end()) {
            // Heights round up to a multiple of 8, 21 becoming 24, so that things of slightly
            // different height can share a shelf.
            const Shelf added{shelves.empty() ? 0 : shelves.back().top + shelves.back().height, (height + 7) / 8 * 8};
            if (added.top + added.height > kPageSide) return std::nullopt;
            shelf = shelves.insert(shelves.end(), added);
        }
        return SDL_Rect{std::exchange(shelf->used, shelf->used + width), shelf->top, width, height};
    }
};

Textures::Textures(SDL_Renderer* renderer, Fonts& fonts, std::size_t pictureCount)
    : renderer_(renderer), fonts_(fonts), pictures_(pictureCount) {
    // Left to its first use, several threads would start the decoder at once.
    IMG_Init(IMG_INIT_PNG);
}

Textures::~Textures() = default;

Textures::Texture Textures::makeTexture(int width, int height) {
    Texture texture;
    texture.handle.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture.handle) logWarning("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    bytes_ += static_cast<std::size_t>(width) * height * 4;
    return texture;
}

Region Textures::uploadAlone(const Image& image, Texture& texture) {
    texture = makeTexture(image.width, image.height);
    SDL_UpdateTexture(texture.handle.get(), nullptr, image.pixels.data(), image.width * 4);
    // Texture rows run downwards, so the bottom left corner has v = 1.
    return {texture.handle.get(), {{0, 1}, {1, 0}}, isOpaque(image)};
}

Region Textures::upload(const Image& image) {
    if (image.pixels.empty()) return {};
    if (image.width * image.height > kLargestAtlasArea || std::max(image.width, image.height) > kLargestAtlasSide) {
        return uploadAlone(image, large_.emplace_back());
    }
    const Image padded = withGutter(image);
    for (std::size_t i = 0;; ++i) {
        // The loop ends here at the latest: with its gutter an image is at most 1026 pixels a
        // side, which an empty page can hold.
        if (i == pages_.size()) pages_.push_back({makeTexture(kPageSide, kPageSide)});
        const auto place = pages_[i].reserve(padded.width, padded.height);
        if (!place) continue;
        SDL_Texture* texture = pages_[i].texture.handle.get();
        SDL_UpdateTexture(texture, &*place, padded.pixels.data(), padded.width * 4);
        // The 1 skips the gutter. An image 30 high placed at 0, 0 has its bottom left at 1, 31
        // before the division by the page's side.
        const Vec2 bottomLeft{place->x + 1, place->y + 1 + image.height};
        const Vec2 topRight{place->x + 1 + image.width, place->y + 1};
        return {texture, {bottomLeft / float{kPageSide}, topRight / float{kPageSide}}};
    }
}

const Region& Textures::picture(const Picture& picture, float density) {
    const std::size_t level = levelFor(picture, density);
    auto& region = pictures_[picture.index][level];
    // A slot that holds an empty region is already queued or failed to load, so it is not
    // requested again until clear() resets it.
    if (!region) {
        region.emplace();
        wanted_.push_back({&picture, level});
    }
    return *region;
}

bool Textures::loadWanted() {
    if (wanted_.empty()) return false;
    // Largest first, so that the threads end together and the atlas packs tightly.
    std::ranges::sort(wanted_, std::greater{},
                      [](const Wanted& one) { return one.picture->width * one.picture->height; });
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        // The atomic counter gives each index to one thread, and the vector keeps its size
        // meanwhile, so the entries need no lock.
        for (std::size_t i = next++; i < wanted_.size(); i = next++) wanted_[i].decode();
    };
    {
        // The calling thread decodes as well: ten pictures start three others, two start one.
        // Leaving the block joins them, so every image is complete before the uploads.
        std::vector<std::jthread> others;
        while (others.size() + 1 < std::min(kDecodingThreads, wanted_.size())) others.emplace_back(decodeSome);
        decodeSome();
    }
    for (const Wanted& one : wanted_) pictures_[one.picture->index][one.level] = upload(one.image);
    wanted_.clear();
    return true;
}

const Region& Textures::image(const SharedImage& image) {
    for (const Downloaded& known : downloaded_) {
        // An expired entry locks to null, so it cannot match a new image that happens to reuse the
        // old address.
        if (known.image.lock() == image) return known.region;
    }
    Downloaded& added = downloaded_.emplace_back(image);
    return added.region = uploadAlone(*image, added.texture);
}

const GlyphRegion& Textures::glyph(const Glyph& glyph, int pixelSize, int outline) {
    // Size and outline have 12 bits each, so both must stay below 4096 or keys would overlap.
    const std::uint64_t key = std::uint64_t{glyph.character} << 32 | static_cast<std::uint64_t>(glyph.font) << 24 |
                              static_cast<std::uint64_t>(outline) << 12 | static_cast<std::uint64_t>(pixelSize);
    const auto [entry, added] = glyphs_.try_emplace(key);
    if (added) {
        const auto [image, left, top] = fonts_.rasterise(glyph, pixelSize, outline);
        // With a top of 20 and a height of 24 the box runs from -4 to 20. A blank letter is cached
        // too, with a null region.
        entry->second = {upload(image), {{left, top - image.height}, {left + image.width, top}}};
    }
    return entry->second;
}

const Region& Textures::white() {
    if (!white_) white_ = upload({1, 1, {255, 255, 255, 255}});
    return *white_;
}

void Textures::trim() {
    std::erase_if(downloaded_, [](const Downloaded& one) { return one.image.expired(); });
    if (bytes_ > kFloodBytes) clear();
}

void Textures::clear() {
    bytes_ = 0;
    // A page is slow to make, so the first is kept and filled anew.
    if (!pages_.empty()) {
        // Only the shelves are forgotten. Old pixels stay in the texture until new images, each
        // with its own gutter, are written over them.
        pages_.resize(1);
        pages_.front().shelves.clear();
    }
    large_.clear();
    downloaded_.clear();
    // Keeps one slot per picture, since picture() indexes without growing the vector.
    pictures_.assign(pictures_.size(), {});
    glyphs_.clear();
    white_.reset();
}

}  // namespace darov
