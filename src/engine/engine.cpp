/*
 * Ties the services together and runs them frame by frame. `update` first runs the tasks posted by
 * other threads, then lets time pass, then clears up and commits the store.
 */
#include "engine/engine.h"

#include "engine/renderer.h"

namespace glovane {
namespace {

Engine* current = nullptr;

}  // namespace

Engine& engine() {
    return *current;
}

Engine::Engine(Platform platform)
    : platform_(std::move(platform)),
      files_(platform_.assetFolder, platform_.onMissingFile),
      store_(platform_.dataFolder),
      audio_(files_, platform_.audio ? *platform_.audio : silence_),
      pictures_(files_, platform_.renderer),
      random_(platform_.randomSeed) {
    // Set last, so `engine()` does not give this engine while its members are still being built.
    current = this;
}

Engine::~Engine() {
    // Nodes go first, while their destructors can still reach the engine.
    stage_ = {};
    scheduler_.dropFinished();
    // An engine made since then stays the current one.
    if (current == this) current = nullptr;
}

void Engine::runPostedTasks() {
    std::vector<Callback> tasks;
    {
        const std::scoped_lock lock(postedMutex_);
        // Taken out under the lock but run without it, so a task may itself call `post`; its new
        // task waits for the next round.
        tasks.swap(posted_);
    }
    for (const Callback& task : tasks) task();
}

void Engine::update(Ticks time) {
    runPostedTasks();
    if (!paused_) scheduler_.advance(time);
    // The stage ends its frame even while paused, with no time passing.
    if (stage_.endFrame(paused_ ? 0 : time)) {
        scheduler_.dropFinished();
        pictures_.releaseUnused();
    }
    pictures_.prefetch();
    store_.commit();
}

void Engine::draw() {
    if (platform_.renderer) stage_.draw(*platform_.renderer);
}

void Engine::post(Callback task) {
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Engine::setDesignSize(Size size) {
    designSize_ = size;
    if (platform_.renderer) platform_.renderer->setDesignSize(size);
}

}  // namespace glovane
