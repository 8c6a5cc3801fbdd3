/*
 * Checks how HTML is reduced to blocks of readable text, and how the page that shows them behaves
 * when loading fails, is retried, scrolled and closed. The first test calls pageText directly; the
 * second runs the whole page against a scripted web server.
 */
#include "core/ui/web_page.h"

#include "platform/device/local/page_text.h"
#include "services/phone_test.h"
#include "support/scripted_web.h"

namespace darov {
namespace {

using WebPageTest = PhoneTest;

TEST(PageTextTest, KeepsOnlyWhatAReaderSees) {
    using enum PageBlock::Kind;
    // Broken markup has fixed results too: an open li ends at the next one, an unclosed style
    // swallows the rest, and a tag cut off at the end is dropped. Entities are decoded once, so
    // &amp;amp; gives &amp;, and those that name no character stay as written.
    const std::pair<const char*, std::vector<PageBlock>> cases[] = {
        {"<!DOCTYPE html><title>x</title><H1 class='a'>안내</H1>\n<p> 첫  <b>줄</b> <br/> 둘째</p>",
         {{Heading, "안내"}, {Paragraph, "첫 줄\n둘째"}}},
        {"<ul><li>a<li>b</ul>c", {{ListItem, "a"}, {ListItem, "b"}, {Paragraph, "c"}}},
        {"<tr><td>a</td><td>b</td></tr>", {{Paragraph, "a b"}}},
        {"a<script>if (1<2) '<p>'</SCRIPT><!-- <p> -->b<style>p{}", {{Paragraph, "ab"}}},
        {"&lt;b&gt; &amp;amp; &#44305;&#xAD11; &#xD800; &x; 1 < 2 &",
         {{Paragraph, "<b> &amp; 광광 &#xD800; &x; 1 < 2 &"}}},
        {"cut <a href=", {{Paragraph, "cut"}}},
        {"</", {{Paragraph, "</"}}},
    };
    for (const auto& [html, blocks] : cases) EXPECT_EQ(pageText(html), blocks) << html;
}

TEST_F(WebPageTest, APageFailsIsTriedAgainScrollsAndCloses) {
    ScriptedWeb web;
    const auto page = host().stage()->add<WebPage>();
    page->onClose({"CloseWebView", [&] { page->close(); }});
    page->show("이용약관", web.url("/terms"));
    EXPECT_TRUE(shows("불러오는 중"));
    drive->untilText("불러오지 못했습니다");

    // The bracketed code must appear as plain text, not colour the heading. Sixteen paragraphs
    // push the last one out of view until the drag.
    std::string html = "<h1>[ff0000]처음</h1>";
    for (int line = 0; line < 16; ++line) html += "<p>조항</p>";
    web.page("/terms", html + "<p>마지막</p>");
    tap("ReloadPage");
    drive->untilText("[ff0000]처음");
    EXPECT_FALSE(shows("마지막"));
    drive->drag({640, 650}, {640, 150}, 0.3);
    drive->untilText("마지막");

    tap("CloseWebView");
    EXPECT_THAT(drive->visibleNodes(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace darov
