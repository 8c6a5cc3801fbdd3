/*
 * Looks for named controls of the table that are on offer and taps one, at most about four times a
 * second of host time. The steady style takes the first name offered, so the order of the names is
 * its strategy; the whimsical one draws at random, and may first drag the cover, reserve a bet or
 * fold.
 */
#include "support/table_player.h"

#include "core/state/scenes.h"
#include "platform/host/host.h"
#include "table/view/widgets.h"

namespace darov {
namespace {

constexpr double kGlance = 0.25;

}  // namespace

bool TablePlayer::isOnOffer(const std::string& name) const {
    // The cheap tests come first: the driver looks at the whole screen.
    const Ref<Node> node = host().stage()->find(name);
    // Here x counts from the middle of the screen, so a node that starts beyond the left edge is
    // not on offer.
    if (!node || !node->touchable || !node->shown() || node->toScreen().origin.x < -kDesignSize.x / 2) return false;
    const auto* button = dynamic_cast<const table::TableButton*>(node.get());
    return (!button || button->lit) && driver_.canTap(name);
}

bool TablePlayer::tapOneOf(const std::vector<std::string>& names) {
    std::vector<std::string> offered = names;
    std::erase_if(offered, [this](const std::string& name) { return !isOnOffer(name); });
    if (offered.empty()) return false;
    driver_.tap(style_ == Style::Whimsical ? random_.pick(offered) : offered.front());
    return true;
}

bool TablePlayer::act() {
    if (activeScene() != SceneId::Table || host().sceneChangePending()) return false;
    const bool whimsical = style_ == Style::Whimsical;

    if (whimsical && random_.chance(0.5f) && isOnOffer("hiddenCardCover")) {
        const Vec2 grip = driver_.find("hiddenCardCover").rect.centre();
        driver_.drag(grip, grip + Vec2{random_.real(0, 90), random_.real(0, 120)}, 0.2);
        return true;
    }
    if (whimsical && random_.chance(0.03f) && tapOneOf({"callButtonResv", "halfButtonResv"})) return true;
    if (whimsical && random_.chance(0.15f) && tapOneOf({"dieButton"})) return true;
    if (!whimsical && driver_.isVisible("resultCardSelectPop")) {
        driver_.tapAt(driver_.find("bestPair").rect.centre());
        return true;
    }

    // The chain stops at the first tap, so one call answers one thing. With callButton and
    // halfButton both on offer the steady player calls; it comes to dieButton only when nothing
    // listed before it is on offer.
    return tapOneOf({"card2_0", "card2_1"}) || tapOneOf({"hiddenCardCover"}) ||
           tapOneOf({"jokboBack1", "jokboBack2", "jokboBack3"}) ||
           tapOneOf({"callButton", "checkButton", "ppingButton", "quarterButton", "halfButton", "tadangButton"}) ||
           tapOneOf({"dieButton"}) || tapOneOf({"kickAgreeButtonNo", "kickAgreeButtonOk"}) ||
           tapOneOf({"regameButtonOk", "regameButtonNo"});
}

void TablePlayer::playUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    double nextGlance = 0;
    driver_.until(
        [&] {
            if (condition()) return true;
            // The condition is tested at every check, but the table only at a glance. After a tap
            // it is tested again, so a tap that fulfils it ends the wait at once.
            if (host().time() < nextGlance) return false;
            nextGlance = host().time() + kGlance;
            return act() && condition();
        },
        what, seconds);
}

}  // namespace darov
