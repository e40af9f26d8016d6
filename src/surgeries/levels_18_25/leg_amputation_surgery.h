#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 21: a lower leg that cannot be saved is taken off, and the stump is washed and closed.
class LegAmputationSurgery : public SurgeryScene {
public:
    explicit LegAmputationSurgery(const LevelTraits& traits);

private:
    struct Clamp {
        MSSprite* body;
        /// The pad of gauze in its jaws, shown while it pulls.
        MSSprite* tip;
    };

    static Clamp addClamp(Node& view, int number, Vec2 position, int z);
    void createFirstView();
    void createSecondView();

    // The operation, in order.
    void markLine();
    void cutSkin();
    void openFlap();
    void cutMuscle();
    void sawBone();
    void carryLegAway();
    void washStump();
    void removeClamps();
    void stitchStump();

    struct {
        ToolPanel* panel;
        MSSprite* table;
        MSSprite* picture;
        MSSprite* cutOffPart;
        MSSprite* guideLine;
        MSSprite* ink;
        MSSprite* cutLine;
        EraseSurface* surface;
        /// One clamp holds the flap; two hold the skin above the cut.
        Clamp flapClamp;
        Clamp leftClamp;
        Clamp rightClamp;
        MSSprite* saw;
    } leg_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* picture;
        std::vector<MSSprite*> stitches;
        std::vector<Clamp> clamps;
        Points washSpots;
        std::vector<MSSprite*> drips;
    } stump_{};
};

}  // namespace glovane
