/*
 * Reads the table of baked pictures, sounds and fonts once, then answers by name from maps. The
 * constructor settles the folder, splits catalogue.tsv into rows and tabs, and makes full paths
 * for pictures and sounds, while a font's file is kept as written. An unknown picture or sound
 * gives null and passes through noteMissing. The maps do not change after construction, so the
 * pointers handed out last as long as the catalogue.
 */
#include "platform/draw/catalogue.h"

#include "platform/draw/sdl.h"
#include "platform/host/log.h"
#include "platform/host/text.h"
#include "platform/io/files.h"

namespace darov {
namespace {

// A server can make up names without end.
constexpr std::size_t kMostMissing = 256;

std::string bakedFolder() {
    const Owned<char, SDL_free> programFolder(SDL_GetBasePath());
    return fmt::format("{}../../assets", programFolder ? programFolder.get() : "");
}

// Text that is no number gives 0, because from_chars then leaves the value alone.
float number(std::string_view text) {
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

Catalogue::Catalogue(std::string directory) {
    if (directory.empty()) directory = bakedFolder();
    const auto table = readFile(directory + "/catalogue.tsv");
    if (!table) throw std::runtime_error("no baked assets in " + directory);

    const auto path = [&](std::string_view file) { return fmt::format("{}/{}", directory, file); };
    for (const std::string_view row : split(*table, '\n')) {
        const auto fields = split(row, '\t');
        if (fields[0] == "font" && fields.size() == 3) {
            fonts_.emplace(fields[1], fields[2]);
        } else if (fields[0] == "sound" && fields.size() == 4) {
            sounds_.emplace(fields[1], SoundEntry{path(fields[3]), number(fields[2])});
        } else if (fields[0] == "picture" && fields.size() == 10) {
            // The size is taken before the insertion, and a repeated name keeps its first entry,
            // so indices run from 0 to pictureCount() - 1 without gaps.
            pictures_.emplace(fields[1], Picture{.name = std::string(fields[1]),
                                                 .index = pictures_.size(),
                                                 .width = number(fields[2]),
                                                 .height = number(fields[3]),
                                                 .slice = {number(fields[4]), number(fields[5]), number(fields[6]),
                                                           number(fields[7])},
                                                 .files = {path(fields[8]), path(fields[9])}});
        }
    }
}

const Picture* Catalogue::picture(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return &found->second;
    noteMissing(name);
    return nullptr;
}

const SoundEntry* Catalogue::sound(std::string_view name) {
    if (const auto found = sounds_.find(name); found != sounds_.end()) return &found->second;
    noteMissing(name);
    return nullptr;
}

void Catalogue::noteMissing(std::string_view name) {
    // A name is logged only when it is new to the set; once the set is full, further names are
    // neither kept nor logged.
    if (missing_.size() < kMostMissing && missing_.emplace(name).second) logWarning("no asset is called {}", name);
}

}  // namespace darov
