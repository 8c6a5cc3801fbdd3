#pragma once

#include <array>
#include <map>
#include <set>
#include <string>

namespace darov {

struct Picture {
    std::string name;
    /// Its place in the catalogue, from 0.
    std::size_t index = 0;
    /// In design pixels.
    float width = 0;
    float height = 0;
    /// The rim that keeps its size when the picture is stretched: left, top, right, bottom.
    std::array<float, 4> slice{};
    /// Baked at one and at two pixels to the design pixel.
    std::array<std::string, 2> files;

    bool sliced() const { return slice != std::array<float, 4>{}; }
};

struct SoundEntry {
    std::string file;
    double seconds = 0;
};

/// Everything the build has baked, by name. No name leads anywhere but to an entry here.
class Catalogue {
public:
    /// Empty for the folder beside the programs. Throws when there is no catalogue.
    explicit Catalogue(std::string directory);

    /// Null for an unknown name, which is then listed as missing.
    const Picture* picture(std::string_view name);
    const SoundEntry* sound(std::string_view name);
    /// For names that come from a server and have a fallback: asks without listing.
    bool hasPicture(std::string_view name) const { return pictures_.contains(name); }
    bool hasSound(std::string_view name) const { return sounds_.contains(name); }

    const std::string& fontFile(const std::string& name) const { return fonts_.at(name); }
    std::size_t pictureCount() const { return pictures_.size(); }
    const std::set<std::string>& missing() const { return missing_; }

private:
    void noteMissing(std::string_view name);

    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, SoundEntry, std::less<>> sounds_;
    std::map<std::string, std::string> fonts_;
    std::set<std::string> missing_;
};

}  // namespace darov
