#pragma once

#include "engine/actions.h"
#include "engine/node.h"

/// Steps of a sequence that take no time.
namespace glovane {

inline Action TagChange(int tag) {
    return instant([tag](Node& node) { node.setTag(tag); });
}

inline Action ZorderLocal(int z) {
    return instant([z](Node& node) { node.setZOrder(z); });
}

}  // namespace glovane
