#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace darov {

class Display;
class Host;

/// A command could not be carried out; the text says why.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A node as a player would find it on screen.
struct SeenNode {
    Ref<Node> node;
    std::string sprite;
    /// Without markup.
    std::string text;
    /// The part that is not clipped away, in window pixels from the top left.
    Rect rect;
};

/// Plays the game without a display, through the real input, at 60 frames a second of a clock that moves only when
/// told. A name is a node's own or that of its action. Whatever fails throws DriverError.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kPatience = 30;

    /// With `outsidePeer`, waiting gives a server in another process real time to answer.
    explicit Driver(Host& host, bool outsidePeer = false);
    ~Driver();

    void frame();
    void wait(double seconds);
    void until(const std::function<bool()>& condition, std::string_view what = "the condition",
               double seconds = kPatience);
    void untilScene(std::string_view name, double seconds = kPatience);
    void untilText(std::string_view text, double seconds = kPatience);

    void tap(std::string_view name);
    /// Taps the label that reads exactly `text`, and so the control it is on.
    void tapText(std::string_view text);
    /// Points are window pixels from the top left.
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, double seconds);
    void type(std::string_view text);
    void back();
    void pause();
    void resume();

    /// Back to front.
    std::vector<SeenNode> visibleNodes() const;
    /// The frontmost visible node of that name.
    SeenNode find(std::string_view name) const;
    bool isVisible(std::string_view name) const;
    bool canTap(std::string_view name) const;
    /// A tap on its middle would reach it.
    bool reachable(const SeenNode& seen) const;
    /// Some visible label contains `text`.
    bool showsText(std::string_view text) const;

    void shot(const std::string& file);

private:
    using Match = std::function<bool(const SeenNode&)>;

    std::vector<SeenNode> matching(const Match& match) const;
    void tapMatching(std::string_view what, const Match& match);
    Vec2 toDesign(Vec2 point) const;

    Host& host_;
    bool outsidePeer_;
    std::unique_ptr<Display> display_;
};

}  // namespace darov
