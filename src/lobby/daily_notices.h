#pragma once

#include "lobby/lobby_shell.h"

namespace darov {

/// The digit two characters after "num1" on the configuration page, if it is 1 or 2; otherwise 0.
int noticeCount(std::string_view page);

/// Up to two picture notices from the web host, once a run.
class DailyNotices : public Behaviour {
public:
    explicit DailyNotices(const LobbyShell& shell) : shell_(shell) {}

    void start();

private:
    Sequence GET_EventPopupCount();
    Sequence showNotice(int number);

    const LobbyShell& shell_;
};

}  // namespace darov
