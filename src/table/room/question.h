#pragma once

#include "table/table_feature.h"
#include "table/view/pop_up_views.h"

namespace darov::table {

/// A yes-or-no question that slides into the lower left corner and counts down from ten.
class Question : public TableFeature {
public:
    struct Rules {
        /// For this long after it appears it ignores touches, which were meant for what lay there before.
        float deafSeconds;
        std::function<void(bool yes)> answered;
        /// Otherwise it leaves unanswered when the time is up.
        bool silenceMeansNo = false;
    };

    Question(Table& owner, QuestionView view, Rules rules);

    void ask(std::string text);
    bool isOpen() const { return waiting_.running(); }
    /// Without an answer.
    void close();

private:
    Sequence waitForAnswer();
    void answer(bool yes);

    QuestionView view_;
    Rules rules_;
    SequenceHandle waiting_;
    bool isButtonTouchable_ = false;
};

}  // namespace darov::table
