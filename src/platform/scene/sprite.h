#pragma once

#include "platform/draw/image.h"
#include "platform/scene/node.h"

namespace darov {

struct Picture;

/// Shows a picture from the catalogue, or a downloaded image. It has the picture's size until it is given another; a
/// sliced picture then keeps its rim.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view name = {}) { setSprite(name); }

    /// Looks for "collection/name" first, then for "name". An empty or unknown name shows nothing.
    void setSprite(std::string_view spriteName);
    const std::string& spriteName() const { return spriteName_; }
    void setCollection(std::string collection);
    const std::string& collection() const { return collection_; }
    void setImage(SharedImage image);
    const SharedImage& image() const { return image_; }

    /// Shows the pictures one after another, and stays on the last unless it loops.
    void playFrames(std::vector<std::string> frames, float framesPerSecond, bool loop = true);
    void stopFrames() { frames_.clear(); }
    bool playingFrames() const { return !frames_.empty(); }

    void resize(Vec2 newSize) override;

    /// The fraction that is drawn, from the bottom left: a gauge shows {{0, 0}, {level, 1}}. Not for sliced pictures.
    Rect part = kWhole;

protected:
    void advance(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWindow, Color inherited) const override;

private:
    const Picture* picture_ = nullptr;
    SharedImage image_;
    bool sized_ = false;
    std::string spriteName_;
    std::string collection_;

    std::vector<std::string> frames_;
    float framesPerSecond_ = 0;
    float framesPlayed_ = 0;
    bool loopFrames_ = false;
};

/// A rectangle of plain colour.
class Fill : public Node {
public:
    explicit Fill(Color fillColor, Vec2 fillSize = kDesignSize) {
        color = fillColor;
        size = fillSize;
    }

protected:
    void draw(Canvas& canvas, const Transform& toWindow, Color inherited) const override;
};

/// A shade over the whole window, wherever in the design area `parent` stands and however wide the window is.
Ref<Fill> addShade(Node& parent, Color color);

}  // namespace darov
