/*
 * Shows a web page as text on a paper panel above the scene. load() starts a coroutine that puts
 * up a status, fetches the address and then shows either the page's text or an error with a retry
 * button. The outer node lasts as long as the view, while the children of page_ are replaced at
 * each of these steps.
 */
#include "platform/device/local/local_web_view.h"

#include "platform/device/local/page_text.h"
#include "platform/host/host.h"
#include "platform/host/log.h"
#include "platform/io/http.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace darov {
namespace {

constexpr double kTimeout = 10;
/// Laying out more would hold up the game.
constexpr std::size_t kLongestPage = 256 << 10;

constexpr float kPaperWidth = 1200;
constexpr float kTextWidth = 1040;
constexpr float kIndent = 30;

constexpr TextStyle kBody{
    .size = 24, .color = palette::kInk, .align = Align::Left, .wrap = true, .lineHeight = 1.5f, .markup = false};
constexpr TextStyle kHeading{
    .size = 30, .color = rgb(0x8a2015), .font = Font::Bold, .align = Align::Left, .wrap = true, .markup = false};
constexpr TextStyle kStatus{.size = 26, .color = palette::kInk};

class LocalWebView : public WebView, public Behaviour {
public:
    // Positions count from the centre with y upwards. Leaving 100 free at the top makes the view
    // 100 shorter and moves its centre down by 50, so its lower edge stays at the bottom.
    explicit LocalWebView(float top) : height_(kDesignSize.y - top) {
        root_ = host()
                    .overlay()
                    ->add()
                    .named("WebView")
                    .sized(kDesignSize.x, height_)
                    .at(0, -top / 2)
                    .spanning(Span::Both)
                    .blocking();
        root_->add<Fill>(palette::kLacquer, root_->size).spanning(Span::Both);
        root_->add<Sprite>("panel_paper").sized(kPaperWidth, height_ - 16);
        // A node of its own, so that clearing it leaves the background and the panel in place.
        page_ = root_->add();
    }

    // The nodes hang in the host's overlay, not in this object, and would otherwise stay on the
    // screen and go on blocking.
    ~LocalWebView() override { root_->destroy(); }

    void load(const std::string& url) override {
        // Kept for the retry button, which fetches the same address again.
        url_ = url;
        ReloadPage();
    }

private:
    void ReloadPage() { restart("fetch", fetch()); }

    Sequence fetch() {
        spin(showStatus("icon_spinner", "페이지를 불러오는 중입니다.").tinted(palette::kFadedInk), -300);
        const HttpResponse response = co_await httpGet(url_, kTimeout);
        // substr() cuts a long page and passes a short one whole. The view points into response,
        // which lives in the coroutine until showPage() has returned.
        if (response.ok) co_return showPage(std::string_view(response.body).substr(0, kLongestPage));

        logWarning("a web page did not load: {}", response.error);
        showStatus("icon_link_lost", "페이지를 불러오지 못했습니다.");
        const auto retry = page_->add<Button>("button_green").sized(216, 68).at(0, -100).onTap(BIND(ReloadPage));
        retry->addCaption("다시 시도", {.size = 26, .font = Font::Heavy, .outline = 2});
    }

    /// Returns the icon.
    Ref<Sprite> showStatus(std::string_view icon, std::string text) {
        // Cleared first, so the status does not lie over the page or the status before it.
        page_->destroyChildren();
        page_->add<Label>(std::move(text), kStatus).at(0, -20);
        return page_->add<Sprite>(icon).sized(80, 80).at(0, 64);
    }

    void showPage(std::string_view html) {
        const auto blocks = pageText(html);
        // A page can load well and still hold no text; without this the player would face a blank
        // panel.
        if (blocks.empty()) {
            showStatus("icon_warning", "표시할 내용이 없습니다.");
            return;
        }

        page_->destroyChildren();
        const auto scroll =
            page_->add<ScrollView>(Vec2{kTextWidth + 72, height_ - 84}, Axis::Vertical).named("WebPage");
        scroll->thumb().tinted(palette::kFadedInk);
        float length = 0;
        for (const PageBlock& block : blocks) {
            // length is how far down the content is filled, and the gap is added before the block:
            // 28 above a heading, 10 above anything else or at the very top. A heading 36 high, a
            // paragraph of 40 and a heading of 30 start at 10, 56 and 124 and end at 154, which
            // gives a content length of 170.
            length += block.kind == PageBlock::Kind::Heading && length > 0 ? 28 : 10;
            // The upper edge lies at half the scroll view's height, and y falls as length grows.
            length += addBlock(*scroll->content(), block, scroll->size.y / 2 - length);
        }
        scroll->setContentLength(length + 16);
    }

    /// Returns its height.
    static float addBlock(Node& content, const PageBlock& block, float top) {
        const float left = -kTextWidth / 2;
        // A list item starts 30 further right and is 30 narrower, 1010 instead of 1040, so its
        // right edge stays in line with the other blocks. The bullet stands in the space this
        // frees.
        const float indent = block.kind == PageBlock::Kind::ListItem ? kIndent : 0;
        if (indent > 0) content.add<Label>("•", kBody).pivoted(0, 1).at(left + 6, top);

        const auto text = content.add<Label>(block.text, block.kind == PageBlock::Kind::Heading ? kHeading : kBody);
        // The pivot (0, 1) places the block by its upper left corner, so it grows downwards from
        // top. Its height depends on how the text wraps at this width, so the width must be set
        // before bounds() is read.
        text.sized(kTextWidth - indent, 0).pivoted(0, 1).at(left + indent, top);
        return text->bounds().size().y;
    }

    float height_;
    std::string url_;
    Ref<Node> root_;
    Ref<Node> page_;
};

}  // namespace

// The class itself is hidden in the unnamed namespace, so callers depend on the WebView interface
// alone. Destroying the returned view removes it from the screen.
std::unique_ptr<WebView> makeLocalWebView(float top) {
    return std::make_unique<LocalWebView>(top);
}

}  // namespace darov
