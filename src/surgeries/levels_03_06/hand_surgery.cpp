#include "surgeries/levels_03_06/hand_surgery.h"

namespace glovane {
namespace {

constexpr Vec2 kStain{402, 369};

FracturePlan handPlan() {
    return {
        .level = 4,
        .prefix = "HF_",
        .limb = "Hand",
        .limbPosition = {568, 374},
        .antiseptic =
            {.stain = kStain,
             .checkpoints = {{481, 416}, {467, 375}, {417, 395}, {396, 355}, {347, 375}, {337, 335}},
             .checkpointSize = pad(0.15f),
             .guide = [](Hints& hints) { hints.arrows().ShowTapHintArrow(kStain, 0, 0.1f); }},
        .marking = {.guideLine = {392, 369},
                    .ink = {388, 368},
                    .dots = {{475, 405}, {439, 393}, {401, 379}, {364, 363}, {333, 347}, {306, 333}},
                    .dotSize = pad(0.2f)},
        .incision =
            {.wound = {388, 365},
             .markSize = pad(0.115f),
             .marks = {{300, 327}, {331, 348}, {369, 363}, {405, 377}, {434, 388}, {460, 395}, {481, 407}},
             .scalpelScale = 0.5f,
             .tip = {-45, -90},
             .tipSize = pad(0.12f)},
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
        .closing = {.stitches = {{459, 395}, {437, 386}, {411, 376}, {377, 365}, {340, 349}, {311, 333}},
                    .needleEntries = {{502, 310}, {479, 306}, {451, 289}, {419, 278}, {380, 262}, {352, 245}},
                    .needleExits = {{403, 474}, {381, 467}, {354, 456}, {320, 444}, {281, 427}, {254, 412}},
                    .needleTipSize = pad(0.2f),
                    .arrow = Vec2{0, 50}},
    };
}

}  // namespace

HandSurgery::HandSurgery() : FractureSurgery(handPlan()) {}

}  // namespace glovane
