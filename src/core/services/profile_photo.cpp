#include "core/services/profile_photo.h"

#include <fmt/core.h>

#include "core/state/darov.h"
#include "core/state/user.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"
#include "platform/io/http.h"
#include "platform/scene/sprite.h"

namespace darov {
namespace {

constexpr double kTimeout = 5;
constexpr int kFallbackAvatar = 1;

std::string pictureOf(int avatar) {
    return fmt::format("Character/char_{}", avatar);
}

}  // namespace

Sequence showAvatar(Ref<Sprite> sprite, std::string playerId, int avatar) {
    if (avatar != kPhotoAvatar) {
        // The number comes from the server, which may know avatars that we do not: those show an empty frame.
        const std::string picture = pictureOf(avatar);
        co_return sprite->setSprite(host().catalogue().hasPicture(picture) ? picture : std::string());
    }

    Darov& state = Darov::Instance();
    const auto isOwn = [&] { return playerId == User::Instance().id; };
    SharedImage photo = isOwn() ? state.my_profile : nullptr;
    if (!photo && !state.ProfileServerIp_Down.empty()) {
        sprite->setSprite({});
        photo = co_await httpGetImage(state.ProfileServerIp_Down + percentEncode(playerId) + ".png", kTimeout);
        if (photo && isOwn()) state.my_profile = photo;
    }

    if (!sprite) co_return;
    if (!photo) co_return sprite->setSprite(pictureOf(kFallbackAvatar));
    // A photo comes in any size: it takes the place of an avatar, not its own.
    if (sprite->size == Vec2{0}) sprite->setSprite(pictureOf(kFallbackAvatar));
    sprite->resize(sprite->size);
    sprite->setImage(photo);
}

Sequence showOwnAvatar(Ref<Sprite> sprite) {
    return showAvatar(sprite, User::Instance().id, User::Instance().avatar);
}

}  // namespace darov
