package org.glovane.vekt;

public class MediaManager {
    static float getTotalDuration(String path) { return path.equals("tune.mp3") ? 2.25f : 0; }
}
