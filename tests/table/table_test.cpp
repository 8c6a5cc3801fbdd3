/*
 * Gives the table tests their shared steps: scripting and opening a table, waiting for something
 * to happen there, and reading back what the player sees or hears. Scripts and pushed replies go
 * in through server(), waits go through drive(), and the readings come from the stage, the
 * server's request counts or the sound history. The helpers that look at cards, buttons or chips
 * need the table's scene, so a test calls sit() before them.
 */
#include "table_test.h"

#include <fmt/core.h>

#include "core/net/make_code.h"
#include "core/net/network.h"
#include "core/replies/parse_code.h"
#include "platform/host/text.h"
#include "table/rules/betting_rules.h"
#include "table/view/widgets.h"

namespace darov {

// Only the first call lays down the calm script. Later calls return the same script with whatever
// the test has changed, so a test may adjust it before or after sit().
standin::TableScript& TableTest::script() {
    account();
    standin::TableScript& current = server().tables().script();
    if (!std::exchange(scripted_, true)) current = standin::TableScript::calm(2);
    return current;
}

void TableTest::sit(std::string_view channel, std::vector<Deal> deals) {
    // The deals are in place before the request to join goes out. An empty list clears any that
    // were set before.
    script().deals.assign(deals.begin(), deals.end());
    if (activeScene() != SceneId::Lobby) enterLobby();
    send(MakeCode::RequestChannelGo(channel));
    untilScene(SceneId::Table);
    // The scene being active is not enough: the wait goes on until isGameRoomMaking is false.
    drive().until([] { return !ParseCode::Instance().isGameRoomMaking; }, "the gate");
    drive().wait(0.2);
}

void TableTest::playUntil(const std::function<bool()>& condition, std::string_view what) {
    TablePlayer(drive(), TablePlayer::Style::Steady).playUntil(condition, what, 120);
}

void TableTest::playUntilVisible(std::string_view name) {
    playUntil([&] { return visible(name); }, name);
}

void TableTest::untilVisible(std::string_view name, double seconds) {
    drive().until([&] { return visible(name); }, name, seconds);
}

void TableTest::untilGone(std::string_view name) {
    drive().until([&] { return !visible(name); }, fmt::format("{} to go", name));
}

void TableTest::untilMyTurn() {
    drive().until([&] { return !litButtons().empty(); }, "the player's turn");
}

void TableTest::untilOffered(std::string_view name) {
    drive().until([&] { return drive().canTap(name) && drive().find(name).node->touchable; }, name);
}

double TableTest::secondsUntilRequest(int code) {
    const double start = host().time();
    // Counted before the wait, so earlier requests with this code do not end it: with 3 already
    // received, it waits for the fourth.
    const int before = server().countOf(code);
    drive().until([&] { return server().countOf(code) > before; }, fmt::format("request {}", code));
    return host().time() - start;
}

void TableTest::push(std::string_view reply) {
    server().push(reply);
    drive().wait(0.05);
}

std::string TableTest::litButtons() {
    std::string words;
    for (int bet = 0; bet < table::kBetCount; ++bet) {
        const std::string word(table::betWord(static_cast<table::Bet>(bet)));
        const Ref<Node> button = host().stage()->find(word + "Button");
        if (button->shown() && button->brightness == 1) words += (words.empty() ? "" : " ") + word;
    }
    return words;
}

std::vector<int> TableTest::cardsOf(int slot) {
    std::vector<SeenNode> cards = drive().visibleNodes();
    // The underscore ends the slot number, so slot 1 matches "card1_0" but not "card10_0".
    std::erase_if(cards,
                  [&](const SeenNode& seen) { return !seen.node->name.starts_with(fmt::format("card{}_", slot)); });
    std::ranges::sort(cards, {}, [](const SeenNode& seen) { return seen.rect.centre().x; });
    std::vector<int> faces;
    // The number is read from the sixth character of the sprite's name on. A rest that is no
    // number gives 0, which is how a face-down card comes out.
    for (const SeenNode& card : cards) faces.push_back(parseInteger<int>(card.sprite.substr(5)).value_or(0));
    return faces;
}

int TableTest::chipsOnTable() const {
    const auto chips = host().stage()->find("chips")->children();
    return static_cast<int>(std::ranges::count_if(chips, [](const auto& chip) { return chip->visible; }));
}

bool TableTest::heardLike(std::string_view part) const {
    return std::ranges::any_of(host().audio().history(),
                               [&](const std::string& sound) { return sound.find(part) != sound.npos; });
}

}  // namespace darov
