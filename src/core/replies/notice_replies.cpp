#include "core/replies/handlers.h"
#include "core/screens/notice_screen.h"
#include "core/screens/table_screen.h"
#include "core/screens/ticker_screen.h"
#include "core/state/all_object.h"
#include "core/state/darov.h"
#include "core/state/game_room.h"
#include "core/state/scenes.h"

namespace darov::replies {
namespace {

constexpr double kPersonalNoticeSeconds = 10;

std::string jackpotGameName(std::string game) {
    if (game == "1") return "[2장 다로브]";
    if (game == "2") return "[3장 다로브]";
    return game;
}

void jackpotAtTable(const Reply& reply) {
    const Weak<TableScreen>& table = AllObject::Instance().GM;
    const bool won = reply.boolean("win");
    GameRoom::Instance().isJackpot = reply.boolean("jackpot");
    GameRoom::Instance().jackpotMoney = reply.int64("jackpot_asset");
    tell(table, &TableScreen::showJackpotMoney);
    if (!won) return;
    tell(table, &TableScreen::showJackpotOther, reply.int64("win_asset"), jackpotGameName(reply.text("win_game")),
         reply.text("win_nickname"));
}

void jackpotInMenus(const Reply& reply) {
    if (!reply.boolean("win")) return;
    JackpotInfomationData& latest = JackpotInfomationData::Instance();
    latest.game_name = reply.int32("win_game");
    latest.nickname = reply.text("win_nickname");
    latest.jackpot_money = std::to_string(reply.int64("win_asset"));
    tell(&ParseCode::ticker, &TickerScreen::ShowJackPot);
}

}  // namespace

// A notice that no scene can show stays in Darov, where the next scene finds it.
void ServerOutOhMyGod(const Reply& reply) {
    Darov& darov = Darov::Instance();
    if (darov.ServerOutOhMyGod) return;
    darov.ServerOutTime = now().plusSeconds(reply.int32("time"));
    darov.ServerOutOhMyGod = true;
    tell(&ParseCode::notices, &NoticeScreen::ShowServer_Out_Panel);
}

void ShowPersonal_Notice(const Reply& reply) {
    Darov& darov = Darov::Instance();
    darov.personal_notice_msg = reply.text("msg");
    darov.personal_notice = true;
    darov.Personal_Notice_EndTime = now().plusSeconds(kPersonalNoticeSeconds);
    tell(&ParseCode::notices, &NoticeScreen::ShowPersonalNotice);
}

void showJackPotInfomation(const Reply& reply) {
    const SceneId scene = activeScene();
    if (scene == SceneId::Table)
        jackpotAtTable(reply);
    else if (scene >= SceneId::Lobby)
        jackpotInMenus(reply);
}

void ShowGoodJewelToAllUser(const Reply& reply) {
    JackpotInfomationData::Instance().jewel_nickname = reply.text("nickname");
    JackpotInfomationData::Instance().jewel = reply.text("now_jewel");
    tell(&ParseCode::ticker, &TickerScreen::ShowJewel);
}

}  // namespace darov::replies
