/*
 * Supplies the data for the fracture operation on the leg, with five screws, and leaves the steps
 * themselves to the base class. As in the hand's plan, points go into skin(), skin() into
 * legPlan(), and that to the base constructor. Lists that describe the same thing from several
 * sides, such as screws and holes, are matched by index and must stay equally long.
 */
#include "surgeries/levels_03_06/leg_fracture_surgery.h"

namespace glovane {
namespace {

constexpr Vec2 kStain{505, 263};
const Points kAntisepticPoints = {{634, 355}, {626, 295}, {551, 316}, {538, 262},
                                  {471, 286}, {461, 226}, {411, 246}, {388, 197}};
// Runs from right to left, from x 707 to 311, as the ink grows. The incision below runs the other
// way, from 314 to 696, to suit its direction of kRight + kUp.
const Points kMarkerDots = {{707, 355}, {644, 333}, {588, 311}, {525, 287},
                            {471, 265}, {412, 240}, {364, 212}, {311, 181}};
const Points kIncision = {{314, 185}, {374, 221}, {451, 255}, {535, 285}, {598, 310}, {648, 329}, {696, 345}};
// The needle goes in to the lower right of a stitch and comes out to its upper left: for {655,
// 324} the entry is 42 right and 93 below, the exit 55 left and 85 above.
const Points kStitches = {{655, 324}, {606, 307}, {548, 286}, {477, 259}, {396, 228}, {333, 197}};
const Points kNeedleEntries = {{697, 231}, {648, 212}, {591, 192}, {517, 166}, {437, 135}, {374, 103}};
const Points kNeedleExits = {{600, 409}, {551, 395}, {494, 371}, {420, 345}, {341, 314}, {276, 282}};

// Unlike the hand's values, these limit the wiping to an area, from x 325 to 725 and from y 201 to
// 331, and set the stitching arrow to empty instead of leaving it at its default.
SkinView::Values skin() {
    return {
        .patient = {{"LF_F_BG.png"}, {"LF_F_Leg.png", kCentre}},
        .drySkin = Placed{"LF_F_LegUP.png", kCentre},
        .drape = "LF_F_ClothUP.png",
        .stain = {"LF_SpiritIMG.png", kStain},
        .checkpoints = boxesAround(kAntisepticPoints, pad(0.2f)),
        .cottonGuide = later(0.1f, arrowHint(kStain)),
        .incision =
            {
                .marking = {.guideLine = {"LF_MArkerLine.png", {505, 264}},
                            .ink = {"LF_MArker.png", {514, 268}},
                            .growth = kRightToLeft,
                            .dots = boxesAround(kMarkerDots, pad(0.4f)),
                            .direction = kLeft + kDown},
                .wound = woundNamed("LF_", {522, 268}),
                .cut = {.scalpel = {.rotation = 341, .scale = 0.7f},
                        .tip = tipBox({-69, -135}, pad(0.2f)),
                        .marks = boxesAround(kIncision, pad(0.18f)),
                        .direction = kRight + kUp},
                .wipe = {.area = Rect{325, 201, 400, 130}},
                .stitching = {.needle = {.rotation = 329},
                              .tip = tipBox({-36, 75}, pad(0.25f)),
                              .marks = boxesAround(kStitches, pad(0.18f)),
                              .swing = {kNeedleEntries, kNeedleExits},
                              .arrow = std::nullopt},
            },
    };
}

// All four fragments lie at an angle, which they lose while carried and get back if returned to
// the wound. With arrowOnLast, the arrow marks the last screw still standing: at first it stands
// at {206, 231}, which is {206, 181} plus {0, 50}, and it moves to the fourth screw once the fifth
// is driven. The tip {27, -100} plus {-27, 118} puts the screwdriver's point 18 straight above a
// standing screw.
FracturePlan legPlan() {
    return {
        .prefix = "LF_",
        .limb = "Leg",
        .skin = skin(),
        .pieces = {{.fragment = {478, 336}, .fragmentAngle = 323, .traySpot = {999, 66}, .gap = {521, 302}},
                   {.fragment = {357, 242}, .fragmentAngle = 335, .traySpot = {820, 143}, .gap = {382, 235}},
                   {.fragment = {570, 272}, .fragmentAngle = 323, .traySpot = {998, 163}, .gap = {570, 381}},
                   {.fragment = {357, 197}, .fragmentAngle = 317, .traySpot = {832, 62}, .gap = {359, 217}}},
        .plating = {.tray = {894, 88}, .plateOnTray = {891, 105}, .plateOnBone = {437, 251}},
        .screwing = {.screws = {{648, 369}, {540, 325}, {430, 278}, {310, 227}, {206, 181}},
                     .holes = {{651, 351}, {544, 306}, {435, 259}, {314, 207}, {212, 163}},
                     .driverScale = 1,
                     .tip = {27, -100},
                     .driverOverScrew = {-27, 118},
                     .driverOverHole = {-29, 106},
                     .arrow = {0, 50},
                     .arrowOnLast = true},
    };
}

}  // namespace

LegFractureSurgery::LegFractureSurgery(const LevelTraits& traits) : FractureSurgery(traits, legPlan()) {}

}  // namespace glovane
