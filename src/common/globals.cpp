#include "common/globals.h"

namespace glovane {

Globals globals;

}  // namespace glovane
