#pragma once

#include <string>
#include <vector>

#include "common/ms_sprite.h"

namespace glovane {

/// A tool's place on a panel. Its two pictures are named by one pattern: "%s" stands for "Off" or "On".
class Slot : public MSSprite {
public:
    explicit Slot(std::string pattern);

    /// Only the slot of the tool to use next answers a tap; its opacity tells which that is.
    bool isOffered() const { return opacity() == kOffered; }
    void setOffered(bool offered) { setOpacity(offered ? kOffered : kIdle); }

    std::string idlePicture() const { return picture("Off"); }
    void showIdle() { setTexture(idlePicture()); }
    void showActive() { setTexture(picture("On")); }

private:
    static constexpr int kOffered = 255;
    static constexpr int kIdle = 254;

    std::string picture(std::string_view state) const;

    std::string pattern_;
};

struct PanelLayout {
    Vec2 position;
    int z = 0;
    Vec2 firstSlot{74, 570};
    float spacing = 128;
};

/// The panel at the side of a view, with its slots from the top down.
class ToolPanel : public MSSprite {
public:
    ToolPanel(const PanelLayout& layout, const std::vector<std::string>& slotPatterns);

    Slot* slot(int index) const { return slots_.at(index); }
    /// Closes the panel up: these slots take the top places, in this order, and the others are parked.
    void showOnly(const std::vector<int>& indices);

private:
    Vec2 placeOfRow(std::size_t row) const;

    PanelLayout layout_;
    std::vector<Slot*> slots_;
};

ToolPanel& addPanel(Node& view, const PanelLayout& layout, const std::vector<std::string>& slotPatterns);

}  // namespace glovane
