package org.glovane.lib;

/** The engine's entry points; docs/embedding.md describes them. */
public class OrvEngine {
    public static native void nativeSetVerbose(boolean verbose);
    public static native boolean nativeStart(String assetFolder, String dataFolder, int width, int height);
    public static native void nativeStop();
    public static native void nativeResize(int width, int height);
    public static native boolean nativeFrame(float seconds);
    public static native void nativeTouchBegan(int finger, float x, float y);
    public static native void nativeTouchMoved(int finger, float x, float y);
    public static native void nativeTouchEnded(int finger, float x, float y);
    public static native void nativeTouchCancelled();
    public static native void nativeBackKey();
    public static native void nativeBackground();
    public static native void nativeForeground();
}
