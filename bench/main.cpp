/*
 * Runs the measurements and prints each figure with its limit as a table, or key and value alone
 * as JSON. The same program also serves as the child that measureStart launches with --tour, which
 * goes through the scenes once and reports no figures. A figure over its limit is marked in the
 * table but leaves the exit code at 0; a standard exception gives 1 and wrong arguments give 2.
 */
#include <filesystem>

#include <fmt/core.h>

#include "bench.h"
#include "platform/host/log.h"

namespace darov::bench {
namespace {

struct Figure {
    const char* key;
    double value;
    double limit;
};

std::vector<Figure> measureAll() {
    // First, while this process is small: a child starts with its parent's peak memory.
    const StartFigures start = measureStart(std::filesystem::read_symlink("/proc/self/exe"));
    const TableFigures table = measureTable();
    // A braced list is evaluated left to right, so the remaining measurements run in the order of
    // the rows.
    return {{"table_frame_ms_p99", table.frameP99, 1},
            {"draw_ratio", table.drawRatio, 1.25},
            {"dispatch_ratio", measureDispatchRatio(), 2},
            {"list_ratio", measureListRatio(), 1.2},
            {"scene_load_ms_max", measureSlowestSceneLoad(), 100},
            {"first_frame_extra_ms", start.firstFrameExtra, 150},
            {"memory_extra_mb", start.memoryExtra, 128},
            {"growth_mb", measureGrowth(), 1}};
}

void printJson(const std::vector<Figure>& figures) {
    // The first figure brings the opening brace and later ones a comma, so the list must not be
    // empty.
    for (char before = '{'; const Figure& figure : figures) {
        fmt::print("{}\"{}\":{:.3f}", std::exchange(before, ','), figure.key, figure.value);
    }
    fmt::print("}}\n");
}

void printTable(const std::vector<Figure>& figures) {
    for (const auto& [key, value, limit] : figures) {
        fmt::print("{:<22}{:>9.3f}   at most {}{}\n", key, value, limit, value > limit ? "   OVER" : "");
    }
}

}  // namespace
}  // namespace darov::bench

int main(int argc, char** argv) try {
    using namespace darov;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (argc > 2 || (!mode.empty() && mode != "--json" && mode != "--tour")) {
        fmt::print(stderr, "usage: darov-bench [--json]\n");
        return 2;
    }
    redirectLog([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
    });
    if (mode == "--tour") {
        bench::runTour();
    } else {
        (mode == "--json" ? bench::printJson : bench::printTable)(bench::measureAll());
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "darov-bench: {}\n", failure.what());
    return 1;
}
