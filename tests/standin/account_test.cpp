#include <filesystem>

#include "platform/io/files.h"
#include "standin/account_file.h"
#include "standin/features/career.h"
#include "standin/features/missions.h"
#include "standin/visitor.h"

namespace darov::standin {
namespace {

using StandInAccount = Visitor;

TEST_F(StandInAccount, NewcomerSignsUpAndCanOpenEveryChannelFromTheMailbox) {
    EXPECT_EQ(logIn()["code"], 1014);
    EXPECT_EQ(codeFor(10, {{"nickname", "달빛고수"}}), 1004);
    EXPECT_EQ(codeFor(10, {{"nickname", "a`b"}}), 1002);
    EXPECT_EQ(codeFor(10, {{"id", "player"}, {"nickname", "새내기7"}}), 1001);
    Json login = hear();
    EXPECT_EQ(login["nickname"], "새내기7");
    EXPECT_EQ(login["asset"], 2'000'000);
    EXPECT_EQ(login["attend"], 1);
    // The name is settled by now, so this 10 is a breach, while the two names refused earlier are
    // not.
    EXPECT_EQ(codeFor(10, {{"nickname", "또가입"}}), 1002);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(10));

    // Each balance must be the login's figure plus the matching receive_ field. One mail, the
    // ticket, stays in the box and has to be claimed by its own index.
    Json all = ask(7030);
    EXPECT_EQ(all["asset"], 2'000'000 + all["receive_asset"].get<std::int64_t>());
    EXPECT_GE(all["asset"], login["c5"]);
    EXPECT_EQ(all["cash"], login["cash"].get<int>() + all["receive_cash"].get<int>());
    EXPECT_EQ(all["coin"], login["coin"].get<int>() + all["receive_coin"].get<int>());
    EXPECT_EQ(all["card"], true);

