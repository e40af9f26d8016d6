#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"

namespace glovane {

/// An action or a timer that a node is running. The node and the scheduler share it, so either may go first.
struct Job {
    Node* node = nullptr;
    Action action;
    bool isTimer = false;
    std::string key;

    Action::Run run;
    Ticks elapsed = 0;
    bool stopped = false;
    /// Stopped or paused.
    bool halted = false;

    void stop() { stopped = halted = true; }
    void setPaused(bool paused) { halted = paused || stopped; }
};

/// Advances all jobs in the order they were started. Game code reaches it through Node.
class Scheduler {
public:
    void add(std::shared_ptr<Job> job) { jobs_.push_back(std::move(job)); }
    /// A job started during this call first runs in the next.
    void advance(Ticks time);
    /// Forgets the jobs that have ended, and with them whatever their actions hold.
    void dropFinished();

private:
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace glovane
