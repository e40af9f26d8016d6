#pragma once

#include "surgeries/kit/tool_step.h"

namespace glovane {

/// Bring the tool to each of several places: holes to drill, screws to drive, lines to cut.
class SitesStep : public ToolStep {
public:
    enum class Order {
        Listed,        ///< Only the next site counts, and one on a move.
        ListedInRuns,  ///< The same, but one move may take several that follow each other.
        Any,           ///< The first waiting site that the probe meets.
    };

    struct Options {
        Tool tool;
        Probe probe = fingerPoint();
        Areas sites;
        /// A further condition for a hit on that site.
        std::function<bool(const Stroke&, int site)> when;
        Order order = Order::Listed;
        /// By default all of them.
        std::optional<int> needed;
        /// Each pick shows an arrow this far from the first waiting site, in place of the tool's guide...
        std::optional<Vec2> arrow;
        /// ...and with this, the arrow or guide is shown again after each site.
        bool guidesAfterEach = false;
        /// Seconds without touches from each hit on.
        float touchLock = 0;
        std::function<void(int)> onHit;
        /// What the tool does by itself after a hit. The site is done when that ends.
        std::function<Action(int)> pass;
        std::function<void(int)> onSiteDone;
        /// Whether the tool goes back after each site and must be picked again.
        bool isPickedAgain = false;
        /// Then, how long from a hit until it is pointed at again, its pass included, but never before the
        /// pass ends (0: as soon as the tool is back); by default the usual wait after the pass.
        std::optional<float> remindAfterHit;
        /// How many hits at the start add nothing to the bar.
        int freeHits = 0;
        /// Whether a site's share is added when it is done, rather than when it is hit.
        bool sharesWhenDone = false;
        BarRule bar = kNoBar;
        Callback onDone;
    };

    SitesStep(SurgeryScene& level, Options options);

protected:
    void showGuide() override;

private:
    void work(const Stroke& stroke) override;
    std::optional<int> siteHitBy(const Stroke& stroke) const;
    void hit(int site);
    /// After the site's pass, which took that long.
    void finish(int site, float passSeconds);
    void addShareOfHit();

    Options options_;
    std::vector<bool> isHit_;
    int needed_;
    int hits_ = 0;
};

}  // namespace glovane
