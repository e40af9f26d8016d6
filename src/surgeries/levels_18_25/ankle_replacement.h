#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 19: the worn faces of the ankle joint are sawn off and two implants take their place.
class AnkleReplacement : public SurgeryScene {
public:
    explicit AnkleReplacement(const LevelTraits& traits);

private:
    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The operation, in order.
    void rubAntisepticIn();
    void markLine();
    void cutSkin();
    void cutBones();
    void setImplants();
    void wipeWound();
    void stitchWound();

    void pointAtWaitingImplant();

    struct {
        ToolPanel* panel;
        MSSprite* antiseptic;
        MSSprite* guideLine;
        BarTimer* markerLine;
        MSSprite* blood;
        MSSprite* incision;
    } opening_{};

    /// The end of a bone that has to go, and the line along which it is sawn off.
    struct WornEnd {
        MSSprite* bone;
        MSSprite* line;

        void remove() const {
            bone->hide();
            line->hide();
        }
    };

    struct {
        Layer* view;
        ToolPanel* panel;
        WornEnd talus;
        WornEnd tibia;
        MSSprite* drill;
        MSSprite* implantPanel;
        std::vector<MSSprite*> waitingImplants;
        std::vector<MSSprite*> setImplants;
    } joint_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* blood;
        MSSprite* incision;
    } closing_{};
};

}  // namespace glovane
