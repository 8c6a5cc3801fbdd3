/*
 * Draws one catalogue picture or one image, tinted by the node's colour and the inherited one.
 * Every change of picture goes through setSprite(), which drops both sources before it looks up
 * the new name; frame animation is a series of such calls from advance(). A size given through
 * resize() is kept from then on, whatever is shown next.
 */
#include "platform/scene/sprite.h"

#include "platform/draw/canvas.h"
#include "platform/draw/catalogue.h"
#include "platform/host/host.h"

namespace darov {

void Sprite::setSprite(std::string_view spriteName) {
    // Copied before it is assigned, because setCollection() passes a view of spriteName_ itself.
    spriteName_ = std::string(spriteName);
    image_.reset();
    picture_ = nullptr;
    if (spriteName_.empty()) return;

    Catalogue& catalogue = host().catalogue();
    const std::string collected = collection_.empty() ? std::string() : collection_ + "/" + spriteName_;
    picture_ = catalogue.picture(catalogue.hasPicture(collected) ? collected : spriteName_);
    if (picture_ && !sized_) size = {picture_->width, picture_->height};
}

void Sprite::setCollection(std::string collection) {
    collection_ = std::move(collection);
    setSprite(spriteName_);
}

void Sprite::setImage(SharedImage image) {
    // Has to come first: it clears the old name and picture, but image_ as well.
    setSprite({});
    image_ = std::move(image);
    if (image_ && !sized_) size = {image_->width, image_->height};
}

void Sprite::resize(Vec2 newSize) {
    size = newSize;
    sized_ = true;
}

void Sprite::playFrames(std::vector<std::string> frames, float framesPerSecond, bool loop) {
    frames_ = std::move(frames);
    framesPerSecond_ = framesPerSecond;
    framesPlayed_ = 0;
    loopFrames_ = loop;
    // An empty list just ends the animation and leaves the current picture standing.
    if (playingFrames()) setSprite(frames_.front());
}

void Sprite::advance(float seconds) {
    if (!playingFrames()) return;
    const auto count = static_cast<float>(frames_.size());
    framesPlayed_ += seconds * framesPerSecond_;
    if (loopFrames_) framesPlayed_ = std::fmod(framesPlayed_, count);

    // Without a loop the count may run past the end: 4.2 of 4 frames still picks index 3. The last
    // frame thus gets its full time before the animation stops.
    const std::string& frame = frames_[static_cast<std::size_t>(std::min(framesPlayed_, count - 1))];
    if (frame != spriteName_) setSprite(frame);
    if (framesPlayed_ >= count) stopFrames();
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow, Color inherited) const {
    const Paint paint{color * inherited, additive};
    if (picture_) canvas.drawPicture(*picture_, toWindow, bounds(), paint, part);
    if (image_) canvas.drawImage(image_, toWindow, bounds(), paint, part);
}

Ref<Fill> addShade(Node& parent, Color color) {
    // Twice the design size, so that even around a corner of the design area an unscaled shade
    // reaches the opposite corner.
    return parent.add<Fill>(color, kDesignSize * 2.f).spanning(Span::Both).coveringSurround();
}

void Fill::draw(Canvas& canvas, const Transform& toWindow, Color inherited) const {
    canvas.fill(toWindow, bounds(), {color * inherited, additive});
}

}  // namespace darov
