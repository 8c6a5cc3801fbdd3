/*
 * Carries the panels, labels and button that SceneNotices needs after building: it fills the
 * labels, moves the panels and binds the button.
 */
#pragma once

#include "platform/ui/animated_panel.h"
#include "platform/ui/button.h"

namespace darov {

struct SceneNoticesView {
    Ref<AnimatedPanel> Server_Out_Panel;
    Ref<Label> Server_Out_Time_Label;
    Ref<Button> closeServerOut;
    Ref<AnimatedPanel> peronal_notice_panel;
    Ref<Label> peronal_notice_panel_label;
    Ref<AnimatedPanel> NetworkPannel;
};

SceneNoticesView buildSceneNotices(const Ref<Node>& stage);

}  // namespace darov
