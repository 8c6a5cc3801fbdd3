/*
 * Ties the settings switches and web page buttons to their actions, with one web view shared by
 * the four pages.
 */
#pragma once

#include "account/settings/settings_view.h"
#include "core/ui/web_page.h"
#include "platform/host/behaviour.h"

namespace darov::settings {

/// Card opening, push messages and reminders, and the web pages.
class GameEnvironment : public Behaviour {
public:
    GameEnvironment(const EnvironmentPage& view, const Ref<Node>& popUps);

private:
    void onPause() override;

    // Opens the same page as the notices do; the part after "#" selects the section.
    void Go_AboutGame() { ShowWebView("/zarvekdarov/inform.html#intro", "게임안내"); }
    void Go_Terms() { ShowWebView("/zarvekdarov/tab.html", "약관정책"); }
    void Go_Center();
    void Go_Notice() { ShowWebView("/zarvekdarov/inform.html#notice", "공지사항"); }
    // Takes a path on the configured web host, not a full address.
    void ShowWebView(const std::string& path, std::string title);

    Ref<WebPage> webView;
};

}  // namespace darov::settings
