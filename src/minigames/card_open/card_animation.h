#pragma once

#include "core/sound/sound.h"
#include "minigames/card_open/card_view.h"
#include "platform/host/behaviour.h"

namespace darov::cardopen {

/// Plays the eight cards' clips, and chains them on their events.
class CardAnimation : public Behaviour {
public:
    explicit CardAnimation(const CardViews& cards);

    /// Gathers the cards into a pile, fans it out and deals it.
    void Gather_Cards();
    void Flip(std::size_t slot);
    /// A card that nobody picked is not worth waiting for.
    void Flip_Other(std::size_t slot);
    /// Turns all eight face down again.
    void ResetCardFront();
    /// Puts them face down in their slots at once, whatever they were doing.
    void rest();

    /// The last card has landed; a moment later the cards may be picked.
    std::function<void()> EndGo;
    std::function<void()> dealt;
    std::function<void()> EndCardReset;

private:
    Sequence EndGather_Card();
    Sequence SendCard();
    void stack();

    CardViews cards_;
    EffectPlayer audio_;
};

}  // namespace darov::cardopen
