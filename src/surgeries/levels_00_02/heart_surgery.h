#pragma once

#include "surgeries/steps/story_incision.h"

namespace glovane {

/// Level 1: the chest is opened, the heart is cut in four places and given two bypasses, and all is closed
/// again.
class HeartSurgery : public SurgeryScene {
public:
    explicit HeartSurgery(const LevelTraits& traits);

private:
    void CreateFirstView();
    void createSecondView();
    static StoryIncision::Values chestIncision();

    // The operation, in order.
    void cleanChest();
    void openChest();
    void cutHeart();
    void setWires();
    void sealCuts();
    void returnToChest();

    void pointAtWaitingCuts();
    void showArrowsOfWire(int wire, bool shown);
    void showArrowsOfOpenCuts(bool shown);

    struct {
        Layer* view;
        ToolPanel* panel;
        ToolPanel* suturePanel;
        Antiseptic antiseptic;
        std::optional<StoryIncision> incision;
    } chest_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        std::vector<MSSprite*> cuts;
        std::vector<MSSprite*> indicators;
        std::vector<MSSprite*> arrows;
        MSSprite* wirePlate;
        std::vector<MSSprite*> looseWires;
        std::vector<MSSprite*> setWires;
    } heart_{};

    Node* laserBeam_ = nullptr;
    ParticleSystem* laserSparks_ = nullptr;
};

}  // namespace glovane
