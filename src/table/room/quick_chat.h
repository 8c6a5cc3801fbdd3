#pragma once

#include "table/rules/chat_phrases.h"
#include "table/table_feature.h"
#include "table/view/pop_up_views.h"

namespace darov::table {

/// The twelve phrases: choosing one, and showing anybody's in a balloon.
class QuickChat : public TableFeature {
public:
    explicit QuickChat(Table& owner);

    void showChat(int seat, int phrase);
    /// False when the phrase pop-up was not open.
    bool removeEmoticonPop() const;

    /// The chat button, and the kick button while proposals are left. They make way for the corner's pop-ups.
    void showCornerButtons() const;
    void hideCornerButtons() const;

private:
    void showEmoticonPop() const;
    void selectPage(int page) const;
    void say(int phrase);
    Sequence setEmoticonButton();
    Sequence showBalloon(int seat, Phrase phrase);

    ChatView view_;
};

}  // namespace darov::table
