/*
 * Checks the geometry of nodes: bounding boxes in the parent's space, hit tests, and conversion
 * between world and node space. The tests change a node and read the result at once, with no frame
 * run in between. Boxes are compared within a small tolerance, as rotation leaves rounding errors.
 */
#include "engine/progress_timer.h"
#include "support/engine_test.h"

namespace glovane {
namespace {

using Nodes = EngineTest;

const SpriteFrame kPicture{.name = "picture", .size = {100, 40}};

void expectBox(const Node& node, const Rect& expected) {
    const Rect box = node.boundingBox();
    EXPECT_LT(distance({box.x, box.y}, {expected.x, expected.y}), 0.001f);
    EXPECT_LT(distance({box.width, box.height}, {expected.width, expected.height}), 0.001f);
}

TEST_F(Nodes, TheBoxFollowsAnchorScaleAndClockwiseRotationAtOnce) {
    Sprite sprite(kPicture);
    sprite.setPosition({200, 100});
    sprite.add<Sprite>(kPicture).setPosition({900, 900});
    sprite.hide();
    sprite.setOpacity(0);
    // The centre anchor puts the corner at 200 - 50 and 100 - 20. The far child, the hiding and
    // the opacity change nothing.
    expectBox(sprite, {150, 80, 100, 40});
    EXPECT_TRUE(sprite.boundingBox().contains({250, 120}));
    EXPECT_TRUE(sprite.boundingBox().intersects({250, 120, 5, 5}));

    sprite.setAnchor({0, 0});
    sprite.setScale(2, 1);
    sprite.setFlippedX(true);
    expectBox(sprite, {200, 100, 200, 40});
    sprite.setRotation(90);
    // Turned clockwise about its corner, the width of 200 points down, so the box reaches from y
    // -100 to 100.
    expectBox(sprite, {200, -100, 40, 200});
    sprite.setFrame({.size = {10, 10}});
    expectBox(sprite, {200, 80, 10, 20});
}

TEST_F(Nodes, AnEmptyOrScaleZeroNodeIsNeverHit) {
    Sprite empty;
    Sprite flat(kPicture);
    flat.setScale(0);
    for (const Sprite* sprite : {&empty, &flat}) {
        EXPECT_FALSE(sprite->boundingBox().contains(sprite->position()));
        EXPECT_FALSE(sprite->boundingBox().intersects({-9, -9, 18, 18}));
        EXPECT_FALSE(sprite->boundingBox().intersectsCircle({}, 9));
    }
    // A parent of scale 0 has no inverse to map points through, yet the child must not count as
    // hit.
    const Sprite& child = flat.add<Sprite>(kPicture);
    EXPECT_FALSE(child.boundingBox().contains(flat.toNodeSpace({})));
}

TEST_F(Nodes, LayersSitByTheirCornerAndScaleAboutTheirCentre) {
    Layer layer;
    layer.setPosition({10, 0});
    layer.setScale(0.5f);
    auto& parent = layer.add<Sprite>(kPicture);
    parent.setPosition({50, 20});
    const Node& child = parent.add<Node>();
    // The child lies at the layer's own corner. Scaling by half about the centre (568, 320) moves
    // it by (284, 160), and the position adds 10 to x.
    EXPECT_EQ(child.worldPosition(), (Vec2{294, 160}));
    EXPECT_EQ(layer.toNodeSpace({578, 320}), (Vec2{568, 320}));
}

TEST_F(Nodes, ABarClampsAndKeepsItsWholeBox) {
    BarTimer bar(kPicture, kLeftToRight);
    bar.setPercentage(150);
    EXPECT_EQ(bar.percentage(), 100);
    bar.setPercentage(-1);
    EXPECT_EQ(bar.percentage(), 0);
    expectBox(bar, {-50, -20, 100, 40});
}

}  // namespace
}  // namespace glovane
