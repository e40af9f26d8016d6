/*
 * Defines globals; startNewGame slices out the Java part and lays it over fresh defaults.
 */
#include "common/globals.h"

namespace glovane {

Globals globals;

void startNewGame() {
    const JavaSideValues sent = globals;
    globals = {};
    static_cast<JavaSideValues&>(globals) = sent;
}

}  // namespace glovane
