#pragma once

#include <array>

#include "core/screens/mini_game_screens.h"
#include "platform/scene/sprite.h"

namespace darov {

/// The wheel with its selector at the top. The slices are numbered clockwise.
class PrizeWheel : public Node {
public:
    PrizeWheel();

    /// Spins up, slows down and comes to rest with the selector on this slice.
    void startRound(int slice);
    bool isPlaying() const { return playing_; }

    void showPrizes(bool event);
    /// By slice.
    std::array<Ref<Node>, kRouletteSlices> highlights;
    /// Every other bulb of the rim, dark until it is faded in.
    std::vector<Ref<Node>> bulbs;

protected:
    void advance(float seconds) override;

private:
    Ref<Node> face_;
    Ref<Node> selector_;
    std::array<Ref<Sprite>, kRouletteSlices> prizes_;

    bool playing_ = false;
    float elapsed_ = 0;
    float from_ = 0;
    float to_ = 0;
};

}  // namespace darov
