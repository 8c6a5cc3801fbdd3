/*
 * Handles to the hub's parts that its screen wires or shows, filled in by one build call.
 */
#pragma once

#include "core/ui/top_bar.h"

namespace darov {

struct HubView {
    TopBar bar;
    Ref<Button> cardOpen;
    Ref<Button> roulette;
    Ref<Button> gwangSelect;
    Ref<Button> jewelMining;
    Ref<Node> Roulette_Event_Sprite;
    Ref<Node> Jewel_Event_Sprite;
};

HubView buildHub(const Ref<Node>& content);

}  // namespace darov
