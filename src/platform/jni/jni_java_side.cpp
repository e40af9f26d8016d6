/*
 * Looks up a static Java method by class path, name and signature, converts the arguments and
 * calls it. A missing class or method, or a Java exception, ends in an empty result, the same as a
 * void method gives.
 */
#include "platform/jni/jni_java_side.h"

#include "platform/jni/jni_values.h"

namespace glovane {
namespace {

jvalue toJavaValue(JNIEnv& env, const JavaArgument& argument) {
    if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string>(argument))};
}

JavaResult invoke(JNIEnv& env, jclass type, jmethodID method, char resultType, const jvalue* arguments) {
    // The type is the last character of the signature, so "(I)Z" is called as a boolean method.
    if (resultType == 'Z') return env.CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    if (resultType == 'F') return env.CallStaticFloatMethodA(type, method, arguments);
    env.CallStaticVoidMethodA(type, method, arguments);
    return {};
}

}  // namespace

JavaResult JniJavaSide::call(const JavaCall& call) {
    void* threadEnv = nullptr;
    // Fails on a thread that is not attached to the Java machine, so the call is dropped there.
    if (machine_->GetEnv(&threadEnv, JNI_VERSION_1_6) != JNI_OK) return {};
    JNIEnv& env = *static_cast<JNIEnv*>(threadEnv);

    const LocalFrame frame(env);
    jclass type = env.FindClass(call.classPath.c_str());
    jmethodID method =
        type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    if (!method) return {};

    std::vector<jvalue> arguments;
    for (const JavaArgument& argument : call.arguments) {
        arguments.push_back(toJavaValue(env, argument));
        // A string that could not be made leaves an exception pending, and JNI forbids most calls
        // until it is cleared.
        if (env.ExceptionCheck()) return {};
    }
    const JavaResult result = invoke(env, type, method, call.signature.back(), arguments.data());
    return env.ExceptionCheck() ? JavaResult{} : result;
}

}  // namespace glovane
