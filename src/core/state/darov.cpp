/*
 * Copies the store choice and addresses from the deployment, and reads the channel's number from
 * its name.
 */
#include "core/state/darov.h"

#include "core/state/deployment.h"
#include "platform/host/text.h"

namespace darov {

Darov::Darov(const Deployment& deployment)
    : IsGoogle(deployment.googleStore),
      connect_serverForHttp_error(deployment.statusUrl),
      market_url(deployment.marketUrl),
      ProfileServerIp_Down(deployment.photoBase) {}

int Darov::channelNumber() const {
    std::string digits = currentChannelName;
    // "twoCard_3" leaves "3"; without digits nothing parses, hence 0.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return parseInteger<int>(digits).value_or(0);
}

}  // namespace darov
