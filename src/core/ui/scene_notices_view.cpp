/*
 * Builds the notice panels in one layer at depth 200, which puts them over the pop-up layer at
 * 100. Texts that never change are set here; the labels created empty are returned in the view for
 * SceneNotices to fill. Nothing is moved in here.
 */
#include "core/ui/scene_notices_view.h"

#include "core/ui/theme.h"

namespace darov {
namespace {

constexpr Motion kDropIn{.offset = {0, 70}, .seconds = 0.25f};

// The icon's centre sits 66 pixels in from the left edge, so a banner 560 wide has it at -214. The
// returned panel is still unplaced; the caller names and positions it.
Ref<AnimatedPanel> addBanner(const Ref<Node>& layer, std::string_view icon, Vec2 size) {
    const auto banner = layer->add<AnimatedPanel>(kDropIn);
    banner->body()->add<Sprite>("panel_dark").sized(size);
    banner->body()->add<Sprite>(icon).at(-size.x / 2 + 66, 0);
    return banner;
}

}  // namespace

SceneNoticesView buildSceneNotices(const Ref<Node>& stage) {
    const auto layer = stage->add().atDepth(200);
    SceneNoticesView view;

    view.Server_Out_Panel =
        addBanner(layer, "icon_warning", {560, 108}).named("Server_Out_Panel").at(0, 220).anchored(edge::kTop);
    const auto shutdown = view.Server_Out_Panel->body();
    shutdown->add<Label>("곧 서버 점검이 시작됩니다.", style::body(22)).at(24, 18);
    view.Server_Out_Time_Label =
        shutdown->add<Label>("", style::body(28)).tinted(palette::kGold).at(24, -16).sized(380, 0);
    // The panel reaches 280 to the right and 54 up from its centre, so this puts the button on its
    // upper right corner.
    view.closeServerOut = shutdown->add<Button>("button_close").sized(46, 46).at(268, 42);

    view.peronal_notice_panel = addBanner(layer, "icon_bell", {900, 124}).named("peronal_notice_panel").at(0, 98);
    view.peronal_notice_panel_label =
        view.peronal_notice_panel->body()->add<Label>("", style::wrapped(style::body(26))).at(36, 0).sized(740, 84);

    // This panel gets a backdrop and no button, since the reconnect runs without the player's
    // help.
    view.NetworkPannel = layer->add<AnimatedPanel>(Motion{.scale = 0.9f}).named("NetworkPannel");
    view.NetworkPannel->addBackdrop(0.78f);
    const auto lost = view.NetworkPannel->body();
    lost->add<Sprite>("panel_paper").sized(600, 330);
    lost->add<Sprite>("icon_link_lost").sized(84, 84).at(0, 84);
    lost->add<Label>("네트워크 연결이 끊어졌습니다.\n다시 로그인합니다.", style::ink(28)).at(0, -8);
    addSpinner(lost, 48).tinted(palette::kFadedInk).at(0, -96);
    return view;
}

}  // namespace darov
