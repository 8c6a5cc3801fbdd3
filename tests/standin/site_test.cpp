#include <filesystem>

#include <httplib.h>

#include "standin/visitor.h"

namespace darov::standin {
namespace {

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

class StandInSite : public Visitor {
protected:
    httplib::Client web() { return httplib::Client(standIn->addresses().webHost); }

    std::string relay(int page, const httplib::Params& form) {
        return web().Post("/zarvekVerify/darov2_hs_cnfrm_embed" + std::to_string(page) + ".jsp", form)->body;
    }
};

TEST_F(StandInSite, ServesWhatItsConfigurationPromises) {
    const std::string banners = web().Post("/zarvekdarov/Banner_Count_Config.jsp", "", "application/json")->body;
    for (const std::string number : {"1", "2", "3", "4", "5"}) {
        // Skips the four characters of "num1" and the quote and colon after it, to land on the
        // first letter of true or false.
        const bool listed = banners.at(banners.find("num" + number) + 6) == 't';
        // This compares strings, which orders the numbers correctly only while they have one
        // digit.
        EXPECT_EQ(listed, number <= "3");
        EXPECT_EQ(web().Get("/zarvekdarov/images/" + number + ".png")->body.starts_with(kPngSignature), listed);
        EXPECT_EQ(web().Get("/zarvekdarov/_" + number + ".html")->status, listed ? 200 : 404);
    }
    const std::string notices = web().Post("/zarvekdarov/Notice_Count_Config.jsp", "", "application/json")->body;
    EXPECT_EQ(notices.at(notices.find("num1") + 6), '1');
    // The name ends in .jpg, but the bytes expected are those of a PNG.
    EXPECT_TRUE(web().Get("/zarvekdarov/images/n1.jpg")->body.starts_with(kPngSignature));
    EXPECT_EQ(Json::parse(web().Post("/notice", "", "application/json")->body)["value"], false);
    EXPECT_NE(web().Get("/zarvekdarov/main.jsp?nickname=%3Cb%3E")->body.find("&lt;b&gt;"), std::string::npos);
}

TEST_F(StandInSite, OnlyTheRelayVerifies) {
    standIn->makeReturningPlayer().needsVerification = true;
    std::string transaction;
    const auto askForCode = [&] {
        const std::string page = relay(2, {{"name", "홍길동"}, {"birthday", "19900101"}, {"mbphn_no", "01012345678"}});
        // The transaction number is cut out of the page as the 20 characters from the first
        // "2025". confirm() reads the same variable, so asking for a new code also replaces the
        // transaction that it confirms.
        transaction = page.substr(page.find("2025"), 20);
    };
    const auto confirm = [&](std::string_view code) {
        return relay(3,
                     {{"svc_tx_seqno", transaction}, {"mbphn_no", "01012345678"}, {"sms_cert_no", std::string(code)}});
    };
    askForCode();
    // Wrong codes one to four answer B131 and the fifth B130. After that even the right code must
    // fail for this transaction, and login still answers 1007 until a new code is asked for and
    // confirmed.
    for (int tries = 1; tries <= 5; ++tries) EXPECT_EQ(confirm("000000"), tries < 5 ? "B131" : "B130");
    EXPECT_NE(confirm(kVerificationCode), "B000");
    EXPECT_EQ(logIn()["code"], 1007);

    askForCode();
    EXPECT_EQ(confirm(kVerificationCode), "B000");
    EXPECT_EQ(logIn()["code"], 1011);
}

TEST_F(StandInSite, KeepsPhotosAndNoIdSteersAPath) {
    enter();
    const std::string photo = kPngSignature + "pixels";
    EXPECT_EQ(web().Post("/photos/file-upload?id=player", "not a picture", "image/png")->status, 400);
    EXPECT_EQ(web().Post("/photos/file-upload?id=player", photo, "image/png")->status, 200);
    EXPECT_EQ(hear()["code"], 4021);
    // The id decodes to "../escaped". The upload is still answered with 200, so the check is on
    // the disk: no such file may appear directly in the data directory.
    EXPECT_EQ(web().Post("/photos/file-upload?id=..%2Fescaped", photo, "image/png")->status, 200);
    EXPECT_FALSE(std::filesystem::exists(options.dataDirectory + "/escaped.png"));

    restart();
    EXPECT_EQ(logIn()["profile"], 100);
    EXPECT_EQ(web().Get("/photos/player.png")->body, photo);
    EXPECT_EQ(web().Get("/photos/nobody.png")->status, 404);
}

TEST_F(StandInSite, APhotoFollowsTheAccountToANewId) {
    enter();
    const std::string photo = kPngSignature + "pixels";
    ASSERT_EQ(web().Post("/photos/file-upload?id=player", photo, "image/png")->status, 200);
    EXPECT_EQ(hear()["code"], 4021);

    restart();
    // Logs in under another id after the restart. The photo must answer to the new id and be gone
    // from the old one, not be copied.
    EXPECT_EQ(ask(20, {{"id", "renamed"}, {"ver", "301"}, {"adult", "True"}})["profile"], 100);
    EXPECT_EQ(web().Get("/photos/renamed.png")->body, photo);
    EXPECT_EQ(web().Get("/photos/player.png")->status, 404);
}

TEST_F(StandInSite, ATakenPortIsReported) {
    const auto clock = [this] { return time; };
    const std::string& host = standIn->addresses().webHost;
    EXPECT_THROW(StandIn({.gamePort = standIn->addresses().serverPort}, clock), std::runtime_error);
    // The port is what follows the last colon, so a colon earlier in the address does no harm.
    EXPECT_THROW(StandIn({.webPort = std::stoi(host.substr(host.rfind(':') + 1))}, clock), std::runtime_error);
}

}  // namespace
}  // namespace darov::standin
