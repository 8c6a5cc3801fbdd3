/*
 * Pairs each toggle with a page at the same index and switches both by a number that counts from
 * 1.
 */
#include "account/tab_strip.h"

#include "core/ui/theme.h"

namespace darov {

TabStrip::TabStrip(float firstX, float pitch) : firstX_(firstX), pitch_(pitch) {
    position.y = -52;
    light_ = add<Sprite>("fx_glow").sized(pitch * 1.7f, 130).tinted(palette::kGold).glowing().at(firstX, kTabsY);
    add<Sprite>("panel_dark").sized(kPanelSize);
}

Ref<Node> TabStrip::addPage(std::string_view icon, std::string caption) {
    const Vec2 tabSize{pitch_ - 10, 60};
    const auto tab = addTab(this, std::move(caption), tabSize).at(firstX_ + pitch_ * tabs_.size(), kTabsY);
    tab->add<Sprite>(icon).sized(46, 46).at(-tabSize.x / 2 + 38, 0);
    tab->caption()->position.x = 20;
    tabs_.push_back(tab);
    Toggle::group(tabs_);
    return pages_.emplace_back(add().hidden());
}

// The new number is stored first, so choosing it again returns before anything moves. From 0 the
// light jumps to its tab, and later it slides for 0.1 s.
bool TabStrip::select(int number) {
    const int former = std::exchange(selected_, number);
    if (former == number) return false;
    tab(number)->setOn(true);
    light_->moveTo(tab(number)->position, former == 0 ? 0 : 0.1f);
    for (int each = 1; const auto& page : pages_) page->show(each++ == number);
    return true;
}

}  // namespace darov
