/*
 * Turns a folder of SVG sheets into packed picture pages and one index, redrawing a sheet only
 * when needed. Each sheet is loaded and compared with its stamp; the pictures of changed sheets
 * are then drawn in parallel, and the thread that finishes a sheet's last picture packs and saves
 * its pages. The sheets' index lines are joined in path order and sealed. Loading has to end
 * before drawing starts, and drawing before the index and the report are made, since each step
 * reads what the one before left in SheetExport.
 */
#include "export_art/exporter.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/page_file.h"
#include "engine/picture_index.h"
#include "export_art/packing.h"
#include "export_art/parallel.h"
#include "export_art/render.h"

namespace glovane::art {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the exporter alters what it makes of the same sheet.
constexpr int kExportVersion = 3;

// Gives an empty string for a file that cannot be opened, so a missing stamp just fails to match.
std::string readFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The consistent mode replaces the file in one step, so a run that breaks off leaves the old text
// or the new, not a part.
void replaceFile(const fs::path& file, const std::string& text) {
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents_full(file.c_str(), text.data(), text.size(), G_FILE_SET_CONTENTS_CONSISTENT,
                                  0666, &error)) {
        throw std::runtime_error(error->message);
    }
}

std::string fingerprint(const Sheet& sheet) {
    std::string content = std::to_string(kExportVersion);
    for (const Picture& picture : sheet.pictures)
        content += fmt::format("{}{}", picture.pixelsPerUnit, picture.svg);
    g_autofree gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, content.data(), content.size());
    return digest;
}

/// One sheet's way from SVG to pages. Beside the pages lies a stamp: the fingerprint of the drawings they
/// were made from, then the sheet's lines of the index.
class SheetExport {
public:
    SheetExport(const fs::path& file, const fs::path& artDir, const fs::path& assetDir)
        : file_(file), assetDir_(assetDir), name_(file.lexically_relative(artDir).string()) {
        // Keeps pages of sub-folders apart in one flat folder: menu/title.svg gives menu.title.
        stem_ = fs::path(name_).replace_extension().string();
        std::ranges::replace(stem_, '/', '.');
    }

    const std::string& name() const { return name_; }
    const Sheet& sheet() const { return sheet_; }
    const std::string& indexLines() const { return indexLines_; }
    // Stays true once the pages are written, as write moves the images out but leaves the
    // elements; summarise relies on that.
    bool needsDrawing() const { return !renderings_.empty(); }

    void load() {
        sheet_ = loadSheet(file_);
        if (!sheet_.faults.empty()) return;
        fingerprint_ = fingerprint(sheet_) + '\n';
        const std::string stamp = readFile(stampFile());
        if (stamp.starts_with(fingerprint_)) {
            indexLines_ = stamp.substr(fingerprint_.size());
            // outputs reads the lines just taken from the stamp, so a matching stamp whose page
            // has been deleted still leads to a redraw.
            if (std::ranges::all_of(outputs(), [](const fs::path& file) { return fs::exists(file); })) return;
        }
        indexLines_.clear();
        // The old stamp goes before any page is overwritten; if drawing fails or stops, the next
        // run finds none and draws again.
        fs::remove(stampFile());
        renderings_.resize(sheet_.pictures.size());
    }

    /// Any thread may draw any picture; the one that draws the last writes the pages.
    void draw(std::size_t index) {
        const Picture& picture = sheet_.pictures[index];
        try {
            renderings_[index] = render(picture);
        } catch (const std::runtime_error& error) {
            const std::scoped_lock lock(faultsMutex_);
            sheet_.faults.push_back(fmt::format("{}: {}", picture.name, error.what()));
        }
        // Failures count too, and are added to the list before the count goes up. Whoever brings
        // it to the full number therefore sees every fault, and no other thread is still drawing
        // for this sheet.
        if (++drawn_ == renderings_.size() && sheet_.faults.empty()) write();
    }

    std::set<fs::path> outputs() const {
        std::set<fs::path> files{stampFile()};
        std::istringstream lines(indexLines_);
        for (std::string name, page, rest;
             getline(lines, name, '\t') && getline(lines, page, '\t') && getline(lines, rest);) {
            if (page != "-") files.insert(assetDir_ / page);
        }
        return files;
    }

private:
    fs::path stampFile() const { return assetDir_ / "pictures" / (stem_ + ".stamp"); }
    // Relative to the asset folder, so the index and stamps stay valid when that folder moves.
    // Page 0 of menu.title becomes pictures/menu.title-0 with the extension, and a negative page a
    // dash.
    std::string pageName(int page) const {
        return page < 0 ? "-" : fmt::format("pictures/{}-{}{}", stem_, page, page_file::kExtension);
    }

