/*
 * Reads the command line and plays each named script in one of three ways: plain, clumsy over a
 * range of seeds, or as a benchmark. CLI11 checks the options before any script is read. A
 * script's problems come back as text, and empty text means that it passed. One failed script does
 * not stop the next, but it makes the exit status a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "replay/hospital_game.h"
#include "replay/runs.h"

namespace glovane {
namespace {

struct Options {
    std::vector<std::string> scripts;
    std::string shotFolder;
    std::string scriptFolder;
    std::vector<std::uint32_t> seeds;
    bool bench = false;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("SCRIPT", options.scripts, "Scripts to play; see docs/play-throughs.md")->required();
    auto* shots = app.add_option("--shots", options.shotFolder, "Draw each `shot NAME` to DIR/NAME.png")
                      ->type_name("DIR");
    auto* clumsy =
        app.add_option("--clumsy", options.seeds, "Look for dead ends, once for each of these seeds")
            ->type_name("FIRST-LAST")
            ->delimiter('-')
            ->allow_extra_args(false)
            ->excludes(shots);
    app.add_option("--write", options.scriptFolder, "Save each failing seed in DIR as a plain script")
        ->type_name("DIR")
        ->needs(clumsy);
    app.add_flag("--bench", options.bench, "Draw every frame and print what it cost")
        ->excludes(shots, clumsy);
    app.callback([&options] {
        // The delimiter splits `1-500` into 1 and 500, while a lone `7` stays one seed that is
        // both first and last. `9-3` is refused because it is not sorted, and `1-2-3` because it
        // has three parts.
        if (options.seeds.size() > 2 || !std::ranges::is_sorted(options.seeds))
            throw CLI::ValidationError("--clumsy", "expected FIRST-LAST, such as 1-500");
    });
}

std::string run(const Options& options, const std::string& path) {
    // A script that cannot be read or parsed becomes problem text here, so playAll goes on to the
    // next one.
    try {
        const GameSetup setup{GLOVANE_ASSET_DIR, makeHospitalGame};
        const Script script = readScript(path);
        if (options.bench) return runBench(setup, script);
        if (options.seeds.empty()) return runPlain(setup, script, options.shotFolder);
        // front() and back() need at least one seed, which the check for an empty list above
        // ensures.
        return runClumsy(setup, script, {options.seeds.front(), options.seeds.back()}, options.scriptFolder);
    } catch (const std::exception& error) {
        return fmt::format("{}\n", error.what());
    }
}

}  // namespace
}  // namespace glovane

namespace {

int playAll(int argc, char** argv) {
    CLI::App app("Plays Glovane Hospital from scripts, through touches alone.", "replay");
    glovane::Options options;
    glovane::describe(app, options);
    CLI11_PARSE(app, argc, argv);

    if (options.bench) glovane::printBenchHeading();
    bool allPassed = true;
    for (const std::string& path : options.scripts) {
        const std::string problems = glovane::run(options, path);
        allPassed = allPassed && problems.empty();
        fmt::print(stderr, "{}{}: {}\n", problems, path, problems.empty() ? "passed" : "FAILED");
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return playAll(argc, argv);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        return EXIT_FAILURE;
    }
}
