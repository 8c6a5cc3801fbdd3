// What one frame and one reply cost.

#include <cmath>

#include <SDL.h>
#include <fmt/core.h>

#include "bench.h"
#include "core/net/framing.h"
#include "core/replies/parse_code.h"
#include "core/replies/reply.h"
#include "core/state/all_object.h"
#include "core/ui/list_view.h"
#include "platform/draw/canvas.h"
#include "platform/host/text.h"
#include "platform/io/files.h"
#include "standin/stand_in.h"
#include "standin/table/tables.h"
#include "support/crowded_table.h"
#include "support/shortcuts.h"

namespace darov::bench {
namespace {

/// The quads of a draw list in one call from one texture: the least that SDL could be asked to do.
void drawBare(Game& game, const Canvas& canvas, const std::vector<int>& indices) {
    SDL_Renderer* renderer = SDL_GetRenderer(game.display.window());
    // Expects at least one batch. Its texture serves for every quad, so no change of texture
    // splits the call.
    SDL_Texture* texture = canvas.batches().front().texture;
    const auto vertexCount = static_cast<int>(canvas.vertices().size());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Each quad has four vertices and six indices, so 4,000 vertices use the first 6,000 indices.
    // The cast needs the canvas vertex to have the layout of SDL_Vertex.
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(canvas.vertices().data()), vertexCount,
                       indices.data(), vertexCount / 4 * 6);
    game.waitForDrawing();
}

// Takes the first sample whose line opens with the code. The comma after the number keeps 331 from
// matching a reply of code 3311.
std::string sampleOf(int code) {
    const std::string samples = readFile(SAMPLE_REPLIES).value();
    for (const std::string_view line : split(samples, '\n')) {
        if (line.starts_with(fmt::format("{{\"code\":{},", code))) return std::string(line);
    }
    throw std::runtime_error("no sample reply");
}

// Gives the milliseconds of 1,500 scrolled frames: update and recording, without submission. The
// number of rows is compared before and after, so a list that grows while scrolling fails.
std::vector<double> scrollFrames(int roomCount) {
    Game game;
    game.drive.frame();
    game.signIn();
    auto& rooms = game.application.standIn()->tables().rooms();
    // The pattern is copied first, because assign overwrites the element that front() refers to.
    rooms.assign(roomCount, standin::ListedRoom(rooms.front()));
    for (int i = 0; i < roomCount; ++i) rooms[i].hash = rooms[i].name = fmt::format("방 {:05}", i);
    openScene(game.drive, SceneId::RoomList);
    game.drive.wait(2);

    RecyclingList* list = nullptr;
    for (const SeenNode& seen : game.drive.visibleNodes()) {
        if (auto* found = dynamic_cast<RecyclingList*>(seen.node.get())) list = found;
    }
    // The client must hold all the rooms by now, or the run would time a list of another length.
    if (!list || std::ssize(ParseCode::Instance().RoomList) != roomCount) throw std::runtime_error("no room list");
    const std::size_t rows = list->content()->children().size();

    std::vector<double> frames;
    float speed = 40;
    for (int i = 0; i < 1500; ++i) {
        // Turns back before a step would leave the range: at offset 980 of 1,000, a step of 40
        // would reach 1,020, so the list goes to 940.
        if (list->offset() + speed < 0 || list->offset() + speed > list->maxOffset()) speed = -speed;
        frames.push_back(millisecondsOf([&] {
            list->scrollTo(list->offset() + speed);
            game.drive.frame();
            game.display.record();
        }));
    }
    if (list->content()->children().size() != rows) throw std::runtime_error("scrolling made new rows");
    return frames;
}

}  // namespace

void Game::signIn() {
    application.standIn()->makeReturningPlayer();
    logIn(drive);
}

void Game::draw() {
    display.record();
    display.submit();
    waitForDrawing();
}

void Game::waitForDrawing() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL flush its queue and wait for the result. The 4 is the pitch,
    // one RGBA32 pixel.
    SDL_RenderReadPixels(SDL_GetRenderer(display.window()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Gives the 99th percentile of update plus recording, and the median whole frame divided by the
// median bare draw. The 23 counted volleys of 34 frames make 782 samples, so the percentile is the
// sorted sample at index 773.
TableFigures measureTable() {
    Game game;
    game.drive.frame();
    game.signIn();
    openCrowdedTable(game.drive);
    std::vector<int> indices;
    // Two triangles per quad: quad 1 adds 4, 5, 6, 4, 6, 7. This covers 40,000 vertices and is
    // built before any timing starts.
    for (int quad = 0; quad < 10'000; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }

    std::vector<double> own, whole, bare;
    for (int volley = 0; volley < 24; ++volley) {
        throwEveryChip();
        // A chip's flight lasts 36 frames.
        for (int frame = 0; frame < 34; ++frame) {
            const Canvas* canvas = nullptr;
            const double update = millisecondsOf([&] {
                game.drive.frame();
                canvas = &game.display.record();
            });
            const double rasterise = millisecondsOf([&] {
                game.display.submit();
                game.waitForDrawing();
            });
            // Draws the vertices just recorded, so both sides of the ratio cover the same frame.
            const double yardstick = millisecondsOf([&] { drawBare(game, *canvas, indices); });
            if (canvas->vertices().size() < 4000) throw std::runtime_error("the chips are not on screen");
            // The first volley fills the pool and loads the pictures.
            if (volley == 0) continue;
            own.push_back(update);
            whole.push_back(update + rasterise);
            bare.push_back(yardstick);
        }
    }
    return {percentile(own, 0.99), median(whole) / median(bare)};
}

double measureDispatchRatio() {
    Game game;
    openCrowdedTable(game.drive);
    // The seats stay, and the screen is left out: this is the way from the wire into the records.
    AllObject::Instance().GM = {};
    const std::string reply = sampleOf(3311);
    // The backtick ends a reply, so each feed gives one back and front() has an element.
    const std::string framed = reply + '`';

    std::vector<double> ratios;
    ReplyFramer framer;
    // Both loops run in each round, so a slow spell of the machine tends to weigh on both. The
    // median is the sorted ratio at index 25.
    for (int round = 0; round < 51; ++round) {
        constexpr int kReplies = 500;
        const double parsing = millisecondsOf([&] {
            for (int i = 0; i < kReplies; ++i) Reply::parse(reply).value();
        });
        const double dispatching = millisecondsOf([&] {
            for (int i = 0; i < kReplies; ++i) ParseCode::Instance().PacketHandler(framer.feed(framed).front());
        });
        ratios.push_back(dispatching / parsing);
    }
    return median(ratios);
}

double measureListRatio() {
    // A frame here takes some 30 microseconds, so another process on the machine can double one run's median. The
    // quickest run of each list is the one that shows what the list itself costs.
    double big = INFINITY;
    double small = INFINITY;
    for (int round = 0; round < 5; ++round) {
        big = std::min(big, median(scrollFrames(10'000)));
        small = std::min(small, median(scrollFrames(20)));
    }
    // Near 1 when a frame costs the same with 10,000 rooms as with 20.
    return big / small;
}

}  // namespace darov::bench
