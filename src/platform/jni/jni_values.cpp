/*
 * Copies Java strings and integer arrays into C++ values and builds Java strings, moving text as
 * byte arrays that java.lang.String encodes or decodes. LocalFrame brackets the work: toText() and
 * toTexts() open their own, while toJavaString() leaves its references, and an exception it meets,
 * to the caller's frame.
 */
#include "platform/jni/jni_values.h"

// JNI's own "UTF" functions speak a variant of UTF-8 that mangles emoji and may abort on a stray byte, so
// java.lang.String does the converting.
namespace glovane {
namespace {

/// Null if Java throws.
jbyteArray utf8Bytes(JNIEnv& env, jstring string) {
    // Each step runs only if the one before gave a value, so after a failure nothing but the
    // exception check follows.
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = getBytes ? env.NewStringUTF("UTF-8") : nullptr;
    jobject bytes = charset ? env.CallObjectMethod(string, getBytes, charset) : nullptr;
    return env.ExceptionCheck() ? nullptr : static_cast<jbyteArray>(bytes);
}

}  // namespace

std::string toText(JNIEnv& env, jstring string) {
    if (!string) return {};
    const LocalFrame frame(env);
    jbyteArray bytes = utf8Bytes(env, string);
    if (!bytes) return {};
    const jsize length = env.GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

std::vector<std::string> toTexts(JNIEnv& env, jobjectArray strings) {
    std::vector<std::string> texts;
    for (jsize i = 0, count = strings ? env.GetArrayLength(strings) : 0; i < count; ++i) {
        // A frame for each element frees its string at once; a long array could otherwise fill the
        // local reference table.
        const LocalFrame frame(env);
        texts.push_back(toText(env, static_cast<jstring>(env.GetObjectArrayElement(strings, i))));
    }
    return texts;
}

std::vector<int> toInts(JNIEnv& env, jintArray array) {
    const jsize count = array ? env.GetArrayLength(array) : 0;
    std::vector<int> numbers(static_cast<std::size_t>(count));
    if (count > 0) env.GetIntArrayRegion(array, 0, count, numbers.data());
    return numbers;
}

jstring toJavaString(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jclass type = env.FindClass("java/lang/String");
    jmethodID constructor = type ? env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring charset = constructor ? env.NewStringUTF("UTF-8") : nullptr;
    jbyteArray bytes = charset ? env.NewByteArray(length) : nullptr;
    if (!bytes) return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    return static_cast<jstring>(env.NewObject(type, constructor, bytes, charset));
}

LocalFrame::LocalFrame(JNIEnv& env) : env_(env), isPushed_(env.PushLocalFrame(16) == JNI_OK) {
    // A failed push leaves an OutOfMemoryError pending, which would bar the JNI calls that follow.
    env_.ExceptionClear();
}

LocalFrame::~LocalFrame() {
    env_.ExceptionClear();
    // Popping without a successful push would release a frame that belongs to a caller.
    if (isPushed_) env_.PopLocalFrame(nullptr);
}

}  // namespace glovane
