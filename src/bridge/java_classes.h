#pragma once

/// The app's own Java classes.
namespace glovane {

inline constexpr const char* kAppActivity = "org/glovane/vekt/AppActivity";
inline constexpr const char* kMediaManager = "org/glovane/vekt/MediaManager";
inline constexpr const char* kBridgeClass = "com/quillmere/glovane/jni/AndroidJNI";

}  // namespace glovane
