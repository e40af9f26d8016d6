#pragma once

#include <string_view>

#include "engine/colour.h"
#include "engine/node.h"

namespace glovane {

/// The panel before and after an operation: a title, and a doctor who says something.
struct DoctorPanel {
    std::string_view title;
    Vec2 titlePosition;
    Colour titleColour = kWhite;
    std::string_view speech;
    Vec2 speechPosition;
};

/// Returns the panel, for the caller to put its buttons on.
Node& addDoctorPanel(Node& parent, const DoctorPanel& content);

}  // namespace glovane
