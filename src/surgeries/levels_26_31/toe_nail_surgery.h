#pragma once

#include <array>

#include "surgeries/operation.h"

namespace glovane {

/// Level 30: the ingrown edge of a toenail is cut free and pulled out, and the toe is bandaged.
class ToeNailSurgery : public SurgeryScene {
public:
    explicit ToeNailSurgery(const LevelTraits& traits);

private:
    void createFirstView();

    // The operation, in order.
    void bringSyringe();
    void inject();
    void tieBelt();
    void cleanBlood();
    void bringScissors();
    void cutNail();
    void bringTweezers();
    void pullNailEdge();
    void cleanNailBed();
    void layBandage();
    void bringRoll();
    void wrapToe();
    void untieBelt();

    /// Slides the part in from below, for the player to drag into `area`; it then takes its place.
    void putOn(MSSprite& part, Vec2 arrow, Rect area, Vec2 place, Callback then);
    Tool cotton() const;

    ToolPanel* panel_ = nullptr;
    MSSprite* injectionPoint_ = nullptr;
    MSSprite* skinOverNeedle_ = nullptr;
    MSSprite* belt_ = nullptr;
    MSSprite* bandage_ = nullptr;
    MSSprite* dirt_ = nullptr;
    MSSprite* wholeNail_ = nullptr;
    std::array<MSSprite*, 3> strips_{};
    /// The part of the nail that stays, and the edge that goes.
    std::array<MSSprite*, 2> nailHalves_{};
    std::array<MSSprite*, 2> stains_{};
    std::array<MSSprite*, 2> scissors_{};
    std::array<MSSprite*, 2> tweezers_{};
};

}  // namespace glovane
