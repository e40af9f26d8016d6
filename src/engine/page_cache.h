#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace glovane {

class Files;
class Renderer;
class Texture;

/// Holds the textures of the exported pages, and guesses which are needed next, so that no frame has to wait
/// for one to be decoded. While memory allows it loads, beside the pages asked for, the rest of their sheets
/// and then the sheets of the same family: "00-knee-skin" brings "00-knee-bone", and one "shared-" sheet the
/// others.
class PageCache {
public:
    PageCache(const Files& files, Renderer& renderer) : files_(files), renderer_(renderer) {}

    /// `file` is named as the exporter does it: sheet, a dash, a number.
    void declare(const std::string& file, Size pixels);
    std::shared_ptr<Texture> textureOf(const std::string& file);
    /// Forgets what was asked for by scenes that have gone, and frees what only they needed.
    void releaseUnused();
    /// Guesses anew if anything has changed. Called when the frame ends, so that what the frame has asked for
    /// is decoded first.
    void prefetch();

private:
    struct Page {
        std::string sheet;
        std::string family;
        float bytes = 0;
        std::shared_ptr<Texture> texture;
        int timesAsked = 0;

        bool isInUse() const { return texture.use_count() > 1; }
    };

    void load(const std::string& file, Page& page);

    const Files& files_;
    Renderer& renderer_;
    std::map<std::string, Page> pages_;
    bool hasNews_ = false;
};

}  // namespace glovane
