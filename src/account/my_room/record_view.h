#pragma once

#include "core/ui/pop_up.h"

namespace darov::my_room {

struct RecordView {
    Ref<Sprite> avatar_texture;
    Ref<Label> nicknameLabel;
    Ref<Button> changeAvatar;
    Ref<Button> changeNickname;
    Ref<Button> signOut;

    Ref<Label> TwoCard_Total_Count_Label;
    Ref<Label> ThreeCard_Total_Count_Label;
    Ref<Label> TodayGoldChange_Label;
    Ref<Label> JackpotGetCount_Label;
    Ref<Label> FreeChargeCount_Label;

    /// Holds the two medals, which showMedals() builds.
    Ref<Node> medals;
    Ref<Label> AllInCount_Label;
    Ref<Label> NextMedalCount_Label;
    Ref<Button> explainMedals;
};

RecordView buildRecordView(const Ref<Node>& page);

/// The medal held and the next one; at the top level, that one alone.
void showMedals(const RecordView& view, int level);

/// The whole ladder, with the player's own step marked.
Ref<PopUp> buildMedalPopUp(const Ref<Node>& popUps, int level);

}  // namespace darov::my_room
