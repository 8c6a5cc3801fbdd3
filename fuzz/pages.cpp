// Whatever an HTTP peer answers goes through every reader of pages and pictures.

#include "core/client.h"
#include "core/state/darov.h"
#include "core/state/deployment.h"
#include "fuzzing.h"
#include "lobby/daily_notices.h"
#include "platform/device/local/page_text.h"
#include "platform/draw/image.h"
#include "platform/host/host.h"
#include "startup/adult_rules.h"
#include "startup/banner_prefetch.h"
#include "startup/login_exchange.h"

namespace darov {
namespace {

// Random bytes never get past an image's signature, so they are also laid over a real one.
void damageAnImage(std::string_view input) {
    static const std::string kPng = encodePng({8, 8, std::vector<std::uint8_t>(256, 0x80)});
    std::string png = kPng;
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(input.size(), 6); i += 2) {
        png[static_cast<std::uint8_t>(input[i]) % png.size()] = input[i + 1];
    }
    for (const std::string& bytes : {png, "\xff\xd8" + std::string(input)}) {
        const SharedImage image = decodeImage(bytes);
        require(!image || std::ssize(image->pixels) == 4L * image->width * image->height, "an image lacks pixels");
    }
}

}  // namespace

void fuzzOne(std::string_view input) {
    static const Host engine({});
    static const Client client({});

    readBannerConfiguration(input);
    const int banners = Darov::Instance().banner_count;
    require(banners >= 0 && banners <= kMaxBanners, "too many banners");
    require(noticeCount(input) >= 0 && noticeCount(input) <= 2, "too many notices");

    transactionNumber(input, 2025);
    maintenanceText(input);
    pageText(input);
    damageAnImage(input);
}

}  // namespace darov
