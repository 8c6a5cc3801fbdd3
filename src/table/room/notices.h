#pragma once

#include "table/table_feature.h"
#include "table/view/pop_up_views.h"

namespace darov::table {

inline constexpr float kBannerSeconds = 3;

/// The panels that drop from the top edge. A new one replaces the last, and all but the timed banner give way to the
/// notice of a shutdown.
class Notices : public TableFeature {
public:
    explicit Notices(Table& owner);

    /// For three seconds, or until another banner's time runs out.
    void showPopUp(std::string text, bool isForever = false);
    /// With the bell.
    void showTimedPopUp(std::string text, float time);
    void showUserInfo(const User& player);

    void showJackpotNotice(std::int64_t money, std::string gameName, std::string nickName);

    /// It stays for as long as the table does.
    void showShutDownPopUp();
    bool isShowTimePopUp() const { return view_.shutDownPopObj.node->visible; }

    void dropIn(const DropPanel& panel);
    void slideOut(const DropPanel& panel);

private:
    void slideOutAfter(const DropPanel& panel, float seconds);

    NoticesView view_;
};

}  // namespace darov::table
