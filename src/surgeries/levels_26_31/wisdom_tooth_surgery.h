#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 28: a buried wisdom tooth is laid bare, split and pulled out in halves, and the gum is stitched.
class WisdomToothSurgery : public SurgeryScene {
public:
    explicit WisdomToothSurgery(const LevelTraits& traits);

private:
    enum PanelSlot { kCutter, kDrill, kRemover, kNeedle };

    void createFirstView();

    // The operation, in order.
    void cutGum();
    void bareTooth();
    void splitTooth();
    void removeRightHalf();
    void removeLeftHalf();
    void closeSocket();
    void stitchGum();

    Tool drill() const;
    /// The remover is brought to the tooth, and a tap on it lifts `half` by `lift` and carries it off.
    void removeHalf(MSSprite& half, Vec2 lift, Callback onGrip, Callback onDone);

    MSSprite* cut_ = nullptr;
    MSSprite* openedGum_ = nullptr;
    MSSprite* drilledTooth_ = nullptr;
    MSSprite* stitches_ = nullptr;
    MSSprite* tooth_ = nullptr;
    MSSprite* leftHalf_ = nullptr;
    MSSprite* rightHalf_ = nullptr;
    /// The right half while it moves, above the tool.
    MSSprite* carriedHalf_ = nullptr;
    /// The near side of the socket, which hides a root until it is drawn out.
    MSSprite* socketRim_ = nullptr;
    EraseSurface* surface_ = nullptr;
    ToolPanel* panel_ = nullptr;
};

}  // namespace glovane
