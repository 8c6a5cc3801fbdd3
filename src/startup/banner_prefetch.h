#pragma once

#include <string_view>

#include "platform/host/sequence.h"

// The lobby's banners are looked up while the player signs in. A failure only leaves the lobby without them.
namespace darov {

Sequence getBannerCount();
/// Downloads the first banner's picture, once a run.
Sequence loadImage_1();

/// Sets Darov::bannerTouch and Darov::banner_count from the configuration page.
void readBannerConfiguration(std::string_view page);

}  // namespace darov