    void write() {
        std::vector<Image> images;
        for (Rendering& rendering : renderings_) images.push_back(std::move(rendering.image));
        const Atlas atlas = pack(images);
        for (std::size_t page = 0; page < atlas.pages.size(); ++page) {
            atlas.pages[page].savePage(assetDir_ / pageName(page));
        }

        const Image noPage;
        for (std::size_t index = 0; index < images.size(); ++index) {
            const Picture& picture = sheet_.pictures[index];
            const auto& [page, rect] = atlas.placements[index];
            const Image& pixels = page < 0 ? noPage : atlas.pages[page];
            indexLines_ += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", picture.name,
                                       pageName(page), picture.width, picture.height, renderings_[index].left,
                                       renderings_[index].bottom, rect.x, rect.y, rect.width, rect.height,
                                       pixels.width(), pixels.height(), picture.pixelsPerUnit);
        }
        // Last, so that a stamp stands only for pages that are already saved.
        replaceFile(stampFile(), fingerprint_ + indexLines_);
    }

    fs::path file_;
    fs::path assetDir_;
    std::string name_;
    std::string stem_;
    Sheet sheet_;
    std::string fingerprint_;
    std::string indexLines_;
    std::vector<Rendering> renderings_;
    std::atomic<std::size_t> drawn_ = 0;
    std::mutex faultsMutex_;
};

using Exports = std::vector<std::unique_ptr<SheetExport>>;

std::set<fs::path> findSheets(const fs::path& artDir) {
    // Sorted, so that the index and the owner of a duplicate name do not depend on the order in
    // which the folder is listed.
    std::set<fs::path> files;
    if (!fs::exists(artDir)) return files;
    for (const fs::path& file : fs::recursive_directory_iterator(artDir)) {
        // Only a kit folder at the top is left out; menu/kit/a.svg would count as a sheet.
        if (file.extension() == ".svg" && *file.lexically_relative(artDir).begin() != "kit")
            files.insert(file);
    }
    return files;
}

void drawChanged(const Exports& sheets, unsigned jobs) {
    // One flat list over all sheets, so that the pictures of a big sheet are spread over the
    // threads.
    std::vector<std::pair<SheetExport*, std::size_t>> pictures;
    for (const auto& sheet : sheets) {
        if (!sheet->needsDrawing()) continue;
        for (std::size_t i = 0; i < sheet->sheet().pictures.size(); ++i)
            pictures.emplace_back(sheet.get(), i);
    }
    parallelFor(pictures.size(), jobs, [&](std::size_t i) { pictures[i].first->draw(pictures[i].second); });
}

ExportReport summarise(const Exports& sheets) {
    ExportReport report;
    std::map<std::string, std::string> owners;
    for (const auto& sheet : sheets) {
        if (sheet->needsDrawing()) report.exported.push_back(sheet->name());
        for (const std::string& fault : sheet->sheet().faults) {
            report.faults.push_back(fmt::format("{}: {}", sheet->name(), fault));
        }
        for (const Picture& picture : sheet->sheet().pictures) {
            // try_emplace leaves an existing entry alone, so the first sheet in path order owns
            // the name and a later one gets the fault.
            const std::string& owner = owners.try_emplace(picture.name, sheet->name()).first->second;
            if (owner == sheet->name()) continue;
            report.faults.push_back(fmt::format("{}: {}: duplicate picture name (also in {})", sheet->name(),
                                                picture.name, owner));
        }
    }
    return report;
}

void removeStaleFiles(const Exports& sheets, const fs::path& pictureDir) {
    std::set<fs::path> wanted;
    // Stamps count as outputs too; otherwise they would be deleted here and the next run would
    // draw everything again.
    for (const auto& sheet : sheets) wanted.merge(sheet->outputs());
    for (const fs::path& file : fs::directory_iterator(pictureDir)) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace

ExportReport exportArt(const fs::path& artDir, const fs::path& assetDir, unsigned jobs) {
    fs::create_directories(assetDir / "pictures");
    Exports sheets;
    for (const fs::path& file : findSheets(artDir)) {
        sheets.push_back(std::make_unique<SheetExport>(file, artDir, assetDir));
    }
    parallelFor(sheets.size(), jobs, [&](std::size_t i) { sheets[i]->load(); });
    drawChanged(sheets, jobs);

    std::string lines;
    for (const auto& sheet : sheets) lines += sheet->indexLines();
    const std::string index = picture_index::sealed(lines);
    const fs::path indexFile = assetDir / picture_index::kName;
    if (!fs::exists(indexFile) || readFile(indexFile) != index) replaceFile(indexFile, index);

    ExportReport report = summarise(sheets);
    // A faulty sheet's pages are good again once the slip is undone.
    if (report.faults.empty()) removeStaleFiles(sheets, assetDir / "pictures");
    return report;
}

}  // namespace glovane::art
