package org.glovane.vekt;

import standin.Calls;

public class AppActivity {
    public static native void downloadFIleSuccess(String file);

    static void getInstance() { Calls.note(); }
    static void hideMore() { Calls.note(); }
    static void showMore() { Calls.note(); }
    static void mainScreenTrue() { Calls.note(); }
    static void mainScreenFalse() { Calls.note(); }
    static void adshow() { Calls.note(); }
    static void adhide() { Calls.note(); }
    static void MoreAppBTNOnClickListenerF() { Calls.note(); }
    static void hideVersion() { Calls.note(); }
    static void showVersion() { Calls.note(); }
    static void signin() { Calls.note(); }
    static void signout() { Calls.note(); }
    static void submitScore(String board, int score) { Calls.note(board, score); }
    static void showLeaderboard(String board) { Calls.note(board); }
    static void downloadFilesFromURL(String address, int kind) { Calls.note(address, kind); }
    static void sendFirebaseEventStart(String name, int value) { Calls.note(name, value); }
    static void sendFirebaseEventEnd(String name, int value) { Calls.note(name, value); }
    static boolean isInternetConnected() { return true; }
    static boolean CheckInstalledAppVersion() { return true; }
}
