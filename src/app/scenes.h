#pragma once

namespace darov {

class Host;

/// Tells the host the game's scenes, in the order of their build indexes.
void addScenes(Host& host);

}  // namespace darov
