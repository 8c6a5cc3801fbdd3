#pragma once

#include <array>
#include <string>

#include "platform/draw/image.h"
#include "platform/host/date_time.h"

namespace darov {

struct Deployment;

inline constexpr int kChannelCount = 6;
/// The last channel holds the rooms that players make.
inline constexpr int kUserRoomChannel = 6;
inline constexpr int kMaxBanners = 5;

/// Values of Darov::whereGoShop.
inline constexpr int kShopItemTab = 1;
inline constexpr int kShopDiamondTab = 2;
inline constexpr int kShopStarChipTab = 3;

/// The run's configuration, and whatever must outlive a scene without belonging to the player or the table.
struct Darov {
    static Darov& Instance();

    explicit Darov(const Deployment& deployment);

    /// The digits of currentChannelName; 0 when it has none.
    int channelNumber() const;

    // Build and peers
    bool IsGoogle;
    int GameVersion = 301;
    /// Empty until the splash scene has run.
    std::string login_server_ip;
    int Login_Server_Port = 9011;
    /// The server-status endpoint, without its path.
    std::string connect_serverForHttp_error;
    /// What a forced update opens.
    std::string market_url;
    std::string ProfileServerIp_Down;

    // The device's screen and its reduced aspect ratio
    int device_width = 1280;
    int device_height = 720;
    int war = 16;
    int har = 9;

    // Notices from the server
    /// Shown once by the loading scene.
    std::string Notice;
    /// A shutdown has been announced for ServerOutTime.
    bool ServerOutOhMyGod = false;
    DateTime ServerOutTime;
    bool personal_notice = false;
    std::string personal_notice_msg;
    DateTime Personal_Notice_EndTime;

    // Channels
    /// Head-counts as shown, channel 1 first.
    std::array<std::string, kChannelCount> channelCount{"0", "0", "0", "0", "0", "0"};
    /// "twoCard_" or "threeCard_" and the channel's number.
    std::string currentChannelName;

    // What one scene hands to the next, which clears it
    int whereGoShop = 0;
    bool goMission = false;
    bool goBank = false;
    bool Iswithdraw = false;

    // Downloaded once and kept for the run
    int banner_count = 0;
    /// Whether a tap on the banner opens its page.
    std::array<bool, kMaxBanners> bannerTouch{};
    std::array<SharedImage, kMaxBanners> banner;
    SharedImage my_profile;
    /// The daily notices have had their turn in this run.
    bool Event_Show = false;
    std::array<SharedImage, 2> Event_Texture;

    // Offers and events
    bool chanceInShop = false;
    /// 1 to 3; 0 for none.
    int chance_type_InShop = 0;
    DateTime chance_time_Inshop;
    bool IsShopSaleEvent = false;
    /// There are limited-time offers.
    bool IsShopLimeEvent = false;
    bool IsJewel_Event = false;
    bool IsRoulette_Event = false;

    // Left by single screens
    std::string twoCard_jackpot_asset = "0";
    std::string threeCard_jackpot_asset = "0";
    /// The slice that the wheel must rest on; -1 for none.
    int roulette_result = -1;
    /// The nickname keyboard has not been opened yet in this run.
    bool isFirstKeyBoard = true;
};

}  // namespace darov
