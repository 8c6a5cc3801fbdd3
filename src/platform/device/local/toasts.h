#pragma once

#include <deque>
#include <string>

#include "platform/host/behaviour.h"
#include "platform/ui/animated_panel.h"

namespace darov {

struct Toast {
    std::string icon;
    std::string title;
    std::string text;
    double seconds = 4;
};

/// Messages of the device's own that slide in at the top, one at a time, and leave by themselves or when tapped.
class Toasts : public Behaviour {
public:
    void show(Toast toast);
    void clear();

private:
    Sequence showAll();

    std::deque<Toast> waiting_;
    Ref<AnimatedPanel> current_;
};

}  // namespace darov
