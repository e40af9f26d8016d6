#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Java's values to and from the game's. Text is standard UTF-8, and null reads as empty.
namespace glovane {

std::string toText(JNIEnv& env, jstring string);
std::vector<std::string> toTexts(JNIEnv& env, jobjectArray strings);
std::vector<int> toInts(JNIEnv& env, jintArray array);

/// A local reference; null when Java is out of memory.
jstring toJavaString(JNIEnv& env, const std::string& text);

/// Deletes the local references that are made while it lives, and leaves no Java exception pending.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv& env_;
    bool isPushed_;
};

}  // namespace glovane
