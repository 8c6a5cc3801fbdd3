#pragma once

namespace darov {

/// What can reach the player in any scene from the lobby on. The texts and times are in Darov.
class NoticeScreen {
public:
    virtual void ShowServer_Out_Panel() = 0;
    virtual void ShowPersonalNotice() = 0;
    /// At the table this starts the reconnect tries: Network has already shown the banner and ruled out a shutdown.
    virtual void ShowNetWorkClosePopUp() = 0;

protected:
    ~NoticeScreen() = default;
};

}  // namespace darov
