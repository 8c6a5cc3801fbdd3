#pragma once

#include <array>

#include "core/ui/top_bar.h"

namespace darov {

/// On its row, by large tab: a rosette of the week hangs from its ribbons, so it sits lower than a crown.
inline constexpr std::array<Vec2, 2> kRankIconAt{{{-531, 1}, {-531, -4}}};

struct RankingRow {
    Ref<Sprite> icon;
    Ref<Label> nickname;
    Ref<Label> game;
    Ref<Label> amount;
};

struct JackpotView {
    TopBar bar;
    /// Names the game whose pot is shown.
    Ref<Label> header;
    Ref<Label> pot;

    /// Total, week and explanation, and the plate that slides under the open one.
    std::array<Ref<Button>, 3> largeTabs;
    Ref<Node> highlight;
    /// The 2-card game, the 3-card game and both.
    std::array<Ref<Toggle>, 3> smallTabs;

    Ref<Node> ranking;
    std::array<RankingRow, 5> rows;
    Ref<Node> explanation;
};

JackpotView buildJackpot(const Ref<Node>& content);

}  // namespace darov
