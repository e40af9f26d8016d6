#pragma once

#include <jni.h>

#include "engine/java_side.h"

namespace glovane {

/// Calls the Java side through JNI, on the calling thread. A method that throws counts as missing.
class JniJavaSide : public JavaSide {
public:
    explicit JniJavaSide(JNIEnv& env) { env.GetJavaVM(&machine_); }

    JavaResult call(const JavaCall& call) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace glovane
