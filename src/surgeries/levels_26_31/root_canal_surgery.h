#pragma once

#include <array>

#include "surgeries/operation.h"

namespace glovane {

/// Level 31: a decayed molar is opened, emptied and rinsed; its two canals are plugged and the crown
/// cemented.
class RootCanalSurgery : public SurgeryScene {
public:
    explicit RootCanalSurgery(const LevelTraits& traits);

private:
    enum PanelSlot { kDrill, kSuction, kWaterSpray, kCleaner, kFiller };

    void createTeethView();
    void createFirstView();

    // The operation, in order.
    void chooseTooth();
    void drillCrown();
    void suckPulp();
    void sprayWater();
    void cleanCanals();
    void suckWater();
    void plugCanal(int canal);
    void fillCanals();
    void layCement();
    void showMendedTooth();

    Tool suction() const;

    Layer* teethRow_ = nullptr;
    MSSprite* damagedTooth_ = nullptr;
    MSSprite* treatedXray_ = nullptr;

    struct {
        Layer* view;
        ToolPanel* panel;
        MSSprite* top;
        MSSprite* damage;
        MSSprite* drilled;
        BarTimer* pulp;
        MSSprite* water;
        /// The water again, over the cleaner while that works in it.
        MSSprite* cleaningWater;
        EraseSurface* surface;
        std::array<MSSprite*, 2> canals;
        MSSprite* rubber;
        MSSprite* sprayer;
        MSSprite* cement;
    } tooth_{};

    bool isRightCanalFilled_ = false;
};

}  // namespace glovane
