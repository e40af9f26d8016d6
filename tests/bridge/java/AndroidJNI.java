package com.quillmere.glovane.jni;

import standin.Calls;

public class AndroidJNI {
    public static native void isshowFullAdAtLevelScreenFromService(boolean flag);
    public static native void isMoreAppShowFromService(boolean flag);
    public static native void getMorePath(String path);
    public static native void PauseView();
    public static native void ResumeView();
    public static native void getMountFilePath(String folder);
    public static native boolean isSoundFIleExist(String path);
    public static native void InternetTrueCallback();
    public static native void InternetFalseCallback();
    public static native void FullAdClosedCallback(boolean flag);
    public static native void FullAdOpenedCallback();
    public static native void getMoreAppImgPath(String[] paths, String[] addresses);
    public static native void getMoreAppBtnImgPath(String[] paths, String[] addresses);
    public static native void getMoreAppExtras(int[] extras);
    public static native void SignInSuccessfully();
    public static native void SignOutSuccessfully();
    public static native void ScaleMyView(String number);
    public static native void getDownloadPercentage();

    static void taskbarRemoveCallback() { Calls.note(); }
    static void rateThisApp() { Calls.note(); }
    static void SaveImageAndroidJNI(String file) { Calls.note(file); }
}
