package org.glovane.vekt;

import standin.Calls;

/** Most methods are missing, one throws and one has the wrong type. The app's other classes are missing too. */
public class AppActivity {
    public static native void downloadFIleSuccess(String file);

    static void getInstance() { Calls.note(); }
    static boolean isInternetConnected() { throw new IllegalStateException("no network service"); }
    static int CheckInstalledAppVersion() { return 1; }
}
