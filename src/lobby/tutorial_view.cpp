/*
 * Lays the tutorial's pages over the lobby, using the places its controls have when buildTutorial
 * runs. describe measures the controls and pairs them with texts, placeBubbles finds room for the
 * bubbles, and addExplanation draws them, invisible at first. Each control is covered by a lid of
 * its own and addBackdrop shades the rest, so that fading a page's lids uncovers its controls
 * alone. Nothing is measured again later, so the lobby has to be laid out beforehand.
 */
#include "lobby/tutorial_view.h"

#include <set>

#include <fmt/core.h>

#include "core/ui/theme.h"
#include "platform/host/host.h"
#include "platform/scene/screen.h"

namespace darov {
namespace {

// Shared by the lids and the backdrop: in one shade a closed lid doesn't stand out from its
// surroundings.
constexpr Color kShade = palette::kBlack.withAlpha(0.86f);
constexpr Vec2 kBubble{400, 120};

// The ways from a control to its bubble.
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kAbove{0, 1};
constexpr Vec2 kBelow{0, -1};

struct Topic {
    Rect control;
    // One of the four directions above. Its zero component keeps an offset multiplied by it on a
    // single axis.
    Vec2 side;
    const char* icon;
    const char* title;
    const char* text;
};

struct Page {
    const char* heading;
    Vec2 headingAt;
    std::array<Topic, 3> topics;
};

/// What the controls from `first` to `last` cover on screen, captions included.
Rect around(const Ref<Node>& first, const Ref<Node>& last) {
    // Only the lower left corner of the first control and the upper right corner of the last are
    // used, so they have to be passed in that order. The extra reach is added before the change to
    // screen coordinates and scales with the control; the margin of 4 is added after it and does
    // not.
    return {first->toScreen().apply(first->bounds().min + first->extraReach.min) - 4.f,
            last->toScreen().apply(last->bounds().max + last->extraReach.max) + 4.f};
}

Rect around(const Ref<Node>& control) {
    return around(control, control);
}

std::array<Page, 3> describe(const LobbyView& lobby) {
    const ChannelsView& channels = lobby.channels;
    const NavigationView& navigation = lobby.navigation;
    // A card may still be sliding in, so its place is taken from the panel, which stands still.
    const auto card = [&](std::size_t index) {
        // Cards 0 and 5 are asked for below, so the panel needs at least six.
        const Ref<Node> button = channels.cards[index].button;
        const Vec2 centre = channels.panel->position + button->position;
        return Rect{centre - button->size / 2.f - 2.f, centre + button->size / 2.f + 2.f};
    };
    return {{
        {"한 판 즐기기",
         {-380, -160},
         {{{around(channels.twoCard, channels.threeCard), kLeft, "main_icon_3card", "게임 고르기",
            "두 장으로 겨루거나, 세 장 중\n두 장을 골라 겨룹니다."},
           {card(0), kLeft, "icon_gold", "채널 입장", "보유 금액에 맞는 채널을\n누르면 바로 자리에 앉습니다."},
           {card(5), kLeft, "nav_friends", "친구방", "방을 직접 만들거나\n다른 사람의 방에 들어갑니다."}}}},
        {"선물 챙기기",
         {240, 90},
         {{{around(lobby.spinAnchor), kRight, "main_icon_slot_01", "무료 스핀",
            "시간이 될 때마다 돌려서\n금을 받아 가세요."},
           {around(navigation.miniGames), kAbove, "nav_minigame", "미니게임",
            "룰렛, 보석 캐기 등으로\n큰 상금에 도전하세요."},
           {around(lobby.mailbox), kAbove, "nav_mailbox", "수신함", "출석 선물과 상금은\n모두 이곳으로 도착합니다."}}}},
        {"내 살림 돌보기",
         {0, 10},
         {{{around(lobby.wallet->gold, lobby.wallet->balance), kBelow, "icon_vault", "지갑과 금고",
            "모자라면 눌러서 채우고,\n남는 금은 금고에 맡기세요."},
           {around(navigation.myRoom, navigation.mission), kAbove, "nav_myroom", "마이룸과 미션",
            "전적을 보고 캐릭터를 꾸미고,\n오늘의 미션을 확인하세요."},
           {around(navigation.settings), kAbove, "nav_settings", "설정",
            "소리와 알림, 구매 한도와\n손실 한도를 정합니다."}}}},
    }};
}

Ref<Node> shadeArea(const Ref<Node>& parent, const Rect& area) {
    return parent->add<Fill>(kShade, area.size()).at(area.centre()).coveringSurround();
}

/// Darkens the screen except for the holes, which must not overlap: cell by cell of the grid that their edges make.
void addBackdrop(const Ref<Node>& parent, const std::vector<Rect>& holes) {
    // The outer edges lie a full design size from the centre on each side, twice the design's
    // extent, so that a window wider or taller than the design is shaded too. The sets sort the
    // edges and merge equal ones.
    std::set<float> columns{-kDesignSize.x, kDesignSize.x};
    std::set<float> rows{-kDesignSize.y, kDesignSize.y};
    for (const Rect& hole : holes) {
        columns.insert({hole.min.x, hole.max.x});
        rows.insert({hole.min.y, hole.max.y});
    }
    for (auto left = columns.begin(), right = std::next(left); right != columns.end(); left = right++) {
        for (auto bottom = rows.begin(), top = std::next(bottom); top != rows.end(); bottom = top++) {
            const Rect cell{{*left, *bottom}, {*right, *top}};
            // Every hole edge is also a grid line, so a cell lies wholly inside a hole or wholly
            // outside, and its centre is enough to tell. A single hole gives three columns and
            // three rows: nine cells, of which the middle one stays open.
            if (std::ranges::none_of(holes, [&](const Rect& hole) { return hole.contains(cell.centre()); }))
                shadeArea(parent, cell);
        }
    }
}

// The gap between a control's edge and its bubble, with the arrow in the middle of it.
constexpr float kReach = 44;

Vec2 edgeOf(const Topic& topic) {
    // The middle of the edge that faces the bubble: a control 60 high centred on y 0 with its
    // bubble above gives y 30.
    return topic.control.centre() + topic.side * topic.control.size() / 2.f;
}

/// Each bubble beside its control, inside the window, and clear of the page's other bubbles.
std::array<Rect, 3> placeBubbles(const std::array<Topic, 3>& topics) {
    constexpr float kMargin = 14;
    const Rect window = host().screen().visible();
    // Limits for a bubble's centre. With a window from -640 to 640 they are -426 and 426. The
    // window has to be at least 428 wide, or the lower limit would pass the upper one, which
    // std::clamp doesn't allow.
    const float least = window.min.x + kBubble.x / 2 + kMargin;
    const float most = window.max.x - kBubble.x / 2 - kMargin;
    std::array<Rect, 3> bubbles;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // For a bubble above its control the centre lies 60 + 44 = 104 over the edge, and for one
        // at the side 200 + 44 = 244 away. Only x is held inside the window afterwards.
        Vec2 centre = edgeOf(topics[i]) + topics[i].side * (kBubble / 2.f + kReach);
        centre.x = std::clamp(centre.x, least, most);
        bubbles[i] = {centre - kBubble / 2.f, centre + kBubble / 2.f};
    }
    // Neighbours that meet move apart sideways, each by half, and the window's edge holds.
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            for (std::size_t j = i + 1; j < bubbles.size(); ++j) {
                const Rect both = bubbles[i].intersection(bubbles[j]);
                if (both.empty()) continue;
                // An overlap 60 wide gives (60 + 14) / 2 = 37: the left bubble goes 37 left and
                // the right one 37 right, which leaves a gap of 14. With equal centres the sign is
                // fixed at -1, so the two still part.
                const float apart =
                    (both.size().x + kMargin) / 2 * (bubbles[i].centre().x < bubbles[j].centre().x ? 1 : -1);
                for (auto [index, shift] : {std::pair{i, -apart}, std::pair{j, apart}}) {
                    // A bubble held by the window's edge can't do its half, so later rounds move
                    // the other one on. In the same example that one moves 37, 18.5 and 9.25, and
                    // after the third round the two no longer meet.
                    const Vec2 centre{std::clamp(bubbles[index].centre().x + shift, least, most),
                                      bubbles[index].centre().y};
                    bubbles[index] = {centre - kBubble / 2.f, centre + kBubble / 2.f};
                }
            }
        }
    }
    return bubbles;
}

