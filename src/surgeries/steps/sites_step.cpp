/*
 * Takes a tool to a number of sites and completes at the needed number of hits. A stroke enters at
 * work(), siteHitBy() chooses the site, and hit() marks it and starts its pass. finish() runs when
 * the pass ends, or at once if there is none, and decides what follows: completion, the tool's
 * return or a fresh guide.
 */
#include "surgeries/steps/sites_step.h"

#include <algorithm>

#include "surgeries/kit/surgery_scene.h"

namespace glovane {

SitesStep::SitesStep(SurgeryScene& level, Options options)
    : ToolStep(level, options.tool, options.bar, options.onDone),
      options_(std::move(options)),
      isHit_(options_.sites.size()),
      needed_(options_.needed.value_or(static_cast<int>(isHit_.size()))) {}

void SitesStep::showGuide() {
    if (!options_.arrow) return ToolStep::showGuide();
    const auto waiting = std::find(isHit_.begin(), isHit_.end(), false);
    if (waiting == isHit_.end()) return;
    level_.hints().show(arrowHint(options_.sites[waiting - isHit_.begin()].place() + *options_.arrow));
}

void SitesStep::work(const Stroke& stroke) {
    // With a pass the loop stops after one hit, because the tool is then moving by itself.
    const bool takesRuns = options_.order == Order::ListedInRuns && !options_.pass;
    do {
        const auto site = siteHitBy(stroke);
        if (!site) return;
        hit(*site);
    } while (takesRuns && isOpen());
}

std::optional<int> SitesStep::siteHitBy(const Stroke& stroke) const {
    const Area probe = options_.probe(stroke);
    for (int site = 0; site < static_cast<int>(isHit_.size()); ++site) {
        if (isHit_[site]) continue;
        if (probe.meets(options_.sites[site]) && (!options_.when || options_.when(stroke, site))) return site;
        // In the listed orders only the first waiting site is tried, so a miss there ends the
        // search.
        if (options_.order != Order::Any) break;
    }
    return std::nullopt;
}

void SitesStep::hit(int site) {
    isHit_[site] = true;
    ++hits_;
    workCounted();
    if (options_.touchLock > 0) level_.TouchMethod(options_.touchLock);
    if (!options_.sharesWhenDone) addShareOfHit();
    notify(options_.onHit, site);
    if (!options_.pass) return finish(site, 0);
    const Action pass = options_.pass(site);
    playPass(pass, [this, site, seconds = toSeconds(pass.duration)] { finish(site, seconds); });
}

void SitesStep::finish(int site, float passSeconds) {
    if (options_.sharesWhenDone) addShareOfHit();
    notify(options_.onSiteDone, site);
    if (hits_ == needed_) {
        complete();
    } else if (options_.isPickedAgain) {
        // The reminder is counted from the hit, so the pass is taken off: 3 seconds with a pass of
        // 2 leave 1. A reminder of 0 gives zero or less.
        release(options_.remindAfterHit ? std::optional(*options_.remindAfterHit - passSeconds)
                                        : std::nullopt);
    } else if (options_.guidesAfterEach) {
        showGuide();
    }
}

void SitesStep::addShareOfHit() {
    // With 5 needed and 2 free, hits 1 and 2 add nothing and hits 3 to 5 add one share of 3 each.
    if (hits_ > options_.freeHits) addShare(needed_ - options_.freeHits);
}

}  // namespace glovane
