/** Only in the probed build of the library; see probe.cpp. */
class Probe {
    static native String sentValues();
    /** What the game itself keeps from screen to screen. */
    static native String gameValues();
    /** Makes every call that the game has to the app, and returns the answers. */
    static native String callEverything();
    /** Gives this thread an offscreen OpenGL ES context of 568 x 320 pixels, or takes it away. */
    static native void setContext(boolean isCurrent);
    static native int colourAt(int x, int y);
}
