#pragma once

#include "account/my_room/record_view.h"
#include "account/my_room/room.h"

namespace darov::my_room {

/// "10전 7승 3패(70%)", with markup.
std::string recordText(int wins, int losses);

/// Of the server's signed decimal text: "+15만", "-12만 3456금", "0금".
std::string goldChangeText(std::string_view change);

/// The figures and the medal of the first tab.
class Record {
public:
    Record(const Room& room, const RecordView& view);

private:
    void ShowMedalPopUp();

    const Room& room_;
    Ref<PopUp> medalPopUp_;
};

}  // namespace darov::my_room
