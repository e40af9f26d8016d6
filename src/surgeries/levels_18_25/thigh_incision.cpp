/*
 * Fills in the values of a skin incision along the thigh, for the levels that share this cut. The
 * pictures, dots, cuts and stitches are fixed here, while the caller supplies the two cotton areas
 * and the arrows.
 */
#include "surgeries/levels_18_25/thigh_incision.h"

namespace glovane {
namespace {

constexpr Vec2 kWound{552, 321};
constexpr Vec2 kSparkle{548, 322};

// Dots and cuts go from left to right, as the marking hint does; the stitches start at the right
// end and come back.
const Points kMarkerDots = {{343, 304}, {372, 312}, {401, 316}, {432, 318}, {462, 321},
                            {492, 324}, {521, 327}, {551, 328}, {580, 329}, {610, 331},
                            {639, 330}, {668, 329}, {700, 328}, {730, 326}};
const Points kCuts = {{383, 318}, {470, 325}, {555, 327}, {624, 325}, {678, 320}, {748, 325}};
const Points kStitches = {{718, 320}, {664, 318}, {601, 319}, {519, 321}, {432, 321}, {359, 313}};

}  // namespace

// The cotton arrow serves both the antiseptic and the wiping of blood, but each of these has an
// area of its own.
SkinIncision::Values thighIncision(Rect antisepticArea, Rect wipeArea, Vec2 cottonArrow, Vec2 scalpelArrow) {
    return {
        .antiseptic = {.patch = {"IFS_F_Sprit.png", {547, 320}},
                       .area = antisepticArea,
                       .arrow = cottonArrow},
        .marking = {.guideLine = {"IFS_F_Line.png", kWound},
                    .ink = {"IFS_F_Marker.png", kWound},
                    .dots = kMarkerDots,
                    .hintFrom = {300, 310},
                    .hintTo = {734, 315},
                    .sparkle = kSparkle},
        .cut = {.wound = {"IFS_F_Cut_%d.png", kWound},
                .marks = kCuts,
                .arrow = scalpelArrow,
                .sparkle = kSparkle},
        .wipe = {.patch = {"IFS_F_Cut_Blood.png", kWound}, .area = wipeArea, .arrow = cottonArrow},
        .stitching = {.pictures = "IFS_F_Stich_%d.png", .marks = kStitches},
    };
}

}  // namespace glovane
