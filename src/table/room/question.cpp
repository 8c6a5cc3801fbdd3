/*
 * Slides a question in, counts down and reports the answer through the callback in its rules. The
 * sequence behind waiting_ is the open state itself: ask() starts it, and both an answer and the
 * end of the countdown go through close().
 */
#include "table/room/question.h"

#include "table/table.h"

namespace darov::table {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

Question::Question(Table& owner, QuestionView view, Rules rules)
    : TableFeature(owner), view_(std::move(view)), rules_(std::move(rules)) {
    view_.yes.onTap(BIND(answer, true));
    view_.no.onTap(BIND(answer, false));
}

void Question::ask(std::string text) {
    halt();
    isButtonTouchable_ = false;
    table.chat.removeEmoticonPop();
    // Must come after removeEmoticonPop(), which brings the corner buttons back if the phrases
    // were open.
    table.chat.hideCornerButtons();
    view_.text->setText(std::move(text));
    view_.countdown.disc->hide();
    runAction(CCEaseOut::action(CCMoveTo::action(view_.popUp, {0, 0}, kSlideSeconds), 3));
    waiting_ = run(waitForAnswer());
}

Sequence Question::waitForAnswer() {
    co_await wait(rules_.deafSeconds);
    isButtonTouchable_ = true;
    // Completes the first second, so deafSeconds may not exceed 1.
    co_await wait(1 - rules_.deafSeconds);

    // Ten down to zero is eleven steps, so the question stays about twelve seconds in all.
    for (int left = 10; left >= 0; --left) {
        view_.countdown.number->setText(std::to_string(left));
        view_.countdown.disc.scaled(1.1f)->show();
        runAction(CCEaseIn::action(CCScaleTo::action(view_.countdown.disc, 1.f, 0.2f), 3));
        co_await wait(1);
    }
    close();
    if (rules_.silenceMeansNo) rules_.answered(false);
}

void Question::answer(bool yes) {
    if (!isButtonTouchable_) return;
    // Closing first clears the touch flag, so a second tap does nothing, and a question asked by
    // the callback is not closed again.
    close();
    rules_.answered(yes);
}

void Question::close() {
    // Without this, closing a question that is not there would show the corner buttons over
    // another pop-up.
    if (!isOpen()) return;
    halt();
    isButtonTouchable_ = false;
    table.chat.showCornerButtons();
    runAction(CCEaseIn::action(CCMoveTo::action(view_.popUp, kQuestionParked, kSlideSeconds), 3));
}

}  // namespace darov::table