Ref<Node> addExplanation(const Ref<Node>& parent, const Topic& topic, const Rect& bubbleArea) {
    // The depth keeps this over the shade, whose backdrop cells are added to the root later. It
    // stays invisible until TutorialManager fades its page in.
    const auto group = parent->add().atDepth(1).faded(0);
    const Rect& control = topic.control;
    const auto frame = group->add<Sprite>("frame_glow").sized(control.size() + 18.f).at(control.centre());
    oscillate(frame, Property::Opacity, 0.6f, 1, 1.2f);

    // The arrow stands where the control and its bubble face each other, so that it points into the bubble.
    Vec2 edge = edgeOf(topic);
    // The axis along the facing edge, on which the arrow may slide: x for a bubble above or below,
    // y for one at the side.
    const int across = topic.side.x == 0 ? 0 : 1;
    // The 30 keeps the arrow away from the bubble's corners.
    const float from = std::max(control.min[across], bubbleArea.min[across] + 30);
    const float to = std::min(control.max[across], bubbleArea.max[across] - 30);
    // A control from x -50 to 50 and a bubble from 10 to 410 share 40 to 50, so the arrow moves
    // from 0 to 40. If they share no stretch, from exceeds to and the arrow stays at the middle of
    // the control's edge.
    if (from <= to) edge[across] = std::clamp(edge[across], from, to);
    const float heading = angleOf(-topic.side);
    // The outer node carries the place and the turn, so the sprite's swing along its own x follows
    // the arrow on any side.
    const auto arrow = group->add().at(edge + topic.side * kReach / 2.f).turned(heading)->add<Sprite>("icon_arrow");
    oscillate(arrow.sized(36, 36).named("tutorialArrow"), Property::X, -4, 3, 0.9f);

    const auto bubble =
        group->add<Sprite>("panel_paper_row").sized(kBubble).at(bubbleArea.centre()).named("tutorialBubble");
    const auto icon = bubble->add<Sprite>(topic.icon).at(-140, 0);
    // Brings pictures of different sizes to one width of 84, keeping their proportions.
    icon.scaled(84 / icon->size.x);
    bubble->add<Label>(topic.title, style::ink(25, Align::Left, Font::Heavy)).at(-84, 34);
    bubble->add<Label>(topic.text, style::ink(20, Align::Left)).at(-84, -15).sized(270, 0);
    return group;
}

}  // namespace

