#pragma once

#include "surgeries/steps/skin_incision.h"

namespace glovane {

/// Level 23: the thigh is opened, and the torn hamstring is drawn back to its bone and anchored there.
class HamstringRepairSurgery : public SurgeryScene {
public:
    explicit HamstringRepairSurgery(const LevelTraits& traits);

private:
    SkinIncision createFirstView();
    void createSecondView();

    // Between the incision and its closing, in order.
    void bringRemover();
    void scrapeBone();
    void drawMuscleIn();
    void bringDrill();
    void drillHole();
    void setScrew();

    Tool slotTool(int slot, std::string picture) const;

    SkinIncision skin_;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* muscle;
        MSSprite* tornTissue;
        MSSprite* remover;
        MSSprite* drill;
        /// Lies over the drill's bit, so that it seems to sink in.
        MSSprite* boneCover;
        MSSprite* hole;
        MSSprite* screw;
    } inside_{};
};

}  // namespace glovane
