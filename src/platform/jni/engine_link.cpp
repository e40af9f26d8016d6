#include "platform/jni/engine_link.h"

#include <filesystem>

#include "engine/engine.h"

namespace glovane {

EngineLink& engineLink() {
    static EngineLink link;
    return link;
}

void EngineLink::post(Callback task) {
    const std::scoped_lock lock(mutex_);
    if (engine_)
        engine_->post(std::move(task));
    else
        waiting_.push_back(std::move(task));
}

void EngineLink::setSearchPath(const std::string& folder) {
    const std::scoped_lock lock(mutex_);
    searchPaths_ = {folder};
    if (engine_) engine_->files().setSearchPaths(searchPaths_);
}

bool EngineLink::fileExists(const std::string& name) const {
    // The system would read such a name only up to its zero byte, and find some other file.
    if (name.find('\0') != std::string::npos) return false;
    const std::scoped_lock lock(mutex_);
    if (engine_) return engine_->files().find(name).has_value();
    // With no game there are no assets to search, only the mounted folder; a name must not fall back on the
    // working folder.
    if (searchPaths_.empty() && !std::filesystem::path(name).is_absolute()) return false;
    return Files(searchPaths_.empty() ? "" : searchPaths_.front()).find(name).has_value();
}

void EngineLink::connect(Engine* engine) {
    const std::scoped_lock lock(mutex_);
    engine_ = engine;
    if (!engine_) return;
    engine_->files().setSearchPaths(searchPaths_);
    for (Callback& task : waiting_) engine_->post(std::move(task));
    waiting_.clear();
}

}  // namespace glovane
