/*
 * Covers the program's two text interfaces: start-up options, and the driver that reads commands
 * line by line and answers in JSON. The option tests go through parse(), which refills the shared
 * `options` and returns a status only when the program should not start. The driver test puts one
 * button on the stage and checks every answer to a fixed script.
 */
#include <sstream>

#include "app/driver_commands.h"
#include "app/options.h"
#include "platform/host/text.h"
#include "platform/io/files.h"
#include "platform/ui/button.h"
#include "support/host_test.h"

namespace darov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CommandLineTest : public HostTest {
protected:
    // The program name goes in front because parseOptions takes its arguments as main does.
    // Resetting `options` keeps one case's values out of the next when a test loops. The pointers
    // are borrowed, so a string behind a c_str() must outlive the call.
    std::optional<int> parse(std::vector<const char*> arguments) {
        options = {};
        arguments.insert(arguments.begin(), "darov");
        return parseOptions(static_cast<int>(arguments.size()), arguments.data(), options);
    }

    std::string settingsFile(std::string_view contents) {
        EXPECT_TRUE(replaceFile(dataDir() + "/settings.toml", contents));
        return dataDir() + "/settings.toml";
    }

    Options options;
};

TEST_F(CommandLineTest, OptionsGoOverTheSettingsFile) {
    // The seed is in both places, 5 here and 6 on the command line, and 6 must win. The server is
    // only in the file and must survive the merge. The photo base has no scheme or final slash
    // here and comes back with both.
    const auto file = settingsFile(
        "server = \"10.0.0.1:9000\"\nseed = 5\nphoto-base = \"photos.example.com:7001\"\nstore = \"onestore\"");
    ASSERT_EQ(parse({"--settings", file.c_str(), "--seed", "6", "--window", "1024x768", "--platform", "iphone"}),
              std::nullopt);
    EXPECT_FALSE(options.usesStandIn());
    EXPECT_EQ(options.deployment.serverPort, 9000);
    EXPECT_EQ(options.deployment.photoBase, "http://photos.example.com:7001/");
    EXPECT_FALSE(options.deployment.googleStore);
    EXPECT_EQ(options.host.seed, 6);
    EXPECT_EQ(options.host.windowHeight, 768);
    EXPECT_EQ(options.host.platform, Platform::IPhone);
}

TEST_F(CommandLineTest, ABadOptionIsOneLineAndStatusTwo) {
    // The key is `sever`, not `server`, so the last case shows that an unknown key is an error and
    // is not skipped.
    const auto file = settingsFile("sever = \"10.0.0.1\"");
    const std::vector<std::vector<const char*>> cases{
        {"--server", "example.com"}, {"--server", "1.2.3.4:0"},      {"--server", "1.2.3.256"},    {"--window", "1280"},
        {"--window", "9x9"},         {"--platform", "amiga"},        {"--seed", "many"},           {"--nonsense"},
        {"--web-host", "file:///"},  {"--settings", "no-such-file"}, {"--settings", file.c_str()},
    };
    for (const auto& arguments : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(arguments), 2) << arguments.back();
        // Exactly one newline rules out both a silent failure and a long usage text. Reading the
        // captured text also ends the capture, so each round starts its own.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments.back();
    }
}

TEST_F(CommandLineTest, TheDriverAnswersEachLineAndGoesOnAfterAFailure) {
    // The dump gives this button the rectangle 540,230,200,60. Its centre is 540 + 100 and 230 +
    // 30, which is the 640,260 tapped by the last command.
    const auto button = engine.stage()->add<Button>("button_gold").sized(200, 60).at(0, 100).named("go");
    // The `[b]` tag is markup: the dump shows the caption without it.
    button->addCaption("[b]시작", {});
    button.onTap({"Start", [button] { button->caption()->setText("두 낱말"); }});

    std::istringstream commands(
        "dump\ntap Start\nuntil text 두 낱말\ntap gone\nwait soon\nuntil scene None 0.1\ntap 640 260\n");
    std::ostringstream answers;
    // One failed command makes the whole run false, though the lines after it still run.
    EXPECT_FALSE(runCommands(drive, commands, answers));

    const std::string output = answers.str();
    const std::string ok = R"({"ok":true})";
    const auto failed = [](const char* reason) {
        return testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr(reason));
    };
    // Seven commands give seven answers; the eighth, empty element comes from splitting after the
    // final newline.
    EXPECT_THAT(
        split(output, '\n'),
        ElementsAre(
            HasSubstr(R"({"name":"go","action":"Start","sprite":"button_gold","text":"","rect":[540,230,200,60]},)"
                      R"({"name":"","action":"","sprite":"","text":"시작")"),
            ok, ok, failed("gone"), failed("soon"), failed("scene None"), ok, ""));
}

}  // namespace
}  // namespace darov
