#pragma once

#include "platform/ui/button.h"

namespace darov {

/// A row of tabs under the top bar, over a framed panel that shows the chosen tab's page.
class TabStrip : public Node {
public:
    /// Of a page, whose origin is its centre, and what of it may be filled.
    static constexpr Vec2 kPanelSize{1236, 516};
    static constexpr Vec2 kPageSize{1180, 460};
    /// The height of the tabs, as a page would state it.
    static constexpr float kTabsY = 287;

    /// The first tab stands at `firstX`, the others `pitch` apart.
    TabStrip(float firstX, float pitch);

    /// Returns the new tab's page.
    Ref<Node> addPage(std::string_view icon, std::string caption);
    Ref<Toggle> tab(int number) const { return tabs_.at(number - 1); }

    /// Tabs count from 1; 0 before any is chosen.
    int selected() const { return selected_; }
    /// Returns false when it was chosen already.
    bool select(int number);

private:
    float firstX_;
    float pitch_;
    std::vector<Ref<Toggle>> tabs_;
    std::vector<Ref<Node>> pages_;
    Ref<Node> light_;
    int selected_ = 0;
};

}  // namespace darov
