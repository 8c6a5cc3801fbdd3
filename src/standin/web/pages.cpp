/*
 * Looks up a built-in page by its exact path and wraps its title and body in a common HTML frame.
 * The texts are fixed at start-up; the nickname, escaped, is put in with each request.
 */
#include "standin/web/pages.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/host/text.h"

namespace darov::standin {
namespace {

// The path and title are views of literals, while the body is a string because one page joins two
// texts. A body may contain {nickname}, which pageAt replaces.
struct Page {
    std::string_view path;
    std::string_view title;
    std::string body;
};

const std::string kNotices = R"(<h2 id="notice">다로브에 오신 것을 환영합니다</h2>
<p>지금 접속한 곳은 이 기기 안에서 돌아가는 연습 서버입니다. 함께 치는 상대는 모두 컴퓨터입니다.</p>
<p>상점의 결제는 흉내일 뿐이며 실제 돈은 청구되지 않습니다.</p>
<h2>수신함을 확인하세요</h2>
<p>출석, 일일미션, 미니게임의 보상은 수신함으로 들어오며 7일 동안 보관됩니다.</p>)";

const std::string kGuide = R"(<h2 id="intro">게임 방법</h2>
<p>화투 스무 장으로 최대 다섯 명이 겨룹니다. 두 장으로 만든 족보가 가장 높은 사람이 판돈을 가져갑니다.</p>
<p>3장 다로브에서는 한 장을 공개하고, 마지막에 세 장 가운데 두 장을 고릅니다.</p>
<h2>족보</h2>
<p>38광땡, 광땡, 장땡부터 1땡, 알리, 독사, 구삥, 장삥, 장사, 세륙, 갑오부터 망통의 순서입니다.</p>
<p>땡잡이는 1땡부터 9땡을, 암행어사는 13광땡과 18광땡을 잡습니다. 구사는 상대가 알리 이하일 때 판을 다시 엽니다.</p>
<h2>베팅</h2>
<p>삥은 기본 판돈만큼, 따당은 앞사람의 두 배, 쿼터와 하프는 판돈의 4분의 1과 절반을 올립니다. 콜은 받고, 다이는 포기합니다.</p>
)";

// Built from kGuide and kNotices, which must stay above it: such objects are initialised in the
// order of their definition, and the first page would otherwise join strings not yet constructed.
const std::array<Page, 7> kPages{{
    {"/zarvekdarov/inform.html", "게임안내와 공지사항", kGuide + kNotices},
    {"/zarvekpoker/inform.html", "공지사항", kNotices},
    {"/zarvekdarov/tab.html", "약관정책", R"(<h2>이용약관</h2>
<p>게임머니와 아이템은 게임 안에서만 쓰이며 현금으로 바꾸거나 거래할 수 없습니다.</p>
<p>19세 미만은 이용할 수 없습니다. 구매한도는 월 50만원이며, 하루 300억 이상을 잃으면 24시간 동안 입장이 제한됩니다.</p>
<h2>개인정보 처리방침</h2>
<p>연습 서버는 계정 아이디, 닉네임, 게임 기록과 프로필 사진을 이 기기에만 저장하며 밖으로 보내지 않습니다.</p>)"},
    {"/zarvekdarov/main.jsp", "고객센터", R"(<p>{nickname} 님, 무엇을 도와드릴까요?</p>
<h2>금이 모두 떨어졌어요</h2>
<p>금고가 비어 있으면 하루 20회까지 무료로 충전됩니다. 수신함과 로비의 무료 슬롯도 확인해 보세요.</p>
<h2>첫 번째 채널에 들어갈 수 없어요</h2>
<p>1억금을 넘게 가지고 있으면 입장할 수 없습니다. 남는 금은 금고에 맡겨 주세요.</p>
<h2>게임을 쉬고 싶어요</h2>
<p>설정에서 구매한도, 일일 손실한도와 이용 제한 기간을 직접 정할 수 있습니다.</p>)"},
    {"/zarvekdarov/_1.html", "가입 축하 선물", R"(<p>처음 오신 분께 60억금, 다이아 500개, 스타칩 3,000개를 드립니다.</p>
<p>룰렛 무료이용권과 복권, 다이아몬드 화투패도 함께 들어 있습니다. 7일 안에 수신함에서 받아 가세요.</p>)"},
    {"/zarvekdarov/_2.html", "잭팟을 잡아라", R"(<p>2장 다로브와 3장 다로브에는 저마다 잭팟이 쌓입니다.</p>
<p>높은 채널일수록 더 큰 몫을 받습니다. 지금 쌓인 금액과 순위는 로비의 잭팟에서 볼 수 있습니다.</p>)"},
    {"/zarvekdarov/_3.html", "보석 캐기", R"(<p>보석이 없으면 30분 뒤에 에메랄드가 채굴됩니다.</p>
<p>스타칩으로 강화해 다이아몬드를 만들면 100억금과 바꿀 수 있습니다. 방어강화는 실패해도 보석이 깨지지 않습니다.</p>)"},
}};

std::string escaped(std::string_view text) {
    // The ampersand must go first. Done last, it would turn the &lt; made from < into &amp;lt;,
    // and the page would show the entity instead of the sign.
    return replaceAll(replaceAll(replaceAll(std::string(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

}  // namespace

std::optional<std::string> pageAt(std::string_view path, std::string_view nickname) {
    const auto page = std::ranges::find(kPages, path, &Page::path);
    if (page == kPages.end()) return std::nullopt;
    // The body goes in as an argument and not as part of the format, so braces in it are left
    // alone. The title is used twice, for the window and the heading.
    return fmt::format(R"(<!DOCTYPE html>
<html lang="ko"><head><meta charset="utf-8"><title>{0}</title></head>
<body><h1>{0}</h1>
{1}
</body></html>
)",
                       page->title, replaceAll(page->body, "{nickname}", escaped(nickname)));
}

}  // namespace darov::standin
