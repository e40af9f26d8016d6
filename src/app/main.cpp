// The desktop program.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "app/native_entry.h"
#include "engine/log.h"
#include "engine/picture_index.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/mixer_audio.h"

namespace glovane {
namespace {

namespace fs = std::filesystem;

// Serves as the name of the data folder too, so changing it would make the game look for saved
// progress in another place.
constexpr const char* kProgramName = "glovane-hospital";

struct Options {
    std::string assetFolder;
    std::string dataFolder;
    bool fullscreen = false;
    bool verbose = false;
};

/// Both places are relative to the program, so that an installation or a checkout can be moved.
fs::path defaultAssetFolder() {
    // The installed folder wins when both hold the pictures. The built one is taken only if it
    // alone has them, and with neither the installed path is returned, so that is the folder
    // play() names in its error.
    const fs::path installed = programFolder() / GLOVANE_INSTALLED_ASSETS;
    const fs::path built = programFolder() / GLOVANE_BUILT_ASSETS;
    return (!PictureLibrary::isIn(installed) && PictureLibrary::isIn(built) ? built : installed)
        .lexically_normal();
}

fs::path defaultDataFolder() {
    const fs::path folder = userDataFolder();
    // An empty folder must stay empty: appending the name would give the relative path
    // "glovane-hospital", and play() would no longer notice that there is nowhere to save.
    return folder.empty() ? folder : folder / kProgramName;
}

void play(const Options& options) {
    setVerbose(options.verbose);
    // Tested before the window is made, so a wrong folder ends in a message on the terminal
    // without a window opening first.
    if (!PictureLibrary::isIn(options.assetFolder)) {
        throw std::runtime_error(fmt::format("the game's assets are not in {} (--assets names their folder)",
                                             options.assetFolder));
    }
    Application& application = nativeEntry();
    Window window(options.fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    const auto audio = MixerAudio::open();
    if (options.dataFolder.empty()) logWarning("Nothing will be saved: --data-dir names a folder for that");

    // The engine holds bare pointers to the window's renderer and to the audio. Both are declared
    // before it, so they are destroyed after it; moving either below this line would leave the
    // engine with a dangling pointer at exit.
    Engine engine({.assetFolder = fs::absolute(options.assetFolder),
                   .dataFolder = options.dataFolder,
                   .renderer = &window.renderer(),
                   .audio = audio.get(),
                   .openUrl = openInBrowser,
                   .localTime = localTimeNow,
                   .randomSeed = std::random_device{}()});
    // isIn has already found the pictures in this folder, so a failure here means an index that is
    // there but cannot be used.
    if (!engine.pictures().isUsable()) {
        throw std::runtime_error(fmt::format("the game's assets in {} are damaged: {} is not whole",
                                             options.assetFolder, picture_index::kName));
    }
    // A missing or damaged icon does not stop the game.
    if (const auto path = engine.files().require("icon.png")) {
        const Image icon = decodeImage(*path);
        if (!icon.surface()) engine.files().reportDamaged("icon.png");
        window.setIcon(icon);
    }
    // launch() uses engine(), so it has to come after the Engine has been made.
    if (!application.launch()) throw std::runtime_error("the game could not start");
    FrameLoop(window, engine, application).run();
}

}  // namespace
}  // namespace glovane

// The try block is the whole function body, so a failure while working out the default folders is
// reported like any other, with exit code 1.
int main(int argc, char** argv) try {
    using namespace glovane;
    // The defaults are filled in before parsing, and an option that is not given leaves its field
    // as it is.
    Options options{.assetFolder = defaultAssetFolder(), .dataFolder = defaultDataFolder()};
    CLI::App command(
        "Glovane Hospital: 38 operations for one finger. The mouse is the finger;\n"
        "Escape leaves the level list for the main menu.",
        kProgramName);
    command.set_version_flag("--version", "Glovane Hospital " GLOVANE_VERSION);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_option("--assets", options.assetFolder, "Where the pictures and sounds are")
        ->type_name("DIR");
    command.add_option("--data-dir", options.dataFolder, "Where progress is saved")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_flag("--verbose", options.verbose, "Write the debug log");
    // This macro returns from main by itself after --help, --version or a wrong option, so play()
    // is not reached then.
    CLI11_PARSE(command, argc, argv);
    play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", glovane::kProgramName, error.what());
    return 1;
}
