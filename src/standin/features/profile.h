#pragma once

#include "standin/server.h"

namespace darov::standin {

/// Nickname, avatar, card back and voice, and the running out of what was bought for a time.
class Profile : public Feature {
public:
    explicit Profile(Server& server);

    void beginDay(Day previous) override;
    void photoUploaded(const std::string& id);

private:
    void rename(const Request& request);
    void chooseAvatar(const Request& request);
    void chooseCardBack(const Request& request);
    void chooseVoice(const Request& request);
    void noteReview();
};

bool isValidNickname(std::string_view nickname);
bool isVoice(std::string_view voice);
/// A free avatar, the photo, or one the player owns.
bool mayWearAvatar(const Account& account, std::int64_t avatar);
/// The plain back, or one the player owns.
bool mayUseCardBack(const Account& account, std::int64_t back);

/// What the login and purchase replies both tell: the wallet, the spending, and everything owned.
Fields belongings(const Account& account, bool passIsNew = false);

}  // namespace darov::standin
