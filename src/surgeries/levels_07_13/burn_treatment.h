#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 10: three burns are cleaned, cooled, sealed and creamed, each in any order, and the hand is
/// bandaged.
class BurnTreatment : public SurgeryScene {
public:
    explicit BurnTreatment(const LevelTraits& traits);

private:
    void createFirstView();

    // The treatment, in order.
    void cleanBurns();
    void coolBurns();
    void sealBurns();
    void creamBurns();
    void letCreamSoakIn();
    void bandageHand();

    /// A step that makes each burn one shade fainter a move, until it has that opacity.
    void fadeBurns(Tool tool, Probe probe, int opacity, float share, Callback next);
    void squeezeCream(int spot);

    ToolPanel* panel_ = nullptr;
    std::vector<MSSprite*> burns_;
    std::vector<MSSprite*> spirit_;
    std::vector<MSSprite*> cream_;
    /// By burn: whether the tube has squeezed its cream yet.
    std::vector<bool> isCreamed_;
    // On the tube, while it is in hand.
    Node* squeeze_ = nullptr;
    Node* nozzle_ = nullptr;
};

}  // namespace glovane
