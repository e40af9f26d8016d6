/*
 * Builds the three views of the nose operation and keeps pointers to the sprites that the steps
 * later show, move or give new pictures. Pieces that appear in the course of the operation are
 * created hidden at their final places, while the carriers wait at the start of their delivery.
 * The order within each list matters, because the steps pick sprites by index.
 */
#include "surgeries/levels_07_13/nose_surgery.h"

namespace glovane {
namespace {

// Shared by the second and third views, so the face does not jump when one replaces the other.
constexpr Vec2 kFace{603, 293};
constexpr Vec2 kSoftBones{546, 360};
constexpr std::string_view kDrape = "NS_FBgUp.png";

/// Hidden sprites of the pictures 1, 2, 3... at these places.
std::vector<MSSprite*> addPieces(Node& view, std::string_view pattern, const Points& places) {
    // Index 0 gets picture 1: the second place of the strips, (553, 403), becomes pieces[1] with
    // NS_S_SetStrip2.png.
    std::vector<MSSprite*> pieces;
    for (int number = 1; const Vec2 place : places) {
        pieces.push_back(&addSprite(view, numbered(pattern, number++), place, kHidden));
    }
    return pieces;
}

}  // namespace

void NoseSurgery::createFirstView() {
    Layer& view = addView();
    outside_.view = &view;
    addSprite(view, "NS_FBg.png", {554, 282});
    addSprite(view, kDrape);
    outside_.guideLine = &addSprite(view, "NS_F_Line.png", {549, 305}, kHidden);
    outside_.markerLine = &addBar(view, "NS_F_Marker.png", {549, 305}, kLeftToRight);
    outside_.wound = &addSprite(view, "NS_F_CutAnim0.png", {547, 313}, kHidden);
    // Added to the scene and not to the view, so a change of view leaves it in place. The pictures
    // follow the order of SlotIndex.
    panel_ = &addPanel(*this, {.position = {1065, 96}, .z = 5},
                       {"ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "ES_S_panelTool6%s.png"});
}

void NoseSurgery::createSecondView() {
    Layer& view = addView();
    inside_.view = &view;
    addSprite(view, "NS_SBg.png", kFace);
    addSprite(view, "NS_S_Inner.png", {548, 360});
    inside_.middlePart = &addSprite(view, "NS_S_MiddlePart.png", kSoftBones);
    // The last of these is the one that layStrip() brings on the short carrier.
    inside_.strips = addPieces(view, "NS_S_SetStrip%d.png", {{542, 403}, {553, 403}, {546, 237}});
    for (const std::string& picture : numbered("NS_S_SoftBone%d.png", 1, 4)) {
        inside_.softBones.push_back(&addSprite(view, picture, kSoftBones));
    }
    // One line for each soft bone, in the same order.
    inside_.cutLines = {&addBar(view, "NS_S_SoftBoneLine1.png", {512, 291}, kLeftToRight),
                        &addBar(view, "NS_S_SoftBoneLine2.png", {587, 291}, kRightToLeft),
                        &addBar(view, "NS_S_SoftBoneLine3.png", {535, 402}, kTopToBottom),
                        &addBar(view, "NS_S_SoftBoneLine4.png", {562, 405}, kTopToBottom)};
    inside_.stitches = {&addSprite(view, "NS_S_SmallStich.png", {547, 255}, kHidden),
                        &addSprite(view, "NS_S_SmallStich.png", {549, 226}, kHidden)};
    inside_.longStripCarrier = &addSprite(view, "NS_S_StripMove1.png", kStripDelivery.from, {.z = 5});
    inside_.shortStripCarrier = &addSprite(view, "NS_S_StripMove2.png", kStripDelivery.from, {.z = 5});
    addSprite(view, kDrape);
}

void NoseSurgery::createThirdView() {
    Layer& view = addView();
    dressing_.view = &view;
    addSprite(view, "NS_SBg.png", kFace);
    dressing_.bandages = addPieces(view, "NS_S_Bandage%d.png", {{548, 463}, {549, 399}, {549, 323}});
    dressing_.carrier = &addSprite(view, "NS_S_BandageMove.png", kBandageDelivery.from, {.z = 5});
    addSprite(view, kDrape);
}

}  // namespace glovane
