#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/action.h"

namespace glovane {

class Engine;

/// How the Java side's threads reach the engine. It is safe from any thread, also before the engine has
/// started and after it has stopped: what arrives then is kept for the next start.
class EngineLink {
public:
    /// Runs the task on the engine's thread, before it next does anything else.
    void post(Callback task);
    /// Takes effect at once, so that the caller can ask about its files straight away.
    void setSearchPath(const std::string& folder);
    /// In the mounted folder, else among the assets while a game runs. An absolute name is taken as it
    /// stands.
    bool fileExists(const std::string& name) const;

    /// For the host; null before the engine goes.
    void connect(Engine* engine);

private:
    mutable std::mutex mutex_;
    Engine* engine_ = nullptr;
    std::vector<Callback> waiting_;
    std::vector<std::string> searchPaths_;
};

EngineLink& engineLink();

}  // namespace glovane
