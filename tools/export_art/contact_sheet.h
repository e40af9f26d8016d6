#pragma once

#include "export_art/image.h"
#include "export_art/sheet.h"

namespace glovane::art {

/// Every picture of the sheet side by side on a chequer, each with its frame, name and size.
Image drawContactSheet(const Sheet& sheet, unsigned jobs);

}  // namespace glovane::art
