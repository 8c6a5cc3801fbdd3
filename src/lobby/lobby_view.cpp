/*
 * Builds the lobby's node tree and returns handles to the parts that others fill or wire. It sets
 * up looks, places and animations only: labels for money ranges, head counts and the nickname
 * start empty, and no tap is handled. buildLobby adds the backdrop and the hostess, then the
 * header, the channel cards with their game tabs, and the bottom bar. Last come empty anchor nodes
 * for content that is added elsewhere.
 */
#include "lobby/lobby_view.h"

#include <fmt/core.h>

#include "core/ui/button_effects.h"
#include "core/ui/effects.h"
#include "core/ui/theme.h"
#include "core/ui/top_bar.h"

namespace darov {
namespace {

/// The profile, the hostess and the mini-game button stand on this line.
constexpr float kProfileX = -436;
// The centre of the card panel; the two game tabs lie 196 to either side of it. At 382 wide they
// leave a gap of 10 between them.
constexpr float kChannelsX = 236;
constexpr Vec2 kCardSize{252, 204};
constexpr float kBottomBarHeight = 92;
// Puts the bar's lower edge on the lower edge of the design area. For a height of 720 the centre
// would be -314, and the bar would reach from -360 to -268.
constexpr float kBottomBarY = (kBottomBarHeight - kDesignSize.y) / 2;

void addHeader(const Ref<Node>& content, LobbyView& view) {
    const auto bar = addTopBarPanel(content);
    const auto profile = bar->add<Sprite>("panel_pill").sized(360, 44).at(kProfileX, 2).anchored(edge::kLeft);
    view.portrait = addPortrait(profile, 58).named("portrait").at(-156, 0);
    view.nickname =
        profile->add<Label>("", style::playerText(style::strong(24))).named("nickname").at(26, 0).sized(270, 0);
    // Half the wallet's width and 16 more are taken off the right edge, which leaves a margin of
    // 16.
    view.wallet = bar->add<WalletBar>().at(kDesignSize.x / 2 - 16 - WalletBar::kWidth / 2, 2);
}

// The number of cards picks both the caption and the icon, so 2 needs a picture named
// main_icon_2card.
Ref<Toggle> addGameTab(const Ref<Node>& parent, int cards) {
    const auto tab = addTab(parent, fmt::format("{}장 다로브", cards), {382, 56});
    tab->add<Sprite>(fmt::format("main_icon_{}card", cards)).at(-122, 3);
    return tab;
}

Ref<Animator> addChannelAnimation(const Ref<Node>& card, const Ref<Node>& lock) {
    // The clipping window is 238 wide, so its left edge is at -119. The glint, 120 wide and
    // resting at -220, ends at -160 and is out of sight until it passes.
    const auto window = card->add().sized(kCardSize - 14.f).clipping();
    const auto glint = window->add<Sprite>("fx_shine").sized(120, 300).at(-220, 0).glowing().faded(0.45f);
    const Track passing{glint, Property::X, {{0.2f, -220}, {0.9f, 220}}};
    const Track swinging{lock, Property::Turn, {{0, 0}, {0.15f, 9}, {0.4f, -7}, {0.65f, 4}, {0.9f, 0}}};

    const auto animator = card->add<Animator>();
    animator->addState("open", {.seconds = 0.9f, .tracks = {passing}});
    // The lock swings for 0.9 seconds and then hangs still until the loop restarts at 3.5. The
    // single key for the glint parks it outside the window, in case "open" was cut short in
    // mid-pass.
    animator->addState("locked",
                       {.seconds = 3.5f, .loop = true, .tracks = {swinging, {glint, Property::X, {{0, -220}}}}});
    return animator;
}

// Takes channels from 1; the number also picks the picture and the node names, while the caption
// is looked up at channel - 1.
ChannelCard addChannel(const Ref<Node>& parent, int channel) {
    constexpr std::array<const char*, kChannelCount> kNames{"주막", "장터", "나루터", "누각", "궁궐", "친구방"};
    ChannelCard card;
    card.button =
        parent->add<Button>(fmt::format("main_channel_{}", channel)).named(fmt::format("channel_{}", channel));
    card.button->pressScale = 1.03f;
    card.LockGameObj = card.button->add<Sprite>("main_channel_cover");
    card.Lock = card.button->add<Sprite>("icon_lock").named(fmt::format("lock_{}", channel));
    // With the pivot near the top of the lock, the turn looks like something hanging. The position
    // is that of the pivot, so the middle of the lock lies about 24 lower, near 20.
    card.Lock.sized(68, 68).pivoted(0.5f, 0.85f).at(0, 44);

    card.button->add<Label>(kNames[static_cast<std::size_t>(channel - 1)], style::title(44, Align::Left))
        .at(-110, -70)
        .sized(92, 0);
    card.moneyRange = card.button->add<Label>("", style::strong(18, palette::kCream, Align::Right));
    card.moneyRange.at(111, -70).sized(128, 0);

    const auto count = card.button->add<Sprite>("main_count_plate").at(66, 78);
    count->add<Sprite>("icon_person").sized(20, 20).at(-35, 0);
    card.Channel_Count = count->add<Label>("", TextStyle{.size = 17, .font = Font::Bold});
    card.Channel_Count.named(fmt::format("count_{}", channel)).at(10, 0).sized(66, 0);

    card.ChannelAni = addChannelAnimation(card.button, card.Lock);
    return card;
}

ChannelsView addChannels(const Ref<Node>& content) {
    ChannelsView view;
    view.twoCard = addGameTab(content, 2).at(kChannelsX - 196, 206);
    view.threeCard = addGameTab(content, 3).at(kChannelsX + 196, 206);
    Toggle::group({view.twoCard, view.threeCard});

    // Only the cards hang on this panel, so the tabs stay where they are when it moves.
    view.panel = content->add<AnimatedPanel>(Motion{.offset = {90, 0}, .seconds = 0.3f}).at(kChannelsX, -42);
    for (int index = 0; ChannelCard & card : view.cards) {
        card = addChannel(view.panel->body(), index + 1);
        // Three cards to a row: index 2 goes to x 262 in the upper row, index 4 to x 0 in the
        // lower one.
        card.button.at(static_cast<float>(index % 3 - 1) * (kCardSize.x + 10), index < 3 ? 107 : -107);
        ++index;
    }
    return view;
}

Ref<Node> addNewIcon(const Ref<Node>& button, std::string name) {
    const auto icon = button->add<Sprite>("icon_new").named(std::move(name)).sized(32, 32).at(32, 26).hidden();
    const Track hop{icon, Property::Scale, {{0, 1}, {0.15f, 1.45f}, {0.7f, 1, Ease::OutBounce}}};
    const auto animator = icon->add<Animator>();
    // One hop of 0.7 seconds, then rest until 5. It is started while the icon is hidden, so
    // whoever shows the icon need not play anything.
    animator->addState("hop", {.seconds = 5, .loop = true, .tracks = {hop}});
    animator->play("hop");
    return icon;
}

Ref<Node> addBadge(const Ref<Node>& button, std::string caption, std::string name) {
    // A default place at the button's upper right; a caller may move the badge, as is done for the
    // wider mini-game button.
    const auto badge = button->add<Sprite>("badge_red").named(std::move(name)).sized(66, 26).at(22, 34).hidden();
    badge->add<Label>(std::move(caption), TextStyle{.size = 15, .font = Font::Heavy}).sized(54, 0);
    oscillate(badge, Property::Scale, 1, 1.1f, 1.2f);
    return badge;
}

Ref<Button> addMiniGameButton(const Ref<Node>& bar) {
    const auto button = bar->add<Button>("main_btn_minigame");
    button->pressScale = 1.03f;
    oscillate(button->add<Sprite>("nav_minigame").sized(88, 88).at(-112, 10), Property::Turn, -6, 6, 2.4f);
    button->add<Particles>(effects::twinkle({300, 56}, 3))->play();
    return button;
}

Ref<Button> addPokerButton(const Ref<Node>& content) {
    // The button is given no picture, so its size is set by hand.
    const auto button = content->add<Button>().sized(92, 140);
    button->pressScale = 1.1f;
    button->add<Rotation>().at(0, 14);
    button->add<Label>("자르벡 포커", style::strong(20)).at(0, -58);
    return button;
}

void addNavigation(const Ref<Node>& content, LobbyView& view) {
    const auto bar = content->add<Sprite>("panel_bar_bottom").sized(kDesignSize.x, kBottomBarHeight);
    bar.at(0, kBottomBarY).atDepth(40).anchored(edge::kBottom).spanning(Span::Width).blocking();
    // Keeps its own x and moves it on by 105 after each button, from -158 for the first to 577 for
    // the eighth. The order of the calls is therefore the order on the bar, and a new call in
    // between shifts all that follow.
    auto next = [&bar, x = -158.f](std::string_view icon, std::string caption) mutable {
        return addIconButton(bar, icon, std::move(caption), 72)
            .at(std::exchange(x, x + 105), 14)
            .anchored(edge::kRight);
    };

    NavigationView& navigation = view.navigation;
    navigation.miniGames = addMiniGameButton(bar).at(kProfileX, -2).anchored(edge::kLeft);
    navigation.shop = next("nav_shop", "상점");
    navigation.myRoom = next("nav_myroom", "마이룸");
    navigation.mission = next("nav_mission", "미션");
    view.mailbox = next("nav_mailbox", "수신함").named("mailbox");
    navigation.jackpot = next("nav_jackpot", "잭팟");
    navigation.friends = next("nav_friends", "친구");
    navigation.notices = next("nav_notice", "공지");
    navigation.settings = next("nav_settings", "설정");
    navigation.poker = addPokerButton(content).at(-222, -180);

    navigation.miniGameEvent = addBadge(navigation.miniGames, "이벤트", "miniGameEvent").at(142, 32);
    // Both shop badges take the same default place, so showing them together would put one on top
    // of the other.
    navigation.shopSale = addBadge(navigation.shop, "세일", "shopSale");
    navigation.shopLimited = addBadge(navigation.shop, "한정", "shopLimited");
    navigation.missionNew = addNewIcon(navigation.mission, "missionNew");
    view.mailboxNew = addNewIcon(view.mailbox, "mailboxNew");
}

}  // namespace

LobbyView buildLobby(const Ref<Node>& content) {
    LobbyView view;
    content->add<Fill>(palette::kBlack.withAlpha(0.3f)).spanning(Span::Both);
    content->add<Particles>(effects::petals())->play();
    effects::addFigure(content, "figure_hostess").root.at(-398, -286).scaled(0.7f);
    addHeader(content, view);
    view.channels = addChannels(content);
    addNavigation(content, view);
    view.bannerAnchor = content->add().at(-398, 152);
    // At 150 high, the two places reach from -95 to 55 and from -255 to -105, which leaves 10
    // between them.
    view.spinAnchor = content->add().named("spinAnchor").sized(130, 150).at(-566, -20);
    view.offerAnchor = content->add().named("offerAnchor").at(-566, -180);
    return view;
}

}  // namespace darov
