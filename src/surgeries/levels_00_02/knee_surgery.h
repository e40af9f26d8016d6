#pragma once

#include <array>

#include "surgeries/steps/story_incision.h"

namespace glovane {

/// Level 0: the knee is opened, its worn surfaces are sawn off, three implants are cemented in, and it is
/// closed again.
class KneeSurgery : public SurgeryScene {
public:
    explicit KneeSurgery(const LevelTraits& traits);

private:
    /// A value that a stored item can improve: as it is without the item, and at item levels 1, 2 and 3.
    struct Upgradable {
        int item;
        std::array<float, 4> byLevel;

        float value() const;
    };

    // knee_surgery_views.cpp
    void createToolPanel();
    void PanelEntryEffect();
    void createFirstView();
    void createSecondView();
    void createThirdView();
    void createBones();
    void createKneeMachine();
    void createImplants();
    static StoryIncision::Values kneeIncision();

    // The operation, in order. The work on the skin is in knee_surgery.cpp, the rest in
    // knee_surgery_joint.cpp.
    void cleanKnee();
    void openKnee();
    void drillGuideHole();
    void mountMachine(float stroke);
    void hammerPins();
    void sawThighBone();
    void swapMachineForGuide();
    void trimWith(int cutter);
    void finishCutter(int cutter);
    void drillKeelSlot();
    void spreadCement();
    void setImplant(int implant);
    void returnToSkin();

    Action strike(int pin, float swing);
    /// Each touch of the blade pushes it on to the next of the stations.
    void pushBlade(MSSprite& blade, const Points& stations, float seconds, SitesStep::Options options);
    void addSharesInTime(int count, float secondsEach, float share);

    Layer* slidingLayer_ = nullptr;
    ToolPanel* slidingPanel_ = nullptr;

    struct {
        MSSprite* washOutline;
        MSSprite* skin;
        MSSprite* antiseptic;
        EraseSurface* surface;
    } leg_{};

    struct {
        Layer* view;
        ToolPanel* suturePanel;
        std::optional<StoryIncision> incision;
    } draped_{};

    struct {
        Layer* view;
        ToolPanel* panel;
        Slot* sawSlot;
        Slot* drillSlot;
        Slot* hammerSlot;
        MSSprite* hole;
        MSSprite* boneOverBit;
        MSSprite* drillArrow;
        /// The worn end of the thigh bone, which the machine's own blade takes off.
        MSSprite* endSlice;
        MSSprite* cutEdge;
        MSSprite* guide;
        std::vector<MSSprite*> cutters;
        /// What each cutter takes off.
        std::vector<MSSprite*> slices;
    } joint_{};

    struct {
        MSSprite* body;
        MSSprite* lock;
        MSSprite* blade;
        std::array<MSSprite*, 2> pins;
        /// Only there to line the machine up; they go once it is pinned.
        std::vector<MSSprite*> alignmentParts;
    } machine_{};

    /// The cross-shaped slot in the shin bone that holds its implant.
    struct {
        MSSprite* bone;
        MSSprite* slot;
        MSSprite* outline;
        EraseSurface* surface;
    } keel_{};

    struct {
        Layer* panel;
        MSSprite* cementGun;
        MSSprite* bareBone;
        MSSprite* cement;
        EraseSurface* surface;
        std::vector<MSSprite*> waiting;
        std::vector<MSSprite*> placed;
    } implants_{};

    int pinsDriven_ = 0;
};

}  // namespace glovane
