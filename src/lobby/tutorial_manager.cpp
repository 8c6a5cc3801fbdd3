/*
 * Shows the tutorial's pages in turn, each fading in, waiting for a tap and fading out, then
 * removes the whole layer and reports that it has finished.
 */
#include "lobby/tutorial_manager.h"

#include "core/sound/sound.h"

namespace darov {
namespace {

void fadePage(const TutorialPage& page, float opacity) {
    constexpr float kSeconds = 0.5f;
    page.heading->fadeTo(opacity, kSeconds);
    for (const TutorialPicture& picture : page.pictures) {
        picture.explanation->fadeTo(opacity, kSeconds);
        // The lid runs opposite to the text, so a control is uncovered just while it is being
        // explained.
        picture.lid->fadeTo(1 - opacity, kSeconds);
    }
}

}  // namespace

TutorialManager::TutorialManager(TutorialView view, std::function<void()> onFinished)
    : view_(std::move(view)), onFinished_(std::move(onFinished)) {
    // Set at the start, so a tutorial broken off halfway counts as shown.
    kShowTutorial.set(true);
    view_.BlackBack.onTap(BIND(TouchBlackBack));
    run(showPages());
}

Sequence TutorialManager::showPages() {
    for (const TutorialPage& page : view_.pages) {
        co_await wait(1);
        fadePage(page, 1);
        co_await wait(1);

        page.touchLabel->moveIn();
        // Forgets taps made while the page was still appearing.
        touched_ = false;
        co_await until([this] { return touched_; });
        playButtonSound();
        page.touchLabel->setIn(false);
        fadePage(page, 0);
    }
    view_.BlackBack->destroy();
    fire(onFinished_);
}

}  // namespace darov
