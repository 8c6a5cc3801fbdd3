/*
 * Builds the draw's pictures, clips and particles, and ties the clips to DrawEvents. A clip in the
 * chain raises an event at its end, and BlackAndRedManager answers by playing the next: backdrop,
 * two captions, three card passes, result card, reset. The twirls of the waiting cards run on
 * animators of their own, outside that chain. Pictures start transparent and show only once they
 * are played or faded in.
 */
#include "minigames/gwang_select/draw_view.h"

#include "core/ui/effects.h"
#include "minigames/shared/keyframes.h"
#include "platform/scene/palette.h"

// Times are those of the clips, which the controller plays at speeds of its own. At those speeds the captions take 2 s
// and the three passes 3.7 s, like the sounds that go with them.
namespace darov {
namespace {

constexpr Vec2 kCentre{0, 40};
constexpr float kRestX = 68;
constexpr float kRestScale = 0.8f;
constexpr float kDrawScale = 1.15f;

// Divided by the speeds in BlackAndRedManager, the passes last 0.66 / 0.6 = 1.1 s, 0.9 / 0.9 = 1 s
// and 0.78 / 0.6 = 1.3 s. The pauses of 0.1 s and 0.2 s between them make up the 3.7 s, so
// changing a length or a speed puts the shuffle out of step with its sound.
constexpr float kFirstPass = 0.66f;
constexpr float kSecondPass = 0.9f;
constexpr float kThirdPass = 0.78f;

DrawActor addActor(const Ref<Node>& parent, std::string_view picture) {
    const auto sprite = parent->add<Sprite>(picture).faded(0);
    return {sprite, sprite->add<Animator>()};
}

// The event keeps a reference and calls through it only when the clip gets there, so the receiver
// may still be under construction while the clips are built.
ClipEvent raise(float time, DrawEvents& events, void (DrawEvents::*event)()) {
    return {time, [&events, event] { (events.*event)(); }};
}

// At the controller's speeds the backdrop takes 0.6 / 3 = 0.2 s and each caption 1.5 / 6 = 0.25 s.
// The waits of 0.6 s and 0.7 s in beginShuffle() bring this to 2 s.
void addCaptions(DrawView& view, const Ref<Node>& parent, DrawEvents& events) {
    view.backdrop = addActor(parent, "select_caption_back");
    const Ref<Node> band = view.backdrop.sprite.spanning(Span::Width);
    view.backdrop.animator->addState("ShuffleStartBackAni",
                                     {.seconds = 0.6f,
                                      .tracks = {{band, Property::ScaleY, {{0, 0}, {0.6f, 1, Ease::OutBack}}},
                                                 {band, Property::Opacity, {{0, 0}, {0.3f, 1}}}},
                                      .events = {raise(0.6f, events, &DrawEvents::ShowShuffle)}});

    const auto addCaption = [&](const char* picture, const char* state, float side, void (DrawEvents::*next)()) {
        const DrawActor caption = addActor(parent, picture);
        caption.animator->addState(
            state, {.seconds = 1.5f,
                    .tracks = {{caption.sprite, Property::X, {{0, side * 700}, {1.5f, side * 140, Ease::OutBack}}},
                               {caption.sprite, Property::Opacity, {{0, 0}, {0.5f, 1}}}},
                    .events = {raise(1.5f, events, next)}});
        return caption;
    };
    view.shuffleCaption = addCaption("select_caption_shuffle", "ShuffleTextAni", -1, &DrawEvents::ShowStartAni);
    view.startCaption = addCaption("select_caption_start", "StartTextAni", 1, &DrawEvents::StartAni_1);
}

/// The two cards mirror each other: `side` is -1 for the black one, which rests on the left.
DrawActor addCard(const Ref<Node>& parent, const std::string& colour, const char* picture, const char* idle,
                  float side) {
    const DrawActor card = addActor(parent->add(), picture);
    const auto track = [&](Property property, float seconds, std::vector<float> values, float factor = 1) {
        // The factor mirrors the cards: an X key of 190 becomes -190 for the black card and stays
        // 190 for the red one, while a turn of 14 becomes 14 and -14. Scale is not mirrored.
        for (float& value : values) value *= factor;
        return evenTrack(card.sprite, property, seconds, values);
    };
    const auto addState = [&](const std::string& state, float seconds, bool loop, std::vector<float> x,
                              std::vector<float> y, std::vector<float> turn, std::vector<float> scale) {
        card.animator->addState(state, {.seconds = seconds,
                                        .loop = loop,
                                        .tracks = {track(Property::X, seconds, std::move(x), side),
                                                   track(Property::Y, seconds, std::move(y), side),
                                                   track(Property::Turn, seconds, std::move(turn), -side),
                                                   track(Property::Scale, seconds, std::move(scale))}});
    };

    addState(idle, 1.8f, true, {kRestX, kRestX + 6, kRestX}, {-7, 7, -7}, {7, 11, 7}, {kRestScale, kRestScale});
    // They cut through each other, whirl round each other, and close up into one.
    addState(colour + "CardAni", kFirstPass, false, {0, 190, -170, 150}, {0, 14, -14, 0}, {0, 14, -14, 8},
             {0.3f, kDrawScale, kDrawScale, kDrawScale});
    // Each pass starts where the one before it ends, here at X 150, turn 8 and kDrawScale, so that
    // the cards do not jump between clips.
    addState(colour + "CardAni2", kSecondPass, false, {150, -150, 150, -150, 150, -150},
             {0, 50, -50, 50, -50, 50, -50, 50, -50, 30, 0}, {8, -18, 18, -18, 18, -8}, {kDrawScale, kDrawScale});
    addState(colour + "CardAni3", kThirdPass, false, {-150, 110, -110, 260, 0}, {0, 20, -20, 0, 0},
             {-8, 12, -12, 24, -360}, {kDrawScale, kDrawScale, kDrawScale, 1.35f, 0.25f});
    // The last keys equal the first keys of the idle clip (X 68, Y -7, turn 7, scale 0.8), so
    // ShowAniTime() takes over without a jump.
    addState(colour + "CardResetAni", 0.5f, false, {0, kRestX}, {0, -7}, {0, 7}, {0.2f, kRestScale});
    return card;
}

void addCards(DrawView& view, const Ref<Node>& parent, DrawEvents& events) {
    view.blackCard = addCard(parent, "Black", "select_card_black", "AniTime_3", -1);
    view.redCard = addCard(parent, "Red", "select_card_red", "AniTime_8", 1);

    // The black card leads. The two change places in the pile whenever they are furthest apart.
    const auto lead = [&](const std::string& state, float seconds, int crossings, void (DrawEvents::*next)()) {
        // `crossings` is one less than the number of X keys in the pass, so the two must change
        // together. Three crossings in 0.66 s swap the cards at 0, 0.22 and 0.44 s. Only the black
        // card carries the events, so that two cards playing in step raise each of them once.
        for (int i = 0; i < crossings; ++i) {
            const float time = seconds * static_cast<float>(i) / static_cast<float>(crossings);
            const auto swap = i % 2 == 0 ? &DrawEvents::BlackCardTop : &DrawEvents::BlackCardDown;
            view.blackCard.animator->addEvent(state, raise(time, events, swap));
        }
        view.blackCard.animator->addEvent(state, raise(seconds, events, next));
    };
    lead("BlackCardAni", kFirstPass, 3, &DrawEvents::StartAni_2);
    lead("BlackCardAni2", kSecondPass, 5, &DrawEvents::StartAni_3);
    lead("BlackCardAni3", kThirdPass, 4, &DrawEvents::StartResultCardAni);
}

// A twirl moves the sprite's Flip and the holder's Y, which the clips of addCard() leave alone, so
// both can play together.
AnimationController addTwirls(const DrawView& view, const Ref<Node>& parent) {
    const auto addTwirl = [](const DrawActor& card, const std::string& state) {
        const Ref<Node> holder = card.sprite->parent();
        const auto animator = holder->add<Animator>();
        animator->addState(state, {.seconds = 0.4f,
                                   .tracks = {evenTrack(card.sprite, Property::Flip, 0.4f, {0, 360}),
                                              evenTrack(holder, Property::Y, 0.4f, {0, 26, 0})}});
        return animator;
    };
    const AnimationController twirls{.ani = parent->add<Animator>(),
                                     .BlackCard_Ani = addTwirl(view.blackCard, "card"),
                                     .RedCard_Ani = addTwirl(view.redCard, "card2")};
    // At speed 2 the loop lasts 5 s: the black card twirls at 2 s and the red one 0.3 s later.
    // Each twirl takes 0.4 / 0.5 = 0.8 s, so the two overlap.
    twirls.ani->addState(
        "turns", {.seconds = 10,
                  .loop = true,
                  .events = {{4, [twirls] { twirls.startAniBlack(); }}, {4.6f, [twirls] { twirls.startAniRed(); }}}});
    return twirls;
}

void addResult(DrawView& view, const Ref<Node>& parent, DrawEvents& events) {
    const ParticleStyle rays{.picture = "fx_rays",
                             .rate = 2.5f,
                             .life = {1.6f},
                             .size = {620},
                             .growth = 1.6f,
                             .spin = {-30, 30},
                             .colors = {palette::kGold.withAlpha(0.6f)}};
    view.effect = {parent->add<Particles>(rays), parent->add<Particles>(effects::ring(1000)),
                   parent->add<Particles>(effects::starBurst(60, 900)),
                   parent->add<Particles>(effects::twinkle({440, 480}, 24)).atDepth(1)};

    // It has no picture yet; reveal() sets one from the result before it plays the clip.
    view.resultCard = addActor(parent, "");
    const Ref<Node> card = view.resultCard.sprite.named("resultCard");
    // The card starts edge-on, since -450 is one full turn and a quarter, and lies flat when
    // ResetCard is raised.
    view.resultCard.animator->addState("ResultCardAni2",
                                       {.seconds = 1.2f,
                                        .tracks = {{card, Property::Opacity, {{0, 0}, {0.1f, 1}}},
                                                   {card, Property::Scale, {{0, 0.3f}, {1, 1.6f, Ease::OutBack}}},
                                                   {card, Property::Flip, {{0, -450}, {1.2f, 0, Ease::OutCubic}}}},
                                        .events = {raise(1.2f, events, &DrawEvents::ResetCard)}});
}

}  // namespace

void DrawActor::play(const std::string& state, float speed) const {
    playAt(animator, state, speed);
}

// The clip stops before the fade begins, or its opacity track could go on setting the value that
// the fade changes.
void DrawActor::vanish(float seconds) const {
    animator->stop();
    sprite->fadeTo(0, seconds);
}

void AnimationController::start() const {
    playAt(ani, "turns", 2);
}

void AnimationController::startAniBlack() const {
    playAt(BlackCard_Ani, "card", 0.5f);
}

void AnimationController::startAniRed() const {
    playAt(RedCard_Ani, "card2", 0.5f);
}

// Only the timer stops. A twirl under way runs out within 0.8 s, before the hidden cards come back
// for the shuffle.
void AnimationController::stop() const {
    ani->stop();
}

DrawView buildDraw(const Ref<Node>& content, DrawEvents& events) {
    DrawView view{.DardScreen = addShade(*content, palette::kBlack.withAlpha(0.8f)).named("darkScreen").faded(0)};
    // The cards come first: addTwirls() needs their sprites and holders, and the captions and the
    // result are added later to lie in front of them.
    addCards(view, content->add().at(kCentre), events);
    view.twirls = addTwirls(view, content);
    const auto front = content->add().at(0, 10);
    addCaptions(view, front, events);
    addResult(view, front, events);
    return view;
}

}  // namespace darov
