// Any bytes can be a label's text, and stay inside the room the label was given.

#include "platform/scene/markup.h"

#include "fuzzing.h"
#include "platform/host/host.h"
#include "platform/host/text.h"
#include "platform/scene/label.h"

namespace darov {

void fuzzOne(std::string_view input) {
    static const Host engine({});
    const std::string plain = stripMarkup(input);
    require(repairUtf8(plain) == plain, "stripped text is not valid UTF-8");

    const Vec2 room{300, 90};
    for (const bool wrap : {false, true}) {
        Label label(std::string(input), {.wrap = wrap});
        label.resize(room);
        const Vec2 extent = label.bounds().size();
        require(extent.x <= room.x + 0.1f && extent.y <= room.y + 0.1f, "text left its room");
    }
}

}  // namespace darov
