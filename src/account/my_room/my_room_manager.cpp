/*
 * Runs the room's scene: it builds the features, switches the tabs and sends the staged choices on
 * the way out. Most features share one Room, which holds the staged card back and avatar and the
 * flags that block leaving. Choices change only that Room at first; sendStagedChoices compares
 * them with User and sends what differs, before the lobby is loaded or a wallet shortcut is taken.
 */
#include "account/my_room/my_room_manager.h"

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/state/day_mark.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "core/ui/timed_text.h"

namespace darov {

using namespace my_room;

namespace {

const std::vector<std::string> HintString{"일일미션은 매일 밤 12시에 초기화됩니다. 선택 채널은 미션에서 제외 됩니다.",
                                          "족보 획득 후 상대가 다이하여도 미션 성공 횟수가 올라갑니다."};
constexpr double kHintSeconds = 3;

}  // namespace

// Staging starts from the values User holds, so a visit without a new choice sends nothing.
MyRoomManager::MyRoomManager()
    : view_(buildMyRoomView(content)),
      room_{.popUps = popUps,
            .wallet = view_.topBar.wallet,
            .temp_cardback = User::Instance().card_back,
            .temp_profile = User::Instance().avatar},
      record_(room_, view_.record),
      avatar_(room_, view_.record),
      nickname_(room_, view_.record),
      logOut_(room_, view_.record.signOut),
      vault_(room_, view_.vaultPage),
      items_(room_, avatar_, view_.itemsPage),
      missions_(view_.missionsPage) {
    // The tabs stand right under the top bar.
    ticker.moveToBottom(view_.tips);
    view_.tabs->tab(kRecordTab).onTap(BIND(SelectMyinfo));
    view_.tabs->tab(kVaultTab).onTap(BIND(SelectBalance));
    view_.tabs->tab(kItemsTab).onTap(BIND(SelectItem));
    view_.tabs->tab(kMissionsTab).onTap(BIND(SelectMission));
    view_.topBar.back.onTap(BIND(ClickOut_Btn));
    room_.wallet->balance.onTap(BIND(TouchBalance));
    room_.wallet->beforeShortcut = [this](WalletBar::Shortcut) {
        sendStagedChoices();
        return true;
    };
}

void MyRoomManager::start() {
    Darov& darov = Darov::Instance();
    // The vault takes precedence over the missions. goMission is cleared as it is read, so one
    // request opens the missions tab once.
    if (darov.goBank) {
        SelectBalance();
    } else if (std::exchange(darov.goMission, false)) {
        SelectMission();
    } else {
        SelectMyinfo();
    }
    send(MakeCode::sendCode_Zero());
    notices.showHeld();
    playSceneMusic(SceneMusic::Main);
    // Until then the back key does nothing when no pop-up is open; the back button in the top bar
    // is not held up.
    after(0.1, [this] { isUpdate = true; });
}

void MyRoomManager::onBackWithoutPopUp() {
    if (isUpdate) ClickOut_Btn();
}

void MyRoomManager::SelectMyinfo() {
    selectTab(kRecordTab, "올인 훈장 보상은 수신함으로 지급됩니다.");
}

void MyRoomManager::SelectBalance() {
    // selectTab returns false for the tab already showing, so tapping it again does not call
    // showBank once more.
    if (selectTab(kVaultTab, "회원권 구매 시 입금 한도 금액이 증가합니다.")) vault_.showBank();
}

void MyRoomManager::SelectItem() {
    if (selectTab(kItemsTab, "")) items_.ShowItemList();
}

void MyRoomManager::SelectMission() {
    kMissionToday.setToday();
    if (!selectTab(kMissionsTab, "")) return;
    // Has to follow selectTab, which stops any run of this name and would end the new one too.
    run("ChangeHintLabel", ChangeHintLabel(view_.TipLabel_Fade, HintString, kHintSeconds));
    missions_.ShowMission();
}

bool MyRoomManager::selectTab(int tab, std::string tip) {
    // Tabs count from 1, so 0 means none has been selected yet. That makes the first opening on
    // the record silent, while starting on the vault or the missions plays the sound.
    const bool openingOnRecord = tab == kRecordTab && view_.tabs->selected() == 0;
    if (!openingOnRecord) playButtonSound();
    if (!view_.tabs->select(tab)) return false;

    stop("ChangeHintLabel");
    view_.TipLabel->setText(std::move(tip));
    // The missions use this label for their changing hints and pass an empty text to the other, so
    // the two never show words together.
    view_.TipLabel_Fade->show(tab == kMissionsTab);
    return true;
}

void MyRoomManager::TouchBalance() {
    Darov::Instance().goBank = true;
    SelectBalance();
}

void MyRoomManager::ClickOut_Btn() {
    // False while the server's answer to a nickname request is pending.
    if (!room_.canOut) return;
    playButtonSound();
    // Must come before the scene changes, as the staged values live in this scene's room_.
    sendStagedChoices();
    loadScene(SceneId::Lobby);
}

void MyRoomManager::sendStagedChoices() const {
    User& user = User::Instance();
    // Stores the staged number in User and compares it with the old one in a single step. With 2
    // stored and 5 staged, User holds 5 and 5 is sent; a second call compares 5 with 5 and sends
    // nothing. User changes at once, without waiting for an answer.
    if (std::exchange(user.card_back, room_.temp_cardback) != room_.temp_cardback)
        send(MakeCode::RequestChangeCardBack(user.card_back));
    if (std::exchange(user.avatar, room_.temp_profile) != room_.temp_profile)
        send(MakeCode::RequestChangeProfile_Cash(user.avatar));
}

}  // namespace darov
