#pragma once

#include <array>

#include "surgeries/operation.h"

namespace glovane {

/// Level 27: a cracked molar is drilled out, then filled and polished twice, with amalgam and with composite.
class DentalFillingAmalgamComposite : public SurgeryScene {
public:
    explicit DentalFillingAmalgamComposite(const LevelTraits& traits);

private:
    enum PanelSlot { kDrill, kFiller, kRubber };

    struct Filling {
        MSSprite* fresh;
        MSSprite* finished;
    };

    void createFirstView();

    void drillCavity();
    void fillCavity(int filling);
    void polish(int filling);

    MSSprite* background_ = nullptr;
    MSSprite* crack_ = nullptr;
    MSSprite* cavity_ = nullptr;
    EraseSurface* surface_ = nullptr;
    ToolPanel* panel_ = nullptr;
    std::array<Filling, 2> fillings_{};
};

}  // namespace glovane
