#pragma once

#include "surgeries/levels_14_17/brain_surgery_paths.h"
#include "surgeries/operation.h"

namespace glovane {

/// Level 14: scalp, skull and membrane are opened one under the other, a tumour is taken from the brain, and
/// the three are closed again.
class BrainSurgery : public SurgeryScene {
public:
    explicit BrainSurgery(const LevelTraits& traits);

private:
    /// One of the three layers that are marked and then cut through.
    struct Tracing {
        const Points* path;
        /// What the line is drawn on, and what lies over it.
        MSSprite* ground;
        std::vector<Node*> above;
        MSSprite* guideLine;
        MSSprite* markerLine;
        /// What the cut leaves: a line, or in the skull the loose bone flap.
        MSSprite* cut;

        /// The layer as it looks with that line on it.
        std::vector<Node*> lookWith(Node* line) const;
    };

    void createFirstView();

    // The way in: brain_surgery.cpp.
    void markScalp();
    void cutScalp();
    void openScalp();
    void markSkull();
    void drillSkull();
    void liftBoneFlap();
    void markMembrane();
    void cutMembrane();
    void openMembrane();

    // The tumour and the way out: brain_surgery_closing.cpp.
    void drainTumour();
    void freeTumour();
    void gripTumour();
    void pullTumourOut();
    void closeMembrane();
    void stitchMembrane();
    void returnBoneFlap();
    void closeScalp();
    void stitchScalp();

    // What the layers have in common.
    void mark(const Tracing& layer, Callback next);
    void bringToStart(const Tracing& layer, Slot* slot, std::string picture, Callback next);
    void cutAlong(const Tracing& layer, MarkerStep::Options cut, Callback next);
    void passCutPoint(const Tracing& layer, int point);
    void pullFlap(const Node& flap, float length, Hint hint, Callback next);
    void stitch(const std::vector<brain::Stitch>& stitches, const std::vector<MSSprite*>& threads,
                Size target, Callback next);
    void ShowRotateHint(const Points& route);
    void HideRotateHint();

    struct {
        Slot* marker;
        Slot* scalpel;
        Slot* drill;
        Slot* suction;
        Slot* tweezers;
        Slot* plucker;
        Slot* needle;
    } slots_{};

    Tracing scalp_{};
    Tracing skull_{};
    Tracing membrane_{};
    EraseSurface* surface_ = nullptr;
    int pointsMarked_ = 0;
    MSSprite* tracingHand_ = nullptr;
    /// These lie on the line once their tool has been brought there.
    MSSprite* pathScalpel_ = nullptr;
    MSSprite* pathDrill_ = nullptr;

    MSSprite* scalpFlap_ = nullptr;
    MSSprite* boneFlap_ = nullptr;
    MSSprite* membraneFlap_ = nullptr;
    MSSprite* brain_ = nullptr;
    MSSprite* swollenTumour_ = nullptr;
    MSSprite* drainedTumour_ = nullptr;
    MSSprite* tissue_ = nullptr;
    MSSprite* pluckerJaw_ = nullptr;
    std::vector<MSSprite*> staples_;
    std::vector<MSSprite*> membraneThreads_;
    std::vector<MSSprite*> scalpThreads_;
};

}  // namespace glovane
