#pragma once

#include "lobby/lobby_shell.h"
#include "lobby/mailbox/scratch_card_view.h"

namespace darov {

/// A lottery ticket's card. Its prize is settled before it opens; scratching only shows it.
class ScratchCard : public Behaviour {
public:
    explicit ScratchCard(LobbyShell& shell);

    void ShowLottoPanel(std::int64_t lottoAsset);
    /// While it does, the wallet must not give the prize away.
    bool hidesPrize() const { return sliderCurrentValue > 0; }

private:
    void LottoInit();
    Sequence showGuideEffect_Co();
    void closeGuideEffect();
    void SliderOnValue_Change(float value);
    void CheckMoveThumb();
    void MoveThumb();
    Sequence MoveThumb_Co();
    void reveal();
    void CloseLottoPanel();

    LobbyShell& shell_;
    ScratchCardView view_;
    EffectPlayer sounds_;
    std::int64_t prize_ = 0;
    /// The lowest value that the coin has reached on this card.
    float sliderCurrentValue = 0;
};

}  // namespace darov
