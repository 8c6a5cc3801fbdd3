#pragma once

#include "core/sound/sound.h"
#include "minigames/gwang_select/draw_view.h"
#include "platform/host/behaviour.h"

namespace darov {

/// The two face-down cards: idle while a round is open, shuffled for a draw. It decides nothing.
class BlackAndRedManager : public Behaviour, private DrawEvents {
public:
    /// `onEnd` follows each draw.
    BlackAndRedManager(const Ref<Node>& content, std::function<void()> onEnd);

    void ShowAniTime();
    /// Starts the draw that ends with the card of this result.
    void showShuffleStartBack(int result);

private:
    void ShowShuffle() override { view_.shuffleCaption.play("ShuffleTextAni", 6); }
    void ShowStartAni() override { view_.startCaption.play("StartTextAni", 6); }
    void StartAni_1() override { run(beginShuffle()); }
    void StartAni_2() override;
    void StartAni_3() override;
    void StartResultCardAni() override { run(reveal()); }
    void ResetCard() override { run(reset()); }
    void BlackCardTop() override;
    void BlackCardDown() override;

    Sequence beginShuffle();
    Sequence reveal();
    Sequence reset();
    /// The two cards' states differ only in the colour that begins their names.
    void playCards(const std::string& state, float speed);
    void hideCards();

    DrawView view_;
    std::function<void()> onEnd_;
    EffectPlayer audio_;
    int result_ = 0;
};

}  // namespace darov
