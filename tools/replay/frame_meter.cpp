/*
 * Times each frame from startFrame to the end of drawing and keeps the peaks of draw calls and
 * texture memory. startFrame must open each frame, as it takes the readings that drawAndEndFrame
 * subtracts. The first frame's time is kept apart, with the driver's share in it, and figures()
 * works out the rest from the later frames.
 */
#include "replay/frame_meter.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace glovane {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kBytesPerMb = 1 << 20;

}  // namespace

void FrameMeter::startFrame() {
    atStart_ = window_.renderer().statistics();
    start_ = std::chrono::steady_clock::now();
}

void FrameMeter::drawAndEndFrame() {
    engine().draw();
    const Milliseconds took = std::chrono::steady_clock::now() - start_;
    const RenderStatistics& now = window_.renderer().statistics();
    // The exchange gives back the old value, false for the first frame only.
    if (std::exchange(hasOpened_, true)) {
        const Milliseconds inDriver = now.driverTime - atStart_.driverTime;
        workMs_.push_back(took.count() - inDriver.count());
    } else {
        figures_.openMs = took.count();
    }
    figures_.drawCalls = std::max(figures_.drawCalls, now.drawCalls - atStart_.drawCalls);
    figures_.textureMb = std::max(figures_.textureMb, static_cast<double>(now.textureBytes) / kBytesPerMb);
    // Comes after all readings, so that presenting is not counted as work.
    window_.present();
}

FrameMeter::Figures FrameMeter::figures() const {
    Figures figures = figures_;
    if (workMs_.empty()) return figures;
    std::vector<double> sorted = workMs_;
    std::ranges::sort(sorted);
    // With 200 frames this is index 198, the second longest. Up to 100 frames it is the last
    // index, so the figure equals the stall.
    figures.frameP99Ms = sorted[sorted.size() * 99 / 100];
    figures.stallMs = sorted.back();
    return figures;
}

}  // namespace glovane
