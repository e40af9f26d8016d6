/*
 * Creates the label with the look's font, size, box, colour and spacing, then centres it and adds
 * boldness and outline where asked.
 */
#include "screens/lettering.h"

#include "common/helpers.h"

namespace glovane {

Label& addLettering(Node& parent, std::string_view text, Vec2 position, const Lettering& look) {
    Label& label =
        createLabelTTF(parent, text, look.font, look.size, look.box, position, look.colour, look.lineSpacing);
    label.centreText();
    if (look.bold) label.setBold();
    if (look.outline) label.setOutline(look.outline->colour, look.outline->width);
    return label;
}

}  // namespace glovane
