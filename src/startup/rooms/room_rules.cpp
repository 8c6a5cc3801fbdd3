/*
 * Decides on the client whether a room may be entered or made, and turns each refusal into a title
 * and message. The checks return the first rule that fails, or nothing when all pass, so the order
 * of their tests decides what the player is told. The limits quoted in the messages come from the
 * same constant and user data that the checks compare against, which keeps the two in agreement.
 */
#include "startup/rooms/room_rules.h"

#include <fmt/core.h>

#include "core/text/money_text.h"
#include "core/text/name_rules.h"
#include "platform/host/text.h"

namespace darov {
namespace {

// Used by the entry check, the creation check and both messages, so a change here reaches them
// all.
constexpr std::int64_t kFewestStarChips = 2;

std::int64_t leastGold(const User& user) {
    // Channels count from 1 and the array from 0: channel 6 reads element 5. The array must reach
    // that far before any gold check or gold message is asked for.
    return user.channelLimits[kUserRoomChannel - 1].minimum;
}

bool checkNumber(std::string_view characters) {
    // An empty string has no offending character and passes, which is what allows a room without a
    // password.
    return characters.find_first_not_of("0123456789") == characters.npos;
}

/// `deed` is 입장 or 생성.
RefusalText shortOf(std::string_view deed, std::string_view what, std::string_view needed) {
    return {fmt::format("{}제한", deed),
            fmt::format("{}이 부족합니다.\n{} 이상 소지시 {} 가능합니다.", what, needed, deed), true};
}

}  // namespace

std::optional<RefusalText> refusalText(RoomRefusal refusal, const User& user) {
    using enum RoomRefusal;
    // There is no default case: a number without a pop-up, such as the gap at 12, leaves the
    // switch and yields nothing.
    switch (refusal) {
        case EntryFailed: return RefusalText{"오류", "게임방 입장에 실패 했습니다."};
        case Full: return RefusalText{"정원초과", "방이 이미 가득차 있습니다."};
        case WrongPassword: return RefusalText{"비밀번호 틀림", "비밀번호가 틀렸습니다."};
        case CreationFailed: return RefusalText{"오류", "게임방 생성에 실패 했습니다."};
        case BadNameCharacter: return RefusalText{"오류", "방이름은 한글, 영어, 숫자만 가능합니다.", true};
        case NoSuchRoom: return RefusalText{"방이 없음", "해당방이 존재하지 않습니다."};
        case BannedName: return RefusalText{"오류", "방이름으로 적합하지 않은 단어가 있습니다.", true};
        case TooFewChipsToEnter: return shortOf("입장", "스타칩", convertCount(kFewestStarChips));
        case TooPoorToEnter: return shortOf("입장", "금", convertHangul(leastGold(user)));
        case TooFewChipsToCreate: return shortOf("생성", "스타칩", convertCount(kFewestStarChips));
        case TooPoorToCreate: return shortOf("생성", "금", convertHangul(leastGold(user)));
        case Blocked:
            return RefusalText{"생성제한",
                               "게임산업진흥법 웹보드게임 관련 시행령에 따라\n"
                               "하루 게임머니 300억 이상 손실 시 24시간 동안\n"
                               "금을 이용한 게임은 이용이 제한됩니다.\n"
                               "스타칩 시드 게임방 이용을 부탁드립니다.",
                               true};
        case BadPassword: return RefusalText{"비밀번호 오류", "비밀번호는 숫자만 입력가능합니다.", true};
        case LossLimit:
            return RefusalText{"입장제한", "설정하신 일일 한도 금액을 초과하여\n게임방에 입장할 수 없습니다!"};
    }
    return std::nullopt;
}

std::string userRoomChannel(bool twoCards) {
    return fmt::format("{}_{}", twoCards ? kTwoCardGame : kThreeCardGame, kUserRoomChannel);
}

std::optional<RoomRefusal> checkEntry(const RoomListData& room, const User& user) {
    // Any type other than gold is held to the star chip rule.
    const bool forGold = room.type == kGoldRoom;
    if (isFull(room)) return RoomRefusal::Full;
    // The comparison is strict, so a player who owns exactly the minimum gets in.
    if (forGold && user.asset < leastGold(user)) return RoomRefusal::TooPoorToEnter;
    if (!forGold && user.coin < kFewestStarChips) return RoomRefusal::TooFewChipsToEnter;
    return std::nullopt;
}

std::optional<RoomRefusal> checkRoomName(std::string_view name) {
    // Spaces are allowed between words but do not count as content: "a b" is tested as "ab", and a
    // name made of spaces alone becomes empty and is refused. The banned word test below still
    // receives the name with its spaces.
    const std::string withoutGaps = replaceAll(std::string(name), " ", "");
    if (withoutGaps.empty() || !checkHangle(withoutGaps)) return RoomRefusal::BadNameCharacter;
    if (checkBanNickname(name)) return RoomRefusal::BannedName;
    return std::nullopt;
}

std::optional<RoomRefusal> checkCreation(bool forGold, std::string_view password, const User& user) {
    if (!forGold && user.coin < kFewestStarChips) return RoomRefusal::TooFewChipsToCreate;
    // Tested before the gold minimum, so a blocked player reads about the block even when short of
    // gold as well. Star chip rooms stay open to them.
    if (forGold && user.isBlock) return RoomRefusal::Blocked;
    if (forGold && user.asset < leastGold(user)) return RoomRefusal::TooPoorToCreate;
    if (!checkNumber(password)) return RoomRefusal::BadPassword;
    return std::nullopt;
}

}  // namespace darov
