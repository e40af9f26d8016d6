/*
 * Builds the two views of the operation and holds their coordinates. The first view carries the
 * leg and the skin incision with its values; the second carries the bone, the inserts, the screws,
 * the machine and the tool panel, many of them hidden or waiting off screen. The steps find these
 * sprites through tibia_, overlays_ and the three inserts, and address the lists by index, so the
 * order of the coordinates and of the creation calls is part of the contract. Overlays that must
 * cover a tool are added to the scene instead of the view.
 */
#include "surgeries/levels_32_34/tibial_bone_transport_surgery.h"

namespace glovane {
namespace {

// Serves both the antiseptic and the wiping of blood, so a change moves both areas.
constexpr Rect kShin{323, 187, 360, 200};
const Points kMarkerDots = {{316, 184}, {344, 201}, {369, 214}, {390, 229}, {419, 244},
                            {450, 258}, {475, 268}, {503, 279}, {531, 290}, {558, 303},
                            {587, 312}, {619, 322}, {645, 333}, {669, 339}};
const Points kIncision = {{357, 210}, {430, 241}, {504, 273}, {569, 297}, {622, 314}, {674, 337}};
// Listed from right to left, against the direction of kIncision: the stitching starts where the
// cut ended.
const Points kStitches = {{654, 325}, {605, 305}, {547, 285}, {473, 260}, {393, 224}, {332, 195}};

constexpr Vec2 kBone{376, 322};
constexpr Vec2 kCuts{375, 322};
constexpr Vec2 kSlice{575, 343};
constexpr Vec2 kPins{572, 342};
const Points kScrewHoles = {{821, 367}, {784, 362}, {193, 289}, {156, 284}};
// Each entry belongs to the hole with the same index. The screws rise by 1000, so the first goes
// from (838, -675) to (838, 325), with the hole at (821, 367) near its upper left.
const Points kWaitingScrews = {{838, -675}, {800, -680}, {211, -752}, {175, -756}};
// The machine brings them in by 1000 to the right: the first ends at (698, 166), exactly where
// turnKnob() points its hint.
const Points kWaitingKnobs = {{-302, 166}, {-544, 495}};

constexpr Look kAboveCursor{.z = 51, .hidden = true};

// One sprite for each numbered picture, all at the same position. Pictures count from 1 and the
// list from 0, so element 2 shows picture 3.
std::vector<MSSprite*> addSeries(Node& parent, std::string_view pattern, int count, Vec2 position,
                                 const Look& look) {
    std::vector<MSSprite*> sprites;
    for (const std::string& picture : numbered(pattern, 1, count)) {
        sprites.push_back(&addSprite(parent, picture, position, look));
    }
    return sprites;
}

// The reverse of addSeries(): one picture repeated, with the list in the order of the positions.
std::vector<MSSprite*> addAtEach(Node& parent, std::string_view picture, const Points& positions,
                                 const Look& look = {}) {
    std::vector<MSSprite*> sprites;
    for (const Vec2 position : positions) sprites.push_back(&addSprite(parent, picture, position, look));
    return sprites;
}

}  // namespace

void TibialBoneTransportSurgery::createFirstView() {
    Layer& view = addView();
    const std::vector<Node*> patient{&addSprite(view, "TBTS_F_BG.png"), &addSprite(view, "TBTS_F_Leg.png"),
                                     &addSprite(view, "TBTS_F_Cloth.png")};
    // Constructed here and not with the scene, because it needs the view and the patient's
    // sprites, which exist only now.
    skin_.emplace(*this, view, patient,
                  SkinIncision::Values{
                      .antiseptic = {{"TBTS_F_Sprit.png", {510, 261}}, kShin, {440, 345}},
                      .marking = {.guideLine = {"TBTS_F_Line.png", {510, 261}},
                                  .ink = {"TBTS_F_Marker.png", {510, 261}},
                                  .dots = kMarkerDots,
                                  .hintFrom = {305, 197},
                                  .hintTo = {692, 399},
                                  .sparkle = {512, 287}},
                      .cut = {.wound = {"TBTS_F_Cut_%d.png", {503, 262}},
                              .marks = kIncision,
                              .arrow = {-50, 30},
                              .sparkle = {512, 287},
                              .keepsBar = true},
                      .wipe = {{"TBTS_F_Cut_Blood.png", {503, 262}}, kShin, {454, 360}},
                      .stitching = {.pictures = "TBTS_F_Stich_%d.png", .marks = kStitches},
                      .panel = {.position = {1065, 81}, .z = 5, .firstSlot = {74, 560}},
                      .openingSlots = {0, 1, 2, 3},
                  });
    // Once the leg is closed again, the X-ray on the drape shows the gap bridged.
    mendedXray_ = &addSprite(view, "TBTS_F_XrayMended.png", {806, 112}, kHidden);
}

void TibialBoneTransportSurgery::createSecondView() {
    Layer& view = addView();
    // The constructor passes this pointer to open(), so it has to be set by the time this method
    // returns.
    tibia_.view = &view;
    addSprite(view, "TBTS_S_Bg.png");
    addSprite(view, "TBTS_S_LegPart.png");
    tibia_.bone = &addSprite(view, "TBTS_S_MainBone.png", kBone);
    tibia_.segment = &addSprite(view, "TBTS_S_MainCut.png", kBone);
    tibia_.canal = &addSprite(view, "TBTS_S_Roadhole.png", kBone, kHidden);
    // The mounted pieces come before the wall in this method, since the wall has to lie over them
    // when they are driven in. Keep that order when adding sprites.
    wire_.mounted = &addSprite(view, "TBTS_S_Wire.png", {1219, 432}, kHidden);
    reamer_.mounted = &addSprite(view, "TBTS_S_Road1.png", {1380, 446}, kHidden);
    nail_.mounted = &addSprite(view, "TBTS_S_Road2.png", {1178, 412}, kHidden);
    tibia_.cutMarks = addSeries(view, "TBTS_S_1CutMark%d.png", 2, kCuts, kHidden);
    // Created after the cut marks and before the slice mark, so that the slice is drawn on the
    // wall and not under it.
    tibia_.wall = &addSprite(view, "TBTS_S_BoneUp1.png", kBone, kHidden);
    tibia_.sliceMark = &addSprite(view, "TBTS_S_1CutUp3.png", kSlice, kHidden);
    addSprite(view, "TBTS_S_Muscles.png", {443, 300});

    tibia_.screwHoles = addAtEach(view, "TBTS_S_ScrewHole.png", kScrewHoles, kHidden);
    tibia_.pinHoles = addSeries(view, "TBTS_S_2Hole%d.png", 2, kPins, kHidden);
    tibia_.screws = addAtEach(view, "TBTS_S_Screw1.png", kWaitingScrews);
    tibia_.machine = &addSprite(view, "TBTS_WireAnim1.png", {-586, 334});
    tibia_.knobs = addAtEach(view, "TBTS_S_MCScrew1.png", kWaitingKnobs);
    // Each loose piece uses the same picture as its mounted twin, so the swap in mount() looks
    // like one object. The z of 5 keeps it above the bone while it is dragged.
    wire_.loose = &addSprite(view, "TBTS_S_Wire.png", {502, -402}, {.z = 5});
    reamer_.loose = &addSprite(view, "TBTS_S_Road1.png", {546, -393}, {.z = 5});
    nail_.loose = &addSprite(view, "TBTS_S_Road2.png", {525, -400}, {.z = 5});
    // The order of the pictures fixes the slot numbers: 0 is taken by saw(), 1 by drill() and 2 by
    // the screwdriver in driveScrews().
    tibia_.panel =
        &addPanel(view, {.position = {1065, -39}, .z = 5, .firstSlot = {74, 560}},
                  {"ELB_S_PanelTool2_%s.png", "ES_S_panelTool5%s.png", "SCS_PanelScrewDriver_%s.png"});

    overlays_.segment = &addSprite(*this, "TBTS_S_MainCut.png", kBone, kAboveCursor);
    overlays_.cuts = addSeries(*this, "TBTS_S_1CutUp%d.png", 3, kCuts, kAboveCursor);
    // The series puts all three overlays at the place of the segment cuts; the third belongs to
    // the slice, so it is moved to where sliceMark lies.
    overlays_.cuts[2]->setPosition(kSlice);
    overlays_.screwHoles = addSeries(*this, "TBTS_S_DrillUp%d.png", 4, {377, 324}, kAboveCursor);
    overlays_.pinHoles = addSeries(*this, "TBTS_S_2Drillpart%d.png", 2, kPins, kAboveCursor);
}

}  // namespace glovane
