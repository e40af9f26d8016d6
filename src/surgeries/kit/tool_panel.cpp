/*
 * Builds a side panel of tool slots and decides where each slot sits. The panel adds one child
 * slot per pattern, and a slot keeps its index from that list even when showOnly gives it another
 * row. Rows go down from the first place by a fixed spacing.
 */
#include "surgeries/kit/tool_panel.h"

#include "surgeries/kit/scenery.h"

namespace glovane {

Slot::Slot(std::string pattern) : pattern_(std::move(pattern)) {
    showIdle();
    setOffered(false);
}

std::string Slot::picture(std::string_view state) const {
    std::string name = pattern_;
    const auto mark = name.find("%s");
    return mark == std::string::npos ? name : name.replace(mark, 2, state);
}

ToolPanel::ToolPanel(const PanelLayout& layout, const std::vector<std::string>& slotPatterns)
    : MSSprite("KS_ToolPanel.png"), layout_(layout) {
    setPosition(layout.position);
    for (const std::string& pattern : slotPatterns) {
        Slot& slot = add<Slot>(pattern);
        slot.setPosition(placeOfRow(slots_.size()));
        slots_.push_back(&slot);
    }
}

void ToolPanel::showOnly(const std::vector<int>& indices) {
    // Parking every slot first lets `indices` simply leave some out; an index out of range throws
    // from at().
    for (Slot* slot : slots_) slot->setPosition(kParked);
    for (std::size_t row = 0; row < indices.size(); ++row) slot(indices[row])->setPosition(placeOfRow(row));
}

// With the default layout, row 2 sits at y 570 - 2 * 128 = 314.
Vec2 ToolPanel::placeOfRow(std::size_t row) const {
    return layout_.firstSlot - Vec2{0, layout_.spacing * static_cast<float>(row)};
}

ToolPanel& addPanel(Node& view, const PanelLayout& layout, const std::vector<std::string>& slotPatterns) {
    return view.addChild(std::make_unique<ToolPanel>(layout, slotPatterns), layout.z);
}

}  // namespace glovane
