package org.glovane.lib;

import standin.Calls;

public class OrvActivity {
    static void showInterstitialAd() { Calls.note(); }
    static void showRectAd() { Calls.note(); }
    static void hideRectAd() { Calls.note(); }
    static void openUrl(String url) { Calls.note(url.substring(url.lastIndexOf("/") + 1)); }
}