    ASSERT_EQ(all["mailboxList"].size(), 1u);
    Json ticket = all["mailboxList"][0];
    EXPECT_EQ(ticket["i_c"], 5);
    EXPECT_EQ(ask(7020, {{"i", ticket["i"].dump()}})["asset"],
              all["asset"].get<std::int64_t>() + ticket["c"].get<std::int64_t>());
    // The first claim took the mail out of the box, so the same index is now a breach.
    tell(7020, {{"i", ticket["i"].dump()}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(7020));
    EXPECT_EQ(logIn()["card_list"], Json::parse(R"([{"card":20,"date":-18}])"));
}

// From a count of 5, a login on the same day answers 0 and leaves the count alone; the next two
// days give 6 and 7, and the day after that wraps to 1. A skipped day also restarts at 1, and a
// gap of 14 days sets comeback as well.
TEST_F(StandInAccount, AttendanceRunsForAWeekAndStartsOverAfterAGap) {
    enter().attendance = 5;
    for (const auto& [days, attend, comeback] : {std::tuple{0, 0, false},
                                                 {1, 6, false},
                                                 {1, 7, false},
                                                 {1, 1, false},
                                                 {1, 2, false},
                                                 {2, 1, false},
                                                 {14, 1, true}}) {
        pass(days * kDay);
        Json login = logIn();
        EXPECT_EQ(login["attend"], attend);
        EXPECT_EQ(login["comeback"], comeback);
    }
    EXPECT_EQ(account().mailbox.size(), 2u) << "older mail has expired";
}

TEST_F(StandInAccount, SurvivesARestartAndADamagedFileIsSetAside) {
    enter().diamonds = 5000;
    ask(9010, {{"pid", "rvip"}, {"item", "3"}});
    ask(9010, {{"pid", "e_card_2"}, {"item", "7"}});
    ask(9110, {{"limit_money", "300000000000"}, {"limit_time", "6"}});
    ask(6020, {{"point", "2"}, {"star_chip", "50"}});
    ask(310);
    const Account before = account();
    restart();
    EXPECT_TRUE(account() == before);

    const std::string path = options.dataDirectory + "/stand-in-account.json";
    // In turn: text cut short, a field of the wrong type, a jewel above the top grade, a mail with
    // a negative count, and an array in place of the object. The last three are valid JSON, so
    // parsing alone would not catch them.
    for (const char* damaged :
         {R"({"nickname":"a","mon)", R"({"nickname":7})", R"({"nickname":"a","jewel":9})",
          R"({"nickname":"a","mailbox":[{"index":1,"reward":1,"count":-5,"title":"t","lastDay":9}]})", "[]"}) {
        // Closed before the file is replaced, since closing can save the account and would write
        // over the damaged text.
        standIn.reset();
        ASSERT_TRUE(replaceFile(path, damaged));
        restart();
        EXPECT_EQ(logIn()["code"], 1014);
        // The damaged text is kept byte for byte, and each round's file takes the place of the one
        // set aside before.
        EXPECT_EQ(readFile(path + ".damaged"), damaged);
    }
}

TEST_F(StandInAccount, AFailedSaveIsToldOnceAndTriedAgainUntilItIsKept) {
    // A folder inside a plain file refuses writes, even to root.
    const std::string blocker = dataDir() + "/blocker";
    // By the second call the blocker is a real folder with a saved account inside, hence
    // remove_all here, while unblock() has just a plain file to remove.
    const auto block = [&] {
        std::filesystem::remove_all(blocker);
        ASSERT_TRUE(replaceFile(blocker, "not a folder"));
    };
    const auto unblock = [&] { std::filesystem::remove(blocker); };
    const std::string path = blocker + "/data/stand-in-account.json";
    const auto onDisk = [&] { return AccountFile(path, {}).load(); };
    std::vector<std::string> told;
    block();
    options.dataDirectory = blocker + "/data";
    options.onSaveFailed = [&](const std::string& failed) { told.push_back(failed); };
    restart();

    enter().diamonds = 500;
    // The purchase is answered as usual although the account cannot be saved.
    EXPECT_EQ(ask(9010, {{"pid", "n_card_10"}, {"item", "1"}})["code"], 9011);
    account().starChips = 7;
    pass(1);
    EXPECT_THAT(told, testing::ElementsAre(path));

    // Tried again with nothing new to save, once the folder takes it.
    unblock();
    pass(AccountFile::kRetrySeconds);
    EXPECT_TRUE(onDisk() == account());

    // A later loss is told again, and closing makes a last try.
    block();
    account().diamonds = 3;
    pass(1);
    EXPECT_EQ(told.size(), 2u);
    unblock();
    const Account last = account();
    standIn.reset();
    EXPECT_TRUE(onDisk() == last);
}

TEST_F(StandInAccount, VaultKeepsTheSumAndItsCap) {
    enter().money = 150'000'000'000;
    // The cap is 100,000,000,000 at this grade: 10,000 more is refused at first, and once the
    // vault is full even 10,000 is, with 50,000,000,000 still in hand. Taking out one more than
    // the vault holds is refused too.
    for (const auto& [code, amount, answer] : {std::tuple{8010, "100000010000", 8012},
                                               {8010, "-5", 8012},
                                               {8010, "100000000000", 8011},
                                               {8010, "10000", 8012},
                                               {8020, "100000000001", 8022},
                                               {8020, "12345", 8021}}) {
        EXPECT_EQ(codeFor(code, {{"asset", amount}}), answer) << amount;
        EXPECT_EQ(account().money + account().vault, 150'000'000'000);
    }
    account().grade = Grade::Vip;
    // After the 12,345 taken out, 50,000,012,345 is in hand, so 60,000,000,000 is more than the
    // player holds. The exact amount then brings the vault to 150,000,000,000, past the earlier
    // cap.
    EXPECT_EQ(codeFor(8010, {{"asset", "60000000000"}}), 8012);
    EXPECT_EQ(ask(8010, {{"asset", "50000012345"}})["balance"], 150'000'000'000);
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(8010, 8010, 8010, 8020, 8010));
}

TEST_F(StandInAccount, RenamingCostsTwentyDiamonds) {
    enter().diamonds = 39;
    EXPECT_EQ(codeFor(4010, {{"nickname", "솔바람"}}), 4013);
    // The refused name above cost nothing: 39 - 20 leaves 19, which is one short for the next
    // change.
    EXPECT_EQ(ask(4010, {{"nickname", "새이름"}})["cash"], 19);
    EXPECT_EQ(codeFor(4010, {{"nickname", "또바꿈"}}), 4012);
    EXPECT_EQ(account().nickname, "새이름");
}

TEST_F(StandInAccount, SpinPaysOnlyARealPrizeAndOnlyWhenDue) {
    const std::int64_t money = enter().money;
    tell(2030, {{"result", "99000000"}});
    // The false prize before this did not use up the spin, so a real one is still paid.
    Json paid = ask(2030, {{"result", "250000"}});
    EXPECT_EQ(paid["asset"], money + 250'000);
    tell(2030, {{"result", "250000"}});
    EXPECT_THAT(takeBreaches(), testing::ElementsAre(2030, 2030));
    // Jumps to the moment the reply named for the next spin, when a prize is due again.
    time = DateTime::fromEpochMilliseconds(paid["slot_time"]);
    EXPECT_EQ(ask(2030, {{"result", "100000"}})["asset"], money + 350'000);
}

TEST_F(StandInAccount, LimitsChangeOnceADayAndExclusionBarsTheLogin) {
    enter().spentThisMonth = 11'000;
    // A limit may not be below the 11,000 already spent, but may equal it. Refused tries do not
    // use up the day's one change; the accepted 11,000 does, so 20,000 fails after it.
    EXPECT_EQ(codeFor(9065, {{"max_purchase", "10999"}}), 9067);
    EXPECT_EQ(codeFor(9065, {{"max_purchase", "500001"}}), 9067);
    EXPECT_EQ(codeFor(9065, {{"max_purchase", "11000"}}), 9066);
    EXPECT_EQ(codeFor(9065, {{"max_purchase", "20000"}}), 9067);

    const Members limit{{"limit_money", "700000000000"}, {"limit_time", "12"}};
    // The reply still shows the old limit, as a new one takes effect on the next day.
    EXPECT_EQ(ask(9110, limit)["limit_money"], 0);
    EXPECT_EQ(codeFor(9110, limit), 9112);
    pass(14 * kHour);
    EXPECT_EQ(ask(10000)["limit_money"], 700'000'000'000);

    EXPECT_EQ(codeFor(9120, {{"day", "2"}}), 9121);
    pass(kDay);
    Json refusal = logIn();
    EXPECT_EQ(refusal["message"], 9);
    // Two days were asked for and one has passed, which leaves 86,400 seconds.
    EXPECT_EQ(refusal["block_login"], 86'400);
    pass(kDay);
    EXPECT_EQ(logIn()["code"], 1011);
}

TEST_F(StandInAccount, RankingsAreFullAndNewsComesByItself) {
    standIn->luck().noNews = false;
    enter();
    Json rankings = ask(5010);
    for (const char* period : {"total", "week"}) {
        EXPECT_EQ(rankings[period][0]["twoCard"].size(), 5u);
        EXPECT_GE(rankings[period][1]["threeCard"][0]["asset"], rankings[period][1]["threeCard"][4]["asset"]);
    }
    pass(301);
    Json news = hear();
    EXPECT_TRUE(news["code"] == 5021 || news["code"] == 333) << news;
}

TEST_F(StandInAccount, SurvivesAnyRequest) {
    tell(7030);
    EXPECT_EQ(logIn()["code"], 1014) << "nothing is answered before the login";
    const std::int64_t money = enter().money;
    // Broken lines of several kinds: empty, cut short, not an object, a code that is a number
    // instead of text, bytes that are not UTF-8, and very deep nesting.
    write("\r\n{\r\n[]\r\n{\"code\":20}\r\n\xff\xfe\r\n" + std::string(200'000, '[') + "\r\n");
    // The last two are the ends of the 64-bit range, where adding to or negating an amount would
    // overflow.
    for (const char* junk : {"", "-1", "0", "`\"", "9223372036854775807", "-9223372036854775808"}) {
        Members members;
        for (const char* key :
             {"asset", "method", "result", "nickname", "profile", "card_back", "point", "star_chip", "i", "pid", "item",
              "voice", "max_purchase", "limit_money", "limit_time", "day", "game"}) {
            members[key] = junk;
        }
        for (const int code : {10, 100, 210, 320, 2010, 2030, 4010, 4030, 4040, 6020, 7020, 8010, 8020, 9010, 9060,
                               9065, 9110, 9120, 77777}) {
            tell(code, members);
        }
    }
    // Works as a barrier: once 2001 arrives, the requests sent before it have been dealt with and
    // the account can be checked.
    tell(2000);
    while (hear()["code"] != 2001) continue;
    EXPECT_THAT(takeBreaches(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(account().money, money);
    EXPECT_TRUE(account().mailbox.empty());
}

TEST_F(StandInAccount, LinkCanBePushedToDroppedAndReplaced) {
    enter();
    // The request arrives in two pieces, split inside its code, and must be joined up to the line
    // end.
    write(R"({"code":"20)");
    write("10\",\"game\":\"twoCard\"}\r\n");
    EXPECT_EQ(hear()["code"], 2011);
    EXPECT_EQ(standIn->lastRequest(2010)->text("game"), "twoCard");
    standIn->push(R"({"code":10021})");
    EXPECT_EQ(hear()["code"], 10021);
    standIn->dropLink();
    EXPECT_TRUE(hear().is_null());
    EXPECT_FALSE(standIn->signedIn());

    // The second round connects while the first link is still signed in, so the newer login has to
    // take over.
    for (int links = 0; links < 2; ++links) {
        connect();
        EXPECT_EQ(logIn()["code"], 1011);
    }
}

TEST(StandInCareer, HandsCountTowardsMissionsMedalsAndBlocks) {
    std::string reply;
    Server server(1, 0, DateTime{}.plusSeconds(1e9), [&](const std::string& text) { reply = text; });
    server.add<Missions>();
    server.advanceTo(server.now());
    Account& account = server.account();
    account.missions = {{Goal::TwoCardStreak, 2, 0, Reward::StarChips, 50}, {Goal::TwoCardPlay, 99}};

    // The loss resets the streak, so it stands at 1 after these three hands.
    for (const bool won : {true, false, true}) recordHand(server, {.won = won});
    // Channel 6 does not move missions, or this win would make the streak 2 and send mail. It does
    // count as a win: 2 + 1 + 2 gives the 5 below, while the play mission's 5 is 3 + 2 without it.
    recordHand(server, {.channel = 6, .won = true});
    EXPECT_TRUE(account.mailbox.empty());
    for (int hands = 0; hands < 2; ++hands) recordHand(server, {.won = true, .allIns = 1});
    EXPECT_EQ(account.mailbox.size(), 2u) << "the mission and the first medal, once each";
    EXPECT_EQ(account.twoCard.wins, 5);
    EXPECT_EQ(account.missions[1].progress, 5);

    recordHand(server, {.moneyChange = -29'999'999'999});
    EXPECT_FALSE(refuseBlockedEntry(server));
    // Losses add up over hands, and the block starts at exactly 30,000,000,000.
    recordHand(server, {.moneyChange = -1});
    EXPECT_TRUE(refuseBlockedEntry(server));
    EXPECT_EQ(Json::parse(reply)["code"], 3012);
    server.advanceTo(server.now().plusSeconds(86'400));
    EXPECT_FALSE(refuseBlockedEntry(server));

    account.lossLimit = {500, 6};
    // The player's own limit also bars entry when the loss just reaches it, here for the 6 hours
    // set with it.
    recordHand(server, {.moneyChange = -500});
    EXPECT_TRUE(refuseBlockedEntry(server));
    EXPECT_EQ(Json::parse(reply)["time"], server.now().plusSeconds(6 * 3600).epochMilliseconds());
}

}  // namespace
}  // namespace darov::standin