TutorialView buildTutorial(const Ref<Node>& stage, const LobbyView& lobby) {
    TutorialView view;
    // One node takes the taps and holds every part of the tutorial, so TutorialManager only has to
    // destroy this one at the end.
    const auto root = view.BlackBack =
        stage->add().named("TutorialManager").sized(kDesignSize).spanning(Span::Both).atDepth(160);
    std::vector<Rect> holes;
    for (std::size_t index = 0; const Page& description : describe(lobby)) {
        // From here on index is one ahead, which makes it the page number in the heading: 1 / 3 on
        // the first page.
        TutorialPage& page = view.pages[index++];
        const auto bubbles = placeBubbles(description.topics);
        for (std::size_t topic = 0; topic < bubbles.size(); ++topic) {
            const Rect& control = description.topics[topic].control;
            page.pictures[topic] = {addExplanation(root, description.topics[topic], bubbles[topic]),
                                    shadeArea(root, control)};
            // Collected over all the pages, because the backdrop is built once for them together.
            // Controls of different pages must therefore not overlap either.
            holes.push_back(control);
        }
        page.heading = root->add().at(description.headingAt).atDepth(1).faded(0);
        page.heading->add<Label>(fmt::format("{} / {}", index, view.pages.size()), style::strong(22, palette::kMuted))
            .at(0, 58);
        page.heading->add<Label>(description.heading, style::title(84));

        // Placed inside the heading, so that it belongs to the page's fade as well as having its
        // own movement.
        page.touchLabel = page.heading->add<AnimatedPanel>(Motion{.offset = {0, -14}}).at(0, -68);
        // On a plate of its own: the lobby's labels lie under the shade all round.
        const auto plate = page.touchLabel->body()->add<Sprite>("panel_dark").sized(300, 46).named("touchPlate");
        const auto label = plate->add<Label>("화면을 터치해 주세요", style::strong(26)).named("touchPrompt");
        oscillate(label, Property::Opacity, 1, 0.35f, 1.4f);
    }
    addBackdrop(root, holes);
    return view;
}

}  // namespace darov
