/*
 * Builds the attendance board: six equal tiles in two rows of three and a tall seventh beside
 * them. addDay makes a tile with the parts its later states need, the cover and glow hidden and
 * the day's text empty, and returns handles to them. The holder of the AttendView then marks the
 * days by showing parts, setting texts and moving the stamp in.
 */
#include "lobby/attend_view.h"

#include <fmt/core.h>

#include "core/ui/effects.h"
#include "platform/scene/animator.h"

namespace darov {
namespace {

constexpr Vec2 kTile{196, 200};
constexpr float kGap = 12;

AttendDayView addDay(const Ref<Node>& board, int day, Vec2 position, Vec2 size) {
    AttendDayView view;
    const auto tile = board->add<Sprite>("panel_paper_row").sized(size).at(position);
    const float top = size.y / 2;
    view.top_bg = tile->add<Sprite>("check_img_panal1_off").sized(size.x - 2, 42).at(0, top - 22);
    view.day_label = view.top_bg->add<Label>("", style::ink(23, Align::Center, Font::Heavy)).tinted(palette::kWhite);

    if (day == kAttendDays)
        effects::addRays(tile->add().sized(size.x - 8, size.y - 100).clipping(), 340).tinted(palette::kGold);
    // No reply names a day's reward: the present stands for whatever the server grants.
    tile->add<Sprite>(day == kAttendDays ? "check_img_present_big" : "check_img_present").at(0, -16);
    view.daycover_gameobj = tile->add<Sprite>("rounded_white").sized(size - 2.f).tinted(rgb(0x3c2410, 0.4f)).hidden();
    view.glow = tile->add<Sprite>("frame_glow").sized(size + 18.f).hidden();
    oscillate(view.glow, Property::Opacity, 0.55f, 1, 1.4f);

    // Above the neighbouring tiles, which the stamp covers on its way down.
    const auto above = board->add().at(position + Vec2{size.x / 2 - 42, day == kAttendDays ? -104 : -12}).atDepth(5);
    // Lasts as long as the manager waits before it plays the stamp's sound; InCubic makes the
    // movement fastest at its end.
    view.complete_sprite =
        above->add<AnimatedPanel>(Motion{.scale = 4, .seconds = kStampSeconds, .ease = Ease::InCubic});
    view.complete_sprite->body()
        ->add<Sprite>("check_img_stamp")
        .named(fmt::format("stamp_{}", day))
        .sized(76, 76)
        .turned(14);
    // Beside the stamp's panel, not inside it, so the panel's scaling does not reach them.
    view.effects = {above->add<Particles>(effects::ring(320)), above->add<Particles>(effects::starBurst(26, 380))};
    return view;
}

}  // namespace

AttendView buildAttendBoard(const Ref<PopUpLayer>& popUps) {
    AttendView view;
    view.board = popUps->add<PopUp>(PopUpStyle{.title = "출석 체크", .size = {960, 570}});
    view.board.named("AttendPopUP").at(0, -14);
    view.board->moveOutSeconds = 0.6f;
    const auto body = view.board->body();

    const Vec2 pitch = kTile + kGap;
    for (int index = 0; index < kAttendDays - 1; ++index) {
        // Day 5 has index 4: cell (1, -1) and a pitch of 208 by 212 put it at (-128, -86).
        const Vec2 cell{index % 3, -(index / 3)};
        view.days[static_cast<std::size_t>(index)] = addDay(body, index + 1, Vec2{-336, 126} + cell * pitch, kTile);
    }
    // Two tiles and the gap make it 412 high; its centre at 20 is midway between the rows at 126
    // and -86.
    view.days.back() = addDay(body, kAttendDays, {312, 20}, {244, 2 * kTile.y + kGap});
    body->add<Label>("매일 접속하고 선물을 받으세요.", style::ink(23)).at(0, -226);
    return view;
}

}  // namespace darov
