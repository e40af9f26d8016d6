#pragma once

#include <string>
#include <variant>
#include <vector>

namespace glovane {

/// The activity class of the engine's own Java half.
inline constexpr const char* kEngineActivity = "org/glovane/lib/OrvActivity";
/// The view class of the engine's own Java half.
inline constexpr const char* kEngineView = "org/glovane/lib/OrvSurfaceView";

using JavaArgument = std::variant<int, std::string>;
/// Holds nothing for a void method, and for a class or method that is missing.
using JavaResult = std::variant<std::monostate, bool, float>;

/// A call of a static Java method that returns void, boolean or float.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature = "()V";
    std::vector<JavaArgument> arguments;
};

/// The phone app's Java side, as the game sees it. A platform implements it.
class JavaSide {
public:
    virtual ~JavaSide() = default;

    /// Returns when the Java method has. A missing class or method is no error.
    virtual JavaResult call(const JavaCall& call) = 0;
};

/// Calls the running engine's Java side; without one, every method is missing.
JavaResult callJava(const JavaCall& call);

}  // namespace glovane
