/*
 * Builds the two views of the amputation and keeps their sprites in leg_ and stump_, where the
 * steps of the operation find them. The first view has the whole leg with its marks, clamps and
 * saw; the second has the stump with its stitches, clamps and drips. Both take their table and
 * cloth from one helper and their clamps from another. Much of what a later step needs is created
 * here hidden or high above the leg.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "surgeries/levels_18_25/leg_amputation_surgery.h"

namespace glovane {
namespace {

// The whole leg, the part cut off and the stump all stand at this point, so one picture can take
// the place of another without a jump.
constexpr Vec2 kLeg{527, 299};
constexpr Vec2 kLine{403, 303};
constexpr Vec2 kFirstSlot{74, 560};

struct Stitch {
    Vec2 position;
    float rotation;
};

constexpr Stitch kStitches[] = {
    {{393, 240}, 0}, {{455, 237}, 0}, {{524, 251}, -14}, {{573, 267}, -20}, {{608, 285}, -28}};

MSSprite& addTable(Node& view) {
    MSSprite& table = addSprite(view, "LAS_F_BG.png");
    addSprite(view, "LAS_F_Cloth.png", {0, 640}, {.z = 5, .anchor = {0, 1}});
    return table;
}

/// Each drip keeps a pace of its own.
Action dripping(Vec2 spot) {
    const float fall = 1 + engine().random().unit();
    const float rest = 1 + 2 * engine().random().unit();
    // The action only moves the drip and never shows it, so it can run from the start on a hidden
    // sprite. The two random times are drawn once, when the action is built, and stay the same in
    // every round.
    return repeatForever(
        sequence({place(spot), moveTo(fall, spot - Vec2{0, 15}), delay(0.1f), place(kParked), delay(rest)}));
}

}  // namespace

LegAmputationSurgery::Clamp LegAmputationSurgery::addClamp(Node& view, int number, Vec2 position, int z) {
    MSSprite& body = addSprite(view, numbered("LAS_F_Plucker%d.png", number), position, {.z = z});
    const Vec2 middle{body.contentSize().width / 2, body.contentSize().height / 2};
    // The number is written twice: clamp 2 has LAS_F_Plucker2.png for its body and
    // LAS_F_Plucker22.png for its tip. The tip is a child of the body, so it is placed in the
    // body's own coordinates.
    const std::string tip = fmt::format("LAS_F_Plucker{0}{0}.png", number);
    return {&body, &addSprite(body, tip, middle, {.z = -1, .hidden = true})};
}

void LegAmputationSurgery::createFirstView() {
    Layer& view = addView();
    leg_.table = &addTable(view);
    leg_.picture = &addSprite(view, "LAS_F_Leg_1.png", kLeg);
    leg_.cutOffPart = &addSprite(view, "LAS_F_Leg_6_Up.png", kLeg, {.z = 6, .hidden = true});
    leg_.guideLine = &addSprite(view, "LAS_F_Line.png", kLine, kHidden);
    leg_.ink = &addSprite(view, "LAS_F_Marker.png", kLine, kHidden);
    leg_.cutLine = &addSprite(view, "LAS_F_Cut.png", kLine, kHidden);
    leg_.flapClamp = addClamp(view, 1, {494, 999}, 6);
    leg_.leftClamp = addClamp(view, 2, {234, 1038}, 5);
    leg_.rightClamp = addClamp(view, 3, {394, 1172}, 5);
    leg_.saw = &addSprite(view, "LAS_F_CutterTool.png", {273, 366}, {.z = 5, .hidden = true});
    leg_.surface = &addEraseSurface(view, 4);
    leg_.panel = &addPanel(view, {.position = {1065, 96}, .z = 10, .firstSlot = kFirstSlot},
                           {"ES_S_panelTool2%s.png", "ES_S_panelTool3%s.png", "ELB_S_PanelTool2_%s.png",
                            "ES_S_panelTool3%s.png"});
    // Slot 3 repeats the picture of slot 1 and is held back at first.
    leg_.panel->showOnly({0, 1, 2});
}

void LegAmputationSurgery::createSecondView() {
    Layer& view = addView();
    stump_.view = &view;
    addTable(view);
    stump_.picture = &addSprite(view, "LAS_F_Leg_6.png", kLeg);
    for (const Stitch& stitch : kStitches) {
        stump_.stitches.push_back(&addSprite(view, "LAS_F_Stich.png", stitch.position,
                                             {.rotation = stitch.rotation, .hidden = true}));
    }
    stump_.clamps = {addClamp(view, 2, {188, 399}, 5), addClamp(view, 3, {344, 522}, 5)};
    for (const Clamp& clamp : stump_.clamps) clamp.tip->show();

    // The drips are added in the order of these spots, so an index means the same place in both
    // lists.
    stump_.washSpots = {{477, 444}, {405, 414}, {334, 363}, {351, 280}, {427, 246}, {436, 320},
                        {500, 371}, {527, 298}, {520, 223}, {436, 180}, {331, 194}, {275, 310}};
    for (const Vec2 spot : stump_.washSpots) {
        MSSprite& drip = addSprite(view, "LAS_S_WaterDrop1.png", spot, {.rotation = -10, .hidden = true});
        drip.run(dripping(spot));
        stump_.drips.push_back(&drip);
    }

    stump_.panel = &addPanel(view, {.position = {1065, -25}, .z = 5, .firstSlot = kFirstSlot},
                             {"LAS_S_PanelTool1%s.png", "JS_F_PanelTool_%s_3.png"});
    stump_.panel->slot(1)->setTexture("ES_S_panelTool6Off.png");
}

}  // namespace glovane
