/*
 * Turns the client's actions into JSON text: a numeric code, then members whose values are all
 * strings. The public methods pass their members to request(), which escapes each value character
 * by character, and the caller hands the text to Network::SendJson for framing. Nothing is stored
 * here, but several methods read User or Darov through Instance(), so a Client must exist when
 * they are called.
 */
#include "core/net/make_code.h"

#include <initializer_list>
#include <utility>

#include <fmt/core.h>
#include <utf8proc.h>

#include "core/state/darov.h"
#include "core/state/scenes.h"
#include "core/state/user.h"
#include "platform/host/text.h"

namespace darov {
namespace {

/// Letters, decimal digits, punctuation, symbols, separators and white space.
bool goesUnescaped(char32_t c) {
    // These two are control characters by category, so the ranges below would miss them. Tab, line
    // feed, form feed and carriage return are handled in escape() and do not get here.
    if (c == 0x0b || c == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND ||
           (category >= UTF8PROC_CATEGORY_PC && category <= UTF8PROC_CATEGORY_ZP);
}

std::string escapeUnit(std::uint32_t unit) {
    return fmt::format("\\u{:04x}", unit);
}

std::string escape(char32_t c) {
    // The named cases come first because goesUnescaped would pass a quote or a backslash as
    // punctuation, which would end or alter the string.
    switch (c) {
        case '"': return "\\\"";
        case '\\': return "\\\\";
        case '\b': return "\\b";
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\f': return "\\f";
        case '\r': return "\\r";
        default: break;
    }
    // Characters above 0xffff need a surrogate pair. For 0x1f600 the first unit is 0xd800 +
    // (0xf600 >> 10) = 0xd83d and the second 0xdc00 + 0x200 = 0xde00. The second needs no
    // subtraction, as 0x10000 has no low ten bits.
    if (c > 0xffff) return escapeUnit(0xd800 + ((c - 0x10000) >> 10)) + escapeUnit(0xdc00 + (c & 0x3ff));
    return goesUnescaped(c) ? encodeUtf8({&c, 1}) : escapeUnit(c);
}

// The layout is part of the protocol: the room-creation request reaches the server with its tabs and blanks.
std::string request(int code, std::initializer_list<std::pair<std::string_view, std::string_view>> members = {}) {
    std::string text = fmt::format("{{\n\t\"code\": \"{}\"", code);
    for (const auto& [key, value] : members) {
        text += fmt::format(",\n\t\"{}\": \"", key);
        // Only values are escaped, so keys must be plain literals. A line break or tab in a value
        // becomes a backslash and a letter and so survives frameRequest, which strips the raw
        // characters; a blank stays raw and is stripped unless the request is sent with `space`.
        for (const char32_t c : decodeUtf8(value)) text += escape(c);
        text += '"';
    }
    return text + "\n}";
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// The words go out capitalised and in quotes, not as JSON booleans.
std::string_view flag(bool value) {
    return value ? "True" : "False";
}

std::string version() {
    return number(Darov::Instance().GameVersion);
}

std::string_view market() {
    return Darov::Instance().IsGoogle ? "google" : "onestore";
}

}  // namespace

// Network::onResume sends this when the game is past start-up and away from the table.
std::string MakeCode::sendCode_Zero() {
    return request(0);
}

// The temporary string from version() lives until the return expression ends, so the view in the
// member list stays valid while request() reads it. The same holds for number() in the methods
// below.
std::string MakeCode::RequestSignUp(std::string_view nickname, std::string_view email) {
    return request(10, {{"id", User::Instance().id},
                        {"nickname", nickname},
                        {"email", email},
                        {"ver", version()},
                        {"market", market()}});
}

// Reads the user at the moment of the call. Network::logInAgain uses it after reconnecting, so id,
// Adult_Pass and device must still hold the player's values by then.
std::string MakeCode::RequestLogin() {
    const User& user = User::Instance();
    return request(20, {{"id", user.id},
                        {"ver", version()},
                        {"adult", flag(user.Adult_Pass)},
                        {"market", market()},
                        {"device", user.device}});
}

std::string MakeCode::RequestLogOut() {
    return request(1020);
}

std::string MakeCode::RequestETC() {
    return request(2000);
}

std::string MakeCode::RequestSetGameForRoomList(std::string_view game) {
    return request(2010, {{"game", game}});
}

std::string MakeCode::RequestSpinResult(std::string_view asset) {
    return request(2030, {{"result", asset}});
}

std::string MakeCode::RequestChannelGo(std::string_view channel) {
    return request(3010, {{"channel", channel}});
}

std::string MakeCode::RequestJackpotInfo() {
    return request(5010);
}

std::string MakeCode::RequestMessage() {
    return request(7010);
}

std::string MakeCode::RequestGetMessage(std::int64_t index) {
    return request(7020, {{"i", number(index)}});
}

std::string MakeCode::RequestGetMessage_All() {
    return request(7030);
}

std::string MakeCode::SendReviewOkay() {
    return request(9080);
}

std::string MakeCode::RequestRoomList() {
    return request(2020);
}

// The channel comes from Darov's currentChannelName, whereas GoGameListTouch takes it as an
// argument.
std::string MakeCode::RequestMakeGameRoom(std::string_view roomname, std::string_view password, std::string_view type) {
    return request(3410, {{"channel", Darov::Instance().currentChannelName},
                          {"roomname", roomname},
                          {"password", password},
                          {"type", type}});
}

// The parameters stand in another order than the members, and all three have one type, so a call
// with two of them swapped still compiles.
std::string MakeCode::GoGameListTouch(std::string_view password, std::string_view hash, std::string_view channel) {
    return request(3420, {{"channel", channel}, {"password", password}, {"hash", hash}});
}

std::string MakeCode::RequestUserInfo(int seat) {
    return request(3015, {{"seat", number(seat)}});
}

std::string MakeCode::sendRoomOut() {
    return request(3020);
}

std::string MakeCode::sendRoomChange() {
    return request(3030);
}

std::string MakeCode::sendEmoticon(int emoticonNum) {
    return request(3040, {{"num", number(emoticonNum)}});
}

std::string MakeCode::RequestRoomState() {
    return request(3050);
}

std::string MakeCode::RequestStopJson() {
    return request(3060);
}

std::string MakeCode::RequestStartJson() {
    return request(3061);
}

std::string MakeCode::RequestKick(int seat) {
    return request(3070, {{"seat", number(seat)}});
}

std::string MakeCode::RequestKickAgree(bool vote) {
    return request(3080, {{"vote", flag(vote)}});
}

std::string MakeCode::sendReady() {
    return request(3110);
}

std::string MakeCode::SendOpenCard(int cardNum) {
    return request(3122, {{"card", number(cardNum)}});
}

std::string MakeCode::SendResultCard(int cardNum1, int cardNum2) {
    return request(3126, {{"card1", number(cardNum1)}, {"card2", number(cardNum2)}});
}

// The choice is part of the code: 0 gives 3201 and 6 gives 3207. A value outside that range can
// hit another request, as 9 would give 3210, the code of sendRegameJoin.
std::string MakeCode::sendBetting(int bettingNum) {
    return request(3201 + bettingNum);
}

std::string MakeCode::sendRegameJoin(bool isJoin) {
    return request(3210, {{"join", flag(isJoin)}});
}

// SendJson returns early on the empty string, though it still marks the scene as listening.
std::string MakeCode::RequestGameRoomJackpotInfo() {
    return activeScene() == SceneId::Table ? request(5020) : std::string();
}

std::string MakeCode::RequestMissionAndAchieve() {
    return request(8050);
}

std::string MakeCode::RequestChangeNickname(std::string_view nickname) {
    return request(4010, {{"nickname", nickname}});
}

std::string MakeCode::RequestChangeProfile_Cash(int profile) {
    return request(4030, {{"profile", number(profile)}});
}

std::string MakeCode::RequestChangeCardBack(int card_back) {
    return request(4040, {{"card_back", number(card_back)}});
}

std::string MakeCode::RequestDeposit(std::int64_t deposit_asset) {
    return request(8010, {{"asset", number(deposit_asset)}});
}

std::string MakeCode::RequestWithdrawn(std::int64_t withdrawn_asset) {
    return request(8020, {{"asset", number(withdrawn_asset)}});
}

std::string MakeCode::RequestTnkAsset(std::string_view asset) {
    return request(100, {{"asset", asset}});
}

// The three purchase builders share code 9010 and differ in `item`. Here it follows the store, 0
// for Google and 4 otherwise; SendPurchaseCash_IOS picks 6 or 5; SendPurchaseItem passes on the
// caller's and has no purchaseToken or Payload member.
std::string MakeCode::SendPurchaseCash(std::string_view pid, bool vip_event, std::string_view purchaseToken) {
    return request(9010, {{"pid", pid},
                          {"item", Darov::Instance().IsGoogle ? "0" : "4"},
                          {"purchaseToken", purchaseToken},
                          {"Payload", ""},
                          {"event", flag(vip_event)}});
}

std::string MakeCode::SendPurchaseCash_IOS(std::string_view pid, bool vip_event, std::string_view Payload) {
    // The ids are compared whole, so any other product goes out as 5, whatever its name resembles.
    const bool membership = pid == "com.zarvek.darov_new_vip_i" || pid == "com.zarvek.darov_new_rvip_i";
    return request(9010, {{"pid", pid},
                          {"item", membership ? "6" : "5"},
                          {"purchaseToken", ""},
                          {"Payload", Payload},
                          {"event", flag(vip_event)}});
}

std::string MakeCode::SendPurchaseItem(std::string_view pid, std::string_view item, bool vip_event) {
    return request(9010, {{"pid", pid}, {"item", item}, {"event", flag(vip_event)}});
}

std::string MakeCode::SendGoSetting() {
    return request(10000);
}

std::string MakeCode::SendChangeVoice(std::string_view voice) {
    return request(9060, {{"voice", voice}});
}

std::string MakeCode::SendMaxPurchase(std::string_view price) {
    return request(9065, {{"max_purchase", price}});
}

std::string MakeCode::SendDayLostMoney(std::string_view money, std::string_view time) {
    return request(9110, {{"limit_money", money}, {"limit_time", time}});
}

std::string MakeCode::SendSelfLimit(int day) {
    return request(9120, {{"day", number(day)}});
}

std::string MakeCode::RequestDDangMiniGame() {
    return request(200);
}

std::string MakeCode::RequestDDangMiniGame_End() {
    return request(210);
}

std::string MakeCode::RequestEnterJewelGame() {
    return request(300);
}

std::string MakeCode::RequestChangeJewel() {
    return request(310);
}

std::string MakeCode::RequestLevelUpJewel(std::string_view method) {
    return request(320, {{"method", method}});
}

std::string MakeCode::RequestRouletteResult() {
    return request(6010);
}

// `result` travels under the key "point", and star_chip as decimal text that keeps all 64 bits.
std::string MakeCode::SendMySadari_betting(int result, std::int64_t star_chip) {
    return request(6020, {{"point", number(result)}, {"star_chip", number(star_chip)}});
}

std::string MakeCode::RequestSadariResult() {
    return request(6030);
}

}  // namespace darov
