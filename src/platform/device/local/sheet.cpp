/*
 * Puts a question on the host's overlay and brings its buttons, its pictures and the back key
 * together in Sheet::choose. show builds the View, keeps the dismiss choice and makes a BackKey;
 * choose drops the View and then runs the choice's callback. Whether the sheet is showing is just
 * whether view_ exists, so there is no second flag to keep in step.
 */
#include "platform/device/local/sheet.h"

#include "platform/host/host.h"
#include "platform/scene/input.h"
#include "platform/ui/animated_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"

namespace darov {
namespace {

constexpr TextStyle kTitle{.size = 28, .color = palette::kGold, .font = Font::Heavy};
constexpr TextStyle kHeadline{.size = 28, .color = palette::kInk, .font = Font::Bold, .align = Align::Left};
constexpr TextStyle kDetail{.size = 30, .color = palette::kBlueInk, .font = Font::Heavy, .align = Align::Left};
constexpr TextStyle kNote{.size = 22, .color = palette::kInk};
constexpr TextStyle kCaption{.size = 26, .font = Font::Heavy, .outline = 2};

}  // namespace

class Sheet::View {
public:
    View(Sheet& sheet, const SheetContent& content)
        : sheet_(sheet), panel_(host().overlay()->add<AnimatedPanel>(Motion{.offset = {0, -120}, .seconds = 0.25f})) {
        panel_.named("DeviceSheet").at(0, -16).atDepth(1)->addBackdrop();
        const auto body = panel_->body();
        body->add<Sprite>("panel_paper").sized(680, 400);
        body->add<Sprite>("panel_title").sized(360, 64).at(0, 190);
        body->add<Label>(content.title, kTitle).sized(290, 0).at(0, 190);

        const auto card = body->add<Sprite>("panel_paper_inset").sized(596, 160).at(0, 58);
        // Pictures win: with at least one, the icon, headline and detail are not shown.
        content.pictures.empty() ? addSummary(*card, content) : addPictures(*card, content.pictures);
        body->add<Label>(content.note, kNote).sized(590, 0).at(0, -56);

        // A lone button sits in the middle. Two stand 240 apart and are 216 wide, which leaves 24
        // between them.
        addButton("button_wood", content.dismiss).at(content.confirm ? -120 : 0, -128);
        if (content.confirm) addButton("button_green", *content.confirm).at(120, -128);
        panel_->moveIn();
    }

    ~View() { panel_->destroy(); }

private:
    static void addSummary(Node& card, const SheetContent& content) {
        card.add<Sprite>(content.icon).sized(96, 96).at(-215, 0);
        card.add<Label>(content.headline, kHeadline).sized(410, 0).at(-140, 25);
        card.add<Label>(content.detail, kDetail).sized(410, 0).at(-140, -25);
    }

    void addPictures(Node& card, const std::vector<SheetChoice>& pictures) {
        const auto count = static_cast<int>(pictures.size());
        for (int index = 0; const SheetChoice& choice : pictures) {
            const auto picture = card.add<Button>(choice.face).sized(124, 124).onTap(actionOf(choice));
            picture.at(gridPlace(index++, count, count, {144, 0}))->add<Sprite>("frame_gold").sized(134, 134);
        }
    }

    Ref<Button> addButton(std::string_view sprite, const SheetChoice& choice) {
        const auto button = panel_->body()->add<Button>(sprite).sized(216, 68).onTap(actionOf(choice));
        button->addCaption(choice.face, kCaption);
        return button;
    }

    Action actionOf(const SheetChoice& choice) const {
        // Copies the choice, because the content it comes from is gone once show returns.
        return {choice.action, [&sheet = sheet_, choice] { sheet.choose(choice); }};
    }

    Sheet& sheet_;
    Ref<AnimatedPanel> panel_;
};

/// The key goes to the youngest behaviour, so a new one is made whenever the sheet must come first.
class Sheet::BackKey : public Behaviour {
public:
    explicit BackKey(Sheet& sheet) : sheet_(sheet) {}

private:
    bool onBack() override {
        // The BackKey stays after the sheet has closed, so it has to turn the key down then.
        if (!sheet_.showing()) return false;
        sheet_.choose(sheet_.dismiss_);
        return true;
    }

    Sheet& sheet_;
};

// Defined here because the header only declares View and BackKey, and unique_ptr needs the whole
// type to delete them.
Sheet::Sheet() = default;
Sheet::~Sheet() = default;

void Sheet::show(SheetContent content) {
    if (showing()) return;
    host().input().focus({});
    // The view reads content.dismiss for its button, so it must be built before the next line
    // moves that away.
    view_ = std::make_unique<View>(*this, content);
    dismiss_ = std::move(content.dismiss);
    backKey_ = std::make_unique<BackKey>(*this);
}

void Sheet::onSceneStart() {
    if (showing()) backKey_ = std::make_unique<BackKey>(*this);
}

// Takes a copy, since dropping the view can destroy the button action that holds the original. The
// view goes first so that the callback can show another sheet, which show would ignore while this
// one is up. An empty `chosen` would throw.
void Sheet::choose(SheetChoice choice) {
    view_.reset();
    choice.chosen();
}

}  // namespace darov
