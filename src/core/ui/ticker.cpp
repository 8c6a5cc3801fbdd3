/*
 * Turns the latest jackpot or jewel news into one line of coloured markup and shows it for a few
 * seconds. The constructor registers the ticker with ParseCode; ShowJackPot() and ShowJewel() read
 * the shared JackpotInfomationData, build the text and pass it to announce(). That cancels the
 * line before and runs showLine(), and setShown() swaps the bar with the node it displaces, if
 * there is one.
 */
#include "core/ui/ticker.h"

#include <fmt/core.h>

#include "core/replies/parse_code.h"
#include "core/text/money_text.h"
#include "core/ui/theme.h"
#include "core/ui/top_bar.h"
#include "platform/host/host.h"
#include "platform/host/text.h"

namespace darov {
namespace {

constexpr Vec2 kSize{1280, 44};
constexpr double kShownSeconds = 5;
/// The jewel's owner sees the outcome of their own enchant first.
constexpr double kJewelDelay = 3;

/// Brackets in a player's name must not be taken for markup.
std::string asPlainText(std::string nickname) {
    // "[A]" becomes "(A)", which leaves the text readable and its length unchanged.
    return replaceAll(replaceAll(std::move(nickname), "[", "("), "]", ")");
}

// An unknown number gives an empty name, and the line is then shown without one.
std::string_view getGameName(int game) {
    if (game == 1) return "[f98958ff]2장 다로브[-]";
    if (game == 2) return "[ddb75fff]3장 다로브[-]";
    return "";
}

std::string getGameMoney(std::string_view digits) {
    // Digits that cannot be parsed count as 0.
    return convertHangul(parseInteger<std::int64_t>(digits).value_or(0));
}

/// Of the units only 조 ends in a vowel, which takes the other particle.
std::string_view getEndText(std::string_view money) {
    return money.ends_with("조") ? "[faf4e8ff]를 획득하였습니다." : "[faf4e8ff]을 획득하였습니다.";
}

std::string jackpotLine(const JackpotInfomationData& news) {
    const std::string money = getGameMoney(news.jackpot_money);
    return fmt::format("[d80000ff][잭팟 당첨 알림] [-]{}[faf4e8ff]에서 {} 님이[-] [ffc028ff] {}[-]{}",
                       getGameName(news.game_name), asPlainText(news.nickname), money, getEndText(money));
}

/// Empty for a grade that is no news.
std::string jewelLine(const JackpotInfomationData& news) {
    // Both names arrive with their colour tag still open; the [-] after each placeholder closes
    // it.
    const auto line = [&](std::string_view from, std::string_view to) {
        return fmt::format(
            "[d80000ff][보석 강화 알림] [-][faf4e8ff]{}님이[-] {}[-] [faf4e8ff]강화에 성공해서 [-]{}[-]"
            "[faf4e8ff]를 획득하였습니다.",
            asPlainText(news.jewel_nickname), from, to);
    };
    // The grade is the one reached: "5" reports the step from 사파이어 to 토파즈.
    if (news.jewel == "5") return line("[bcdfffff]사파이어", "[ffc028ff]토파즈");
    if (news.jewel == "6") return line("[ffc028ff]토파즈", "[50abffff]다이아몬드");
    return {};
}

}  // namespace

JackPotInfomation::JackPotInfomation() {
    ParseCode::Instance().ticker = this;
    JackPotInfomation_BG = host()
                               .stage()
                               ->add<Sprite>("panel_notice")
                               .named("JackPotInfomation")
                               .sized(kSize)
                               .at(0, kTopBarY - (kTopBarHeight + kSize.y) / 2)
                               .anchored(edge::kTop)
                               .spanning(Span::Width)
                               .atDepth(80)  // under the pop-ups, whose titles and close buttons are at its height
                               .hidden();
    JackPotInfomation_Label =
        JackPotInfomation_BG->add<Label>("", style::strong(23)).named("ticker").sized(kSize.x - 130, 0);
}

void JackPotInfomation::ShowJackPot() {
    announce(jackpotLine(JackpotInfomationData::Instance()), 0);
}

void JackPotInfomation::ShowJewel() {
    announce(jewelLine(JackpotInfomationData::Instance()), kJewelDelay);
}

void JackPotInfomation::moveToBottom(const Ref<Node>& displaced) {
    displaced_ = displaced;
    // Half the bar's height above the lower edge of the design area, so the bar rests on that
    // edge. The displaced node is left as it is until the next announcement.
    JackPotInfomation_BG->position.y = (kSize.y - kDesignSize.y) / 2;
    JackPotInfomation_BG->anchor = edge::kBottom;
}

void JackPotInfomation::announce(std::string text, double delay) {
    // The order matters: the old sequence ends first, so that it cannot touch the bar again, then
    // its fade is cut off at zero, and hiding the bar brings the displaced node back for the
    // length of the delay.
    stopAll();
    JackPotInfomation_BG.faded(0)->stopTweens();
    setShown(false);
    // An empty line, as for a grade that is no news, still removes the one being shown.
    if (!text.empty()) run(showLine(std::move(text), delay));
}

Sequence JackPotInfomation::showLine(std::string text, double delay) {
    if (delay > 0) co_await wait(delay);
    JackPotInfomation_Label->setText(std::move(text));
    setShown(true);
    JackPotInfomation_BG->fadeTo(1, 0.5f);
    // The five seconds include the half second of fading in. A jewel line is therefore gone about
    // 8.1 seconds after its announcement, counting the delay of 3 and the fade out.
    co_await wait(kShownSeconds);
    JackPotInfomation_BG->fadeTo(0, 0.1f);
    // The bar must stay visible until the fade has finished, or it would vanish at once.
    co_await wait(0.1);
    setShown(false);
}

void JackPotInfomation::setShown(bool shown) {
    JackPotInfomation_BG->show(shown);
    if (displaced_) displaced_->show(!shown);
}

}  // namespace darov
