/*
 * Command line front end with three subcommands: export changed sheets, draw one sheet's contact
 * sheet, or turn a page into a PNG. Each subcommand fills the same input and output strings and
 * then runs one function, whose result becomes the exit code. Faults in the art are printed and
 * give 1 without stopping the work, while exceptions end the run in main's handler.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "export_art/contact_sheet.h"
#include "export_art/exporter.h"
#include "export_art/image.h"

namespace glovane::art {
namespace {

int exportPictures(const std::string& artDir, const std::string& assetDir, unsigned jobs) {
    const ExportReport report = exportArt(artDir, assetDir, jobs);
    if (!report.exported.empty()) fmt::print("Exported {}\n", fmt::join(report.exported, ", "));
    for (const std::string& fault : report.faults) fmt::print(stderr, "error: {}\n", fault);
    return report.faults.empty() ? 0 : 1;
}

// Faults go to stderr first, then the sheet is drawn from the pictures that did load, so the PNG
// is written even when the result is 1.
int writeContactSheet(const std::string& file, const std::string& output, unsigned jobs) {
    const Sheet sheet = loadSheet(file);
    for (const std::string& fault : sheet.faults) fmt::print(stderr, "error: {}: {}\n", file, fault);
    drawContactSheet(sheet, jobs).savePng(output);
    fmt::print("{}\n", output);
    return sheet.faults.empty() ? 0 : 1;
}

int writePng(const std::string& page, const std::string& output) {
    const Image image = Image::loadPage(page);
    // loadPage reports damage by an empty image, so nothing is written in that case.
    if (image.empty()) {
        fmt::print(stderr, "error: {}: not a page\n", page);
        return 1;
    }
    image.savePng(output);
    return 0;
}

}  // namespace
}  // namespace glovane::art

int main(int argc, char** argv) try {
    CLI::App app("Turns the SVG art sheets into the game's pictures.");
    app.require_subcommand(1);
    // hardware_concurrency may return 0 when the count is unknown. The check below refuses 0 from
    // the user too, because parallelFor would then start no thread and do no work.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    app.add_option("-j,--jobs", jobs, "Pictures drawn at once")
        ->envname("CMAKE_BUILD_PARALLEL_LEVEL")
        ->check(CLI::PositiveNumber);

    std::string input, output;
    CLI::App* pictures = app.add_subcommand("pictures", "Export the sheets that have changed");
    pictures->add_option("art-folder", input)->required();
    pictures->add_option("asset-folder", output)->required();
    CLI::App* contactSheet = app.add_subcommand("contact-sheet", "Show one sheet's pictures side by side");
    contactSheet->add_option("sheet", input)->required()->check(CLI::ExistingFile);
    contactSheet->add_option("png", output)->required();
    CLI::App* png = app.add_subcommand("png", "Turn an exported page into a PNG file");
    png->add_option("page", input)->required()->check(CLI::ExistingFile);
    png->add_option("png", output)->required();
    // Returns from main on a bad command line and after printing help.
    CLI11_PARSE(app, argc, argv);

    if (*pictures) return glovane::art::exportPictures(input, output, jobs);
    if (*png) return glovane::art::writePng(input, output);
    // Exactly one subcommand is required, so this must be the contact sheet.
    return glovane::art::writeContactSheet(input, output, jobs);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
