#pragma once

#include "core/ui/pop_up.h"
#include "platform/scene/animator.h"
#include "platform/scene/particles.h"

namespace darov {

struct SpinView {
    // In the lobby.
    Ref<Button> SpinBtn;
    Ref<Label> SpinRemaintime_Label;
    Ref<Particles> SpinBtnParticle;
    Ref<Particles> SpinStarParticle;
    Ref<MessagePopUp> OneButtonWithSmallPopUp;

    // The machine's pop-up.
    Ref<PopUp> SpinPanel;
    /// The cabinet's window, for the reel.
    Ref<Node> SlotGameObj;
    Ref<Node> TouchTextBack;
    Ref<Node> TouchText;
    Ref<Label> SpinText;
    /// These three take turns in one place.
    Ref<Button> StartButton;
    Ref<Node> stopButton;
    Ref<Label> prize;
    Ref<Button> SlotCloseButton;
    Ref<Animator> lever;
    Ref<Sprite> lights;

    Ref<Particles> Slot_End_CircleEffect;
    Ref<Particles> SlotEffect_Star;
    Ref<Particles> SlotEffect_StarFront;
    Ref<Particles> SlotEffect_circle;

    Ref<Button> Sloat_Alarm_On_Btn;
    Ref<Button> Sloat_Alarm_Off_Btn;
    Ref<Node> Sloat_Alarm_BlackBack;

    /// Plays the button's pictures once, or puts it back at rest.
    void animateButton(bool playing) const;
    /// The bulbs chase slowly, and fast while the reel turns.
    void runLights(bool fast) const;
};

SpinView buildSpinView(const Ref<Node>& buttonPlace, const Ref<PopUpLayer>& popUps);

}  // namespace darov
