#pragma once

#include "engine/text_layout.h"

namespace glovane {

/// Paints laid-out text with its shadow and outline into one picture of `density` pixels a design unit.
SpriteFrame paintText(const TextLayout& layout, const TextStyle& style, Font& font, float density,
                      Renderer& renderer);

}  // namespace glovane
