// Real replies of every code, mutated, arrive in a live scene between frames and a monkey's taps.
//
// The game runs on from one input to the next, since starting it costs more than a hundred inputs. To see a finding
// again, repeat the run with its -seed.

#include <array>
#include <optional>

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "core/replies/parse_code.h"
#include "fuzzing.h"
#include "platform/host/text.h"
#include "platform/io/files.h"
#include "standin/stand_in.h"
#include "support/monkey.h"
#include "support/shortcuts.h"

namespace darov {
namespace {

using Json = nlohmann::json;

constexpr int kInputsPerVisit = 150;

const std::vector<Json>& samples() {
    static const std::vector<Json> all = [] {
        const std::string lines = readFile(SAMPLE_REPLIES).value();
        std::vector<Json> parsed;
        for (const std::string_view line : split(trimmed(lines), '\n')) parsed.push_back(Json::parse(line));
        return parsed;
    }();
    return all;
}

Json awkwardValue(FuzzedDataProvider& input) {
    static const Json kValues =
        Json::parse(R"([0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 20, 21, 100, 101, 111, -1, -2, -17, 2147483647, -2147483648,
        9223372036854775807, -9223372036854775808, 1e300, 0.5, true, false, null, "", "twoCard", "threeCard", "rvip", "coin",
        "../x", "[ff0000][b]", "가나다라마바사아자차카타파하가나다라마바사아자차카타파하", [], {}, [{}], [0, 0, 0, 0]])");
    if (input.ConsumeIntegralInRange(0, 7) == 0) return input.ConsumeRandomLengthString(24);
    return kValues[input.ConsumeIntegralInRange<std::size_t>(0, kValues.size() - 1)];
}

void mutate(Json& value, FuzzedDataProvider& input) {
    if (!value.is_structured() || value.empty()) {
        value = value.is_boolean() && input.ConsumeBool() ? Json(!value.get<bool>()) : awkwardValue(input);
        return;
    }
    const auto member = std::next(value.begin(), input.ConsumeIntegralInRange(0, static_cast<int>(value.size()) - 1));
    const int choice = input.ConsumeIntegralInRange(0, 11);
    if (choice == 0) {
        value.erase(member);
    } else if (choice == 1) {
        *member = awkwardValue(input);
    } else if (choice == 2 && value.is_array()) {
        value.insert(value.end(), 12, Json(*member));
    } else {
        mutate(*member, input);
    }
}

/// A fresh game in one scene.
struct Visit {
    explicit Visit(unsigned number) : application({.host = {.seed = number}}), monkey(number) {
        drive.frame();
        application.standIn()->makeReturningPlayer();
        // The table has most to go wrong, and gets every third visit.
        const std::size_t turn = number % (kSignedInScenes.size() + 1);
        if (number % 3 != 0 && turn == kSignedInScenes.size()) {
            drive.untilScene(sceneName(scene = SceneId::Loading));
            return;
        }
        scene = number % 3 == 0 ? SceneId::Table : kSignedInScenes[turn];
        logIn(drive);
        openScene(drive, scene, number % 2 == 0 ? "twoCard_2" : "threeCard_2");
        drive.wait(scene == SceneId::Table ? 1.5 + number % 13 : 0.2);
    }

    bool over() const { return inputs >= kInputsPerVisit || host().quitting(); }

    Application application;
    Driver drive{application.host()};
    Monkey monkey;
    SceneId scene = SceneId::None;
    int inputs = 0;
};

}  // namespace

void fuzzOne(std::string_view bytes) {
    static std::optional<Visit> visit;
    static unsigned visits = 0;
    if (!visit || visit->over()) visit.emplace(++visits);
    // A reply may lead to another scene, which then gets a few inputs before the next visit begins.
    visit->inputs += activeScene() == visit->scene ? 1 : 5;

    FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Json reply = samples()[input.ConsumeIntegralInRange<std::size_t>(0, samples().size() - 1)];
    for (int left = input.ConsumeIntegralInRange(0, 4); left > 0; --left) mutate(reply, input);

    visit->drive.until([] { return !ParseCode::Instance().isGameRoomMaking; }, "the room-entry gate to fall");
    ParseCode::Instance().PacketHandler(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
    visit->drive.frame();
    // Long frames carry what the reply started to its end cheaply.
    for (int left = input.ConsumeIntegralInRange(0, 3); left > 0; --left) host().step(0.3);
    if (input.ConsumeIntegralInRange(0, 40) == 40) visit->monkey.act(visit->drive);
}

}  // namespace darov
