#pragma once

#include "surgeries/operation.h"

namespace glovane {

/// Level 13: the nose is opened, its soft bones are trimmed and braced with strips, and it is stitched and
/// bandaged.
class NoseSurgery : public SurgeryScene {
public:
    explicit NoseSurgery(const LevelTraits& traits);

private:
    enum SlotIndex { kMarker, kCutter, kNeedle };

    /// Where a carrier waits out of sight, and where it comes to rest to be picked.
    struct Delivery {
        Vec2 from;
        Vec2 to;
    };
    static constexpr Delivery kStripDelivery{{945, -351}, {945, 149}};
    static constexpr Delivery kBandageDelivery{{1861, 137}, {861, 137}};

    void createFirstView();
    void createSecondView();
    void createThirdView();

    // The operation, in order.
    void markNose();
    void openNose();
    void cutSoftBone(int bone);
    void layStrip(int strip);
    void stitchSoftBones();
    void pushSoftBones();
    void closeNose();
    void layBandage(int bandage);

    Tool needle() const;
    /// Slides `carrier` in over `seconds`, to be dragged to the hidden `piece`, which then shows instead.
    void carry(MSSprite& carrier, const Delivery& delivery, float seconds, MSSprite& piece, Callback then);

    /// It stays on screen in all three views.
    ToolPanel* panel_ = nullptr;

    struct {
        Layer* view;
        MSSprite* guideLine;
        BarTimer* markerLine;
        MSSprite* wound;
    } outside_{};

    struct {
        Layer* view;
        MSSprite* middlePart;
        std::vector<MSSprite*> strips;
        std::vector<MSSprite*> softBones;
        std::vector<BarTimer*> cutLines;
        std::vector<MSSprite*> stitches;
        MSSprite* longStripCarrier;
        MSSprite* shortStripCarrier;
    } inside_{};

    struct {
        Layer* view;
        std::vector<MSSprite*> bandages;
        MSSprite* carrier;
    } dressing_{};
};

}  // namespace glovane
