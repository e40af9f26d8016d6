#pragma once

#include <array>

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 26: the torn Achilles tendon is laced with three threads, pulled down and anchored in the heel bone.
class AchillesTendonRuptureSurgery : public SurgeryScene {
public:
    explicit AchillesTendonRuptureSurgery(const LevelTraits& traits);

private:
    static constexpr int kPasses = 3;
    enum SlotIndex { kScissors, kSutureNeedle, kDrill, kAnchor };
    /// Whatever is done on both sides of the tendon is done on the right first.
    enum SideIndex { kRightSide, kLeftSide };

    /// A piece of thread from each pass of the suture needle.
    struct Threads {
        /// What the names of their pictures start with.
        std::string name;
        std::array<MSSprite*, kPasses> pieces{};

        void setPose(std::string_view pose) const;
    };

    struct Side {
        Threads lacing;
        Threads ends;
        MSSprite* needle = nullptr;
        MSSprite* boneHole = nullptr;
        MSSprite* anchor = nullptr;
        MSSprite* anchorThread = nullptr;
        MSSprite* joint = nullptr;
    };

    SkinIncision createFirstView();
    void createSecondView();
    void addThreads(Layer& view);
    void addAnchors(Layer& view);

    // Between the incision and its closing, in order.
    void bringScissors();
    void cutSheath();
    void bringSutureNeedle(int pass);
    void sewUpwards(int pass);
    void sewDownwards(int pass);
    void finishPass(int pass);
    void bringDrill(SideIndex side);
    void drillHole(SideIndex side);
    void bringLooseNeedle(SideIndex side);
    void setNeedle(SideIndex side);
    void turnThreadEnds(SideIndex side);
    void pullNeedles();
    void tightenThreads();
    void bringAnchor(SideIndex side);
    void threadAnchor(SideIndex side);
    void turnAnchor(SideIndex side);
    void seatAnchor(SideIndex side);

    void onTap(Area target, Hint hint, float touchLock, Callback then);
    void showThreads(SideIndex side, int pass);
    void showOverlays(bool shown);

    SkinIncision skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* tendon;
        /// Strips of the tendon above the tools, so that a needle seems to pass through it.
        std::vector<MSSprite*> overlays;
        std::vector<MSSprite*> threadHoles;
        MSSprite* drillGuide;
        MSSprite* drillGuideFront;
        MSSprite* looseNeedle;
    } inside_{};

    std::array<Side, 2> sides_;
};

}  // namespace glovane
