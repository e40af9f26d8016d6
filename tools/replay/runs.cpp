/*
 * Plays a script plainly, clumsily or as a benchmark, each time in a child process through
 * runIsolated. Window and Player are built inside the child, so a crash takes neither the parent
 * nor the next run with it. playAndReport turns the outcome into lines of text that the parent
 * gets back. A clumsy run first rehearses to record a way through, and then plays from that
 * recording once for each seed.
 */
#include "replay/runs.h"

#include <fmt/format.h>
#include <fmt/os.h>

#include <filesystem>

#include "platform/sdl/window.h"
#include "replay/clumsy_player.h"
#include "replay/frame_meter.h"
#include "replay/isolation.h"
#include "replay/player.h"

namespace glovane {
namespace {

/// Lists the failure that ended `play`, if any, and then every missing or damaged file that is not in
/// `known`.
void playAndReport(const Script& script, const Player& player, SharedText& problems, const Callback& play,
                   std::string_view known = {}) {
    // Only a PlayFailure is caught. Anything else goes on to runIsolated, and then the files below
    // are not listed.
    try {
        play();
    } catch (const PlayFailure& failure) {
        problems.addLine(failure.what());
    }
    for (const auto& [file, isDamaged] : player.missingFiles()) {
        const std::string line =
            fmt::format("{}: {} file {}", script.path, isDamaged ? "damaged" : "missing", file);
        if (known.find(line) == std::string_view::npos) problems.addLine(line);
    }
}

// A failure at a line starts with `path:12:` and so does not match. A match means that the play
// itself did not fail, since playAndReport puts its failure ahead of the files.
bool startsWithFiles(const std::string& problems, const Script& script) {
    return problems.starts_with(script.path + ": missing file") ||
           problems.starts_with(script.path + ": damaged file");
}

std::string pathIn(const std::string& folder, const std::string& file) {
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder) / file;
}

void shoot(Window& window, const std::string& path) {
    engine().draw();
    if (!window.saveFrame(path)) throw std::runtime_error(path + ": cannot be written");
    window.present();
}

/// The script expects the level's end, so that it fails for as long as it leads into a dead end.
void saveFailure(const std::string& path, const Script& script, const std::string& problems,
                 const std::string& journal) {
    constexpr int kLastStoryLevel = 6;
    // The first problem becomes a `#` comment, and opening() supplies the seed and level that the
    // parser wants first. Level 6 is still expected to end in the story scene, level 7 with the
    // popup. The level must be set, which runClumsy checks at its start.
    fmt::output_file(path).print(
        "# {}\n{}{}{}\nshot end\n", problems.substr(0, problems.find('\n')), script.opening(), journal,
        *script.level <= kLastStoryLevel ? "expect scene Conversation" : "expect popup WellDone");
}

}  // namespace

std::string runPlain(const GameSetup& setup, const Script& script, const std::string& shotFolder) {
    return runIsolated([&](SharedText& problems) {
        std::optional<Window> window;
        if (!shotFolder.empty()) window.emplace(Window::Mode::Offscreen);
        Player player(setup, script, window ? &window->renderer() : nullptr);
        if (window)
            player.onShot = [&](const std::string& name) {
                shoot(*window, pathIn(shotFolder, name + ".png"));
            };
        playAndReport(script, player, problems, [&] {
            try {
                player.playScript();
            } catch (const PlayFailure&) {
                // Draws the frame at which the script stopped, then passes the failure on so that
                // playAndReport still lists it. Without a window, onShot does nothing.
                player.onShot("FAILED");
                throw;
            }
        });
    });
}

std::string runClumsy(const GameSetup& setup, const Script& script, SeedRange seeds,
                      const std::string& scriptFolder) {
    if (!script.level) return script.path + ": a clumsy run needs a script that starts with `level N`\n";

    SharedText rehearsal;
    std::string rehearsalProblems = runIsolated([&](SharedText& problems) {
        Player player(setup, script);
        playAndReport(script, player, problems, [&] { ClumsyPlayer(player, rehearsal).rehearse(script); });
    });
    // Missing and damaged files are listed last; anything before them means that there is no way through to
    // disturb.
    if (!rehearsalProblems.empty() && !startsWithFiles(rehearsalProblems, script)) return rehearsalProblems;
    // The opening goes in front of the recording because parseScript refuses a command before
    // `launch` or `level N`.
    const Script rehearsed = parseScript(script.path, script.opening() + rehearsal.text());

    std::string report = rehearsalProblems;
    // A 64-bit counter can pass a last seed of 4294967295, where a 32-bit one would wrap to 0 and
    // loop forever.
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        SharedText journal;
        const std::string seedProblems = runIsolated([&](SharedText& problems) {
            Player player(setup, script);
            const auto play = [&] { ClumsyPlayer(player, journal).play(rehearsed.commands, seed); };
            // Files that the rehearsal has already reported are passed as known, so they do not
            // make every seed fail.
            playAndReport(script, player, problems, play, rehearsalProblems);
        });
        if (seedProblems.empty()) continue;
        report += fmt::format("{}: clumsy seed {}: {}", script.path, seed, seedProblems);
        if (scriptFolder.empty()) continue;
        const std::string path = pathIn(scriptFolder, fmt::format("{}-seed-{}.play", script.name(), seed));
        // The journal is in shared memory, so what a seed did up to a crash can still be saved.
        saveFailure(path, script, seedProblems, journal.text());
        report += fmt::format("    saved as {}\n", path);
    }
    return report;
}

void printBenchHeading() {
    fmt::print("{:<32} {:>8} {:>13} {:>9} {:>11} {:>11}\n", "script", "open_ms", "frame_p99_ms", "stall_ms",
               "draw_calls", "texture_mb");
}

std::string runBench(const GameSetup& setup, const Script& script) {
    return runIsolated([&](SharedText& problems) {
        Window window(Window::Mode::Offscreen);
        FrameMeter meter(window);
        Player player(setup, script, &window.renderer());
        player.onFrameStart = [&] { meter.startFrame(); };
        player.onFrameEnd = [&] { meter.drawAndEndFrame(); };
        playAndReport(script, player, problems, [&] {
            player.playScript();
            // The figures are read and printed only after playScript() returns, so a script that
            // fails gets no row.
            const FrameMeter::Figures figures = meter.figures();
            fmt::print("{:<32} {:>8.1f} {:>13.3f} {:>9.2f} {:>11} {:>11.1f}\n", script.name(), figures.openMs,
                       figures.frameP99Ms, figures.stallMs, figures.drawCalls, figures.textureMb);
        });
    });
}

}  // namespace glovane
