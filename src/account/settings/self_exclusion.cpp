/*
 * Takes the player from a typed sentence through a confirmation to a request, and quits once it is
 * granted. exclusionDays reads the number of days out of the sentence; if it finds none, the
 * wrong-sentence pop-up opens and nothing is stored. An accepted number waits in SelfLimit_day, so
 * the days shown in the confirmation are the days sent.
 */
#include "account/settings/self_exclusion.h"

#include <utility>

#include "account/click_to_close.h"
#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/services/quit.h"

namespace darov::settings {

SelfExclusion::SelfExclusion(const Ref<Button>& button, const Ref<Node>& popUps)
    : view_(buildSelfExclusionView(popUps)) {
    button.onTap(BIND(showSelfLimit_PopUp));
    view_.ok.onTap(BIND(OkaySelfLimit_PopUp));
    view_.wrongSentence->onClose(BIND(Hide_SelfLimit_Wrong_PopUp));
    view_.confirmation->ok.onTap(BIND(OkaySelfLimit_Confirm_PopUp));
    clickToClose(view_.popUp, "closeSelfLimit_PopUp");
    clickToClose(view_.confirmation, "closeSelfLimit_Confirm_PopUp");
}

void SelfExclusion::showSelfLimit_PopUp() {
    playButtonSound();
    view_.input->setText("");
    view_.popUp->open();
}

void SelfExclusion::OkaySelfLimit_PopUp() {
    playButtonSound();
    const auto days = exclusionDays(view_.input->text());
    if (!days) return view_.wrongSentence->open();
    SelfLimit_day = *days;
    // Each new confirmation may send once, so the mark left by an earlier one is dropped here.
    isWaiting = false;
    view_.confirmation->show("자가 이용 제한", std::to_string(SelfLimit_day) + "일 이용 제한하시겠습니까?");
}

void SelfExclusion::OkaySelfLimit_Confirm_PopUp() {
    if (std::exchange(isWaiting, true)) return;
    playButtonSound();
    send(MakeCode::SendSelfLimit(SelfLimit_day));
}

void SelfExclusion::Success_SelfLimit() {
    view_.popUp->close();
    view_.confirmation->close();
    // It also keeps the player from leaving the scene, which would cancel the call below.
    view_.farewell->open();
    // The delay leaves the farewell on screen for a moment before the application quits.
    after(1, quitApplication);
}

}  // namespace darov::settings
