#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace glovane {

void Scheduler::advance(Ticks time) {
    // By index: call-backs add to the list.
    for (std::size_t i = 0, count = jobs_.size(); i < count; ++i) {
        Job& job = *jobs_[i];
        if (job.halted || !job.node->isOnStage()) continue;
        if (!job.run) job.run = job.action.start(*job.node);
        job.elapsed = std::min(job.elapsed + time, job.action.duration);
        const bool isLast = job.elapsed == job.action.duration;
        job.run({job.elapsed, isLast, job.halted});
        // A job that one of its own call-backs has paused may have steps left.
        if (isLast && !job.halted) job.stop();
    }
    dropFinished();
}

void Scheduler::dropFinished() {
    // The node keeps the job until it starts another, which must not keep a picture or a sound alive.
    for (const auto& job : jobs_) {
        if (!job->stopped) continue;
        job->run = nullptr;
        job->action = {};
    }
    std::erase_if(jobs_, [](const auto& job) { return job->stopped; });
}

}  // namespace glovane
