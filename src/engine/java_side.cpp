/*
 * Passes a call on to Java, or gives an empty result.
 */
#include "engine/java_side.h"

#include "engine/engine.h"

namespace glovane {

JavaResult callJava(const JavaCall& call) {
    JavaSide* java = engine().java();
    return java ? java->call(call) : JavaResult{};
}

}  // namespace glovane
