#pragma once

#include <string>
#include <vector>

namespace darov {

/// Where this build's peers are. Every value is a setting; the defaults are reserved names that lead nowhere.
struct Deployment {
    static const Deployment& Instance();

    std::string serverIp = "127.0.0.1";
    int serverPort = 9011;
    /// Base addresses have a scheme. Only the photo base ends in a slash.
    std::string webHost = "http://web.example.com";
    std::string photoBase = "http://photo.example.com:7001/";
    /// "/notice" is appended.
    std::string statusUrl = "http://status.example.com:8600";
    std::string relayBase = "https://relay.example.com";

    bool googleStore = true;
    std::string supportAddress = "support@example.com";
    std::string termsHost = "https://terms.example.com";
    /// This application's store page, and what a forced update's id is appended to.
    std::string marketUrl = "https://store.example.com/apps/darov";
    std::string googleMarketPrefix = "https://store.example.com/apps/details?id=";
    std::string oneStoreMarketPrefix = "https://onestore.example.com/product/";
    std::string pokerGoogleUrl = "https://store.example.com/apps/poker";
    std::string pokerOneStoreUrl = "https://onestore.example.com/product/poker";
    std::string oneStoreAppId = "OA00000000";
    /// The five diamond packs, then the three chance offers. A product without one goes by its Google Play id.
    std::vector<std::string> oneStoreProductIds;
};

}  // namespace darov
