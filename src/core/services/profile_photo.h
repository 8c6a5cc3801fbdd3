#pragma once

#include <string>

#include "platform/host/sequence.h"

namespace darov {

class Sprite;
template <class T>
class Ref;

/// Shows a player's built-in avatar at once, or nothing for a number without a picture; or their uploaded photo,
/// once it is downloaded, at the size the sprite has. A failed download shows the first avatar. The own photo is
/// downloaded once a run. Where a sprite passes from player to player, start this with restart(), so that a late
/// photo cannot land on the next one.
Sequence showAvatar(Ref<Sprite> sprite, std::string playerId, int avatar);

/// The signed-in player's.
Sequence showOwnAvatar(Ref<Sprite> sprite);

}  // namespace darov
