/*
 * Builds the sprites and bars of a view and works out the names of numbered pictures. Each builder
 * hands the new node to its parent and returns a reference for further set-up.
 */
#include "surgeries/kit/scenery.h"

#include "engine/actions.h"

namespace glovane {

MSSprite& addSprite(Node& parent, std::string_view picture, Vec2 position, const Look& look) {
    MSSprite& sprite = parent.addChild(MSSprite::create(picture), look.z);
    sprite.setPosition(position);
    sprite.setAnchor(look.anchor);
    sprite.setRotation(look.rotation);
    sprite.setScale(look.scale);
    sprite.setOpacity(look.opacity);
    sprite.setFlippedX(look.flipped);
    sprite.setVisible(!look.hidden);
    return sprite;
}

MSSprite& addSprite(Node& parent, const Placed& placed, const Look& look) {
    return addSprite(parent, placed.picture, placed.position, look);
}

BarTimer& addBar(Node& parent, std::string_view picture, Vec2 position, BarGrowth growth, int z) {
    BarTimer& bar = parent.addChild(std::make_unique<BarTimer>(getSpriteFrame(picture), growth), z);
    bar.setPosition(position);
    return bar;
}

std::string numbered(std::string_view pattern, int number) {
    std::string name(pattern);
    // The pattern must contain "%d": without it find gives npos and replace throws
    // std::out_of_range. Only the first "%d" is replaced.
    return name.replace(name.find("%d"), 2, std::to_string(number));
}

std::vector<std::string> numbered(std::string_view pattern, int first, int last) {
    const int step = last < first ? -1 : 1;
    std::vector<std::string> names;
    // Stopping one step past `last` keeps `last` in the list: 3 to 1 gives 3, 2, 1, and equal ends
    // give one name.
    for (int number = first; number != last + step; number += step)
        names.push_back(numbered(pattern, number));
    return names;
}

void PictureSeries::show(int index) const {
    if (!sprite) return;
    sprite->setTexture(numbered(pattern, first + index));
    sprite->show();
}

Action bobbing(float secondsEachWay, Vec2 from, Vec2 to) {
    // Nothing here places the node at `from`, so the first leg starts wherever it stands.
    return repeatForever(sequence({moveTo(secondsEachWay, to), moveTo(secondsEachWay, from)}));
}

}  // namespace glovane
