#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 29: the worn hip is taken apart, the socket gets a cup and the thigh bone a steel ball, and the two
/// are joined again.
class HipReplacementSurgery : public SurgeryScene {
public:
    explicit HipReplacementSurgery(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The work on the joint, in order.
    void pullFemurOut();
    void reamSocket();
    void turnToFemur();
    void sawHeadOff();
    void drillShaft();
    void setStem();
    void rejoinHip();

    /// Slides the part in from the right. Dragged until `hit`, it does its `work` by itself.
    void offerPart(MSSprite& part, Vec2 hintOffset, Vec2 arrow, StrokeTest hit, Action work);

    std::optional<SkinIncision> skin_;
    MSSprite* mendedXray_ = nullptr;

    struct {
        Layer* view;
        MSSprite* femur;
        MSSprite* reamedBed;
        MSSprite* reamer;
        MSSprite* cup;
        MSSprite* cupRim;
    } socket_{};

    struct {
        Layer* view;
        MSSprite* hole;
        MSSprite* head;
        /// The near side of the shaft, behind which the drill and the stem sink.
        MSSprite* front;
        MSSprite* saw;
        MSSprite* drill;
        MSSprite* stem;
    } femur_{};
};

}  // namespace glovane
