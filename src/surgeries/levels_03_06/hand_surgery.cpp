/*
 * Supplies the pictures, positions and sizes that turn the general fracture operation into the one
 * on the hand; the base class does all the work. The point lists feed skin(), whose result becomes
 * part of handPlan(), and the constructor passes that on. Since the lists are built at start-up, a
 * HandSurgery must not be created by another file's global initialiser.
 */
#include "surgeries/levels_03_06/hand_surgery.h"

namespace glovane {
namespace {

constexpr Vec2 kStain{402, 369};
const Points kAntisepticPoints = {{481, 416}, {467, 375}, {417, 395}, {396, 355}, {347, 375}, {337, 335}};
// Listed from right to left, like the growth of the ink and the direction of the marking;
// kIncision runs from left to right, as the scalpel does.
const Points kMarkerDots = {{475, 405}, {439, 393}, {401, 379}, {364, 363}, {333, 347}, {306, 333}};
const Points kIncision = {{300, 327}, {331, 348}, {369, 363}, {405, 377}, {434, 388}, {460, 395}, {481, 407}};
// Stitch, entry and exit belong together by index. The first stitch at {459, 395} has its entry 43
// to the right and 85 below, and its exit 56 to the left and 79 above.
const Points kStitches = {{459, 395}, {437, 386}, {411, 376}, {377, 365}, {340, 349}, {311, 333}};
const Points kNeedleEntries = {{502, 310}, {479, 306}, {451, 289}, {419, 278}, {380, 262}, {352, 245}};
const Points kNeedleExits = {{403, 474}, {381, 467}, {354, 456}, {320, 444}, {281, 427}, {254, 412}};

SkinView::Values skin() {
    return {
        .patient = {{"HF_F_BG.png"}, {"HF_F_Hand.png", {568, 374}}},
        .drySkin = Placed{"HF_F_HandUP.png", {568, 374}},
        .drape = "HF_F_ClothUP.png",
        .stain = {"HF_SpiritIMG.png", kStain},
        .checkpoints = boxesAround(kAntisepticPoints, pad(0.15f)),
        .cottonGuide = pulseHint(kStain),
        .incision =
            {
                .marking = {.guideLine = {"HF_MArkerLine.png", {392, 369}},
                            .ink = {"HF_MArker.png", {388, 368}},
                            .growth = kRightToLeft,
                            .dots = boxesAround(kMarkerDots, pad(0.2f)),
                            .direction = kLeft + kDown},
                .wound = woundNamed("HF_", {388, 365}),
                .cut = {.scalpel = {.rotation = 341, .scale = 0.5f},
                        .tip = tipBox({-45, -90}, pad(0.12f)),
                        .marks = boxesAround(kIncision, pad(0.115f)),
                        .direction = kRight + kUp},
                .stitching = {.needle = {.rotation = 329},
                              .tip = tipBox({-36, 75}, pad(0.2f)),
                              .marks = boxesAround(kStitches, pad(0.115f)),
                              .swing = {kNeedleEntries, kNeedleExits}},
            },
    };
}

// The order of the pieces picks their numbered pictures, so moving an entry gives its positions to
// another picture. Screws and holes pair up by index: the first goes from {618, 464} down to {620,
// 449}. The driver's offsets mirror its tip: {19, -73} plus {-19, 86} leaves the tip 13 straight
// above a standing screw, and the offset for a hole leaves it 3 above.
FracturePlan handPlan() {
    return {
        .prefix = "HF_",
        .limb = "Hand",
        .skin = skin(),
        .pieces = {{.fragment = {502, 451}, .fragmentAngle = 0, .traySpot = {961, 65}, .gap = {515, 427}},
                   {.fragment = {373, 397}, .fragmentAngle = 355, .traySpot = {750, 141}, .gap = {363, 380}},
                   {.fragment = {537, 397}, .fragmentAngle = 0, .traySpot = {917, 142}, .gap = {506, 389}},
                   {.fragment = {418, 354}, .fragmentAngle = 325, .traySpot = {776, 54}, .gap = {402, 360}}},
        .plating = {.tray = {859, 73}, .plateOnTray = {862, 91}, .plateOnBone = {446, 365}},
        .screwing =
            {.screws = {{618, 464}, {546, 440}, {472, 415}, {399, 391}, {327, 366}, {263, 380}, {280, 308}},
             .holes = {{620, 449}, {551, 425}, {478, 400}, {406, 374}, {332, 350}, {269, 363}, {284, 289}},
             .driverScale = 0.7f,
             .tip = {19, -73},
             .driverOverScrew = {-19, 86},
             .driverOverHole = {-19, 76},
             .arrow = {0, 40}},
    };
}

}  // namespace

HandSurgery::HandSurgery(const LevelTraits& traits) : FractureSurgery(traits, handPlan()) {}

}  // namespace glovane
