#pragma once

namespace glovane {

class Store;

/// Resets what the store must not carry over from the last run, or from another day.
void writeLaunchKeys(Store& store, int dayOfMonth);

}  // namespace glovane
