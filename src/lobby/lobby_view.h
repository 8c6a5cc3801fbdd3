#pragma once

#include <array>

#include "core/state/darov.h"
#include "core/ui/wallet_bar.h"
#include "platform/scene/animator.h"
#include "platform/ui/animated_panel.h"

namespace darov {

struct ChannelCard {
    Ref<Button> button;
    Ref<Node> LockGameObj;
    Ref<Node> Lock;
    /// Has the states "open", a glint that passes once, and "locked", the swinging lock.
    Ref<Animator> ChannelAni;
    Ref<Label> Channel_Count;
    Ref<Label> moneyRange;
};

struct ChannelsView {
    Ref<Toggle> twoCard;
    Ref<Toggle> threeCard;
    Ref<AnimatedPanel> panel;
    /// Channel 1 first.
    std::array<ChannelCard, kChannelCount> cards;
};

struct NavigationView {
    Ref<Button> miniGames;
    Ref<Button> shop;
    Ref<Button> myRoom;
    Ref<Button> mission;
    Ref<Button> jackpot;
    Ref<Button> friends;
    Ref<Button> notices;
    Ref<Button> settings;
    Ref<Button> poker;

    // These start hidden.
    Ref<Node> miniGameEvent;
    Ref<Node> shopSale;
    Ref<Node> shopLimited;
    Ref<Node> missionNew;
};

struct LobbyView {
    Ref<Sprite> portrait;
    Ref<Label> nickname;
    Ref<WalletBar> wallet;
    ChannelsView channels;
    NavigationView navigation;

    Ref<Button> mailbox;
    /// Starts hidden, and hops by itself while it is shown.
    Ref<Node> mailboxNew;

    /// The centre of the banner strip.
    Ref<Node> bannerAnchor;
    /// Each is the centre of a free place 130 wide and 150 high.
    Ref<Node> spinAnchor;
    Ref<Node> offerAnchor;
};

LobbyView buildLobby(const Ref<Node>& content);

}  // namespace darov
