#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/behaviour.h"

namespace darov {

struct SheetChoice {
    /// What a script taps.
    std::string action;
    /// A caption, or the name of a picture.
    std::string face;
    std::function<void()> chosen;
};

struct SheetContent {
    std::string title;
    /// A card with an icon, a headline and a line below it...
    std::string icon;
    std::string headline;
    std::string detail;
    /// ...or a row of pictures to choose from.
    std::vector<SheetChoice> pictures;
    std::string note;
    /// Also the back key.
    SheetChoice dismiss;
    std::optional<SheetChoice> confirm;
};

/// A question of the device's own, above the game and across its scenes. Any choice closes it.
class Sheet : public Behaviour {
public:
    Sheet();
    ~Sheet() override;

    /// Does nothing while it is showing.
    void show(SheetContent content);
    bool showing() const { return view_ != nullptr; }

private:
    class View;
    class BackKey;

    void onSceneStart() override;
    void choose(SheetChoice choice);

    SheetChoice dismiss_;
    std::unique_ptr<View> view_;
    std::unique_ptr<BackKey> backKey_;
};

}  // namespace darov
