import static com.quillmere.glovane.jni.AndroidJNI.*;
import static org.glovane.lib.OrvEngine.*;
import static org.glovane.vekt.AppActivity.downloadFIleSuccess;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.locks.LockSupport;
import standin.Calls;

/** Usage: BridgeTest SCENARIO LIBRARY ASSETS. The main thread is the engine's. */
public class BridgeTest {
    static String assets;
    static Path scratch;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        assets = arguments[2];
        scratch = Files.createTempDirectory("glovane-");
        try {
            BridgeTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            nativeStop();
            Files.walk(scratch).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    static void anAppPlaysTheMenu() {
        expect(false, nativeStart(scratch.toString(), null, 568, 320));
        expect(false, nativeFrame(1));
        nativeBackKey();
        Calls.take();

        // What is sent before the start waits for it.
        fromAnotherThread(() -> {
            isshowFullAdAtLevelScreenFromService(true);
            ScaleMyView("4");
        });
        start();
        play(0.5);
        expect("hideMore taskbarRemoveCallback", Calls.take());
        play(3);
        Calls.take();
        fromAnotherThread(() -> ScaleMyView("4"));
        nativeBackKey();
        expect("getInstance", Calls.take());

        nativeResize(2272, 640);
        tap(2002, 606);
        play(1);
        expect("openUrl[privacy.html]", Calls.take());

        tap(1388, 415);
        fromAnotherThread(() -> PauseView());
        play(1);
        nativeBackground();
        play(1);
        expect("", Calls.take());
        nativeForeground();
        fromAnotherThread(() -> PauseView());
        play(1);
        expect("", Calls.take());
        fromAnotherThread(() -> ResumeView());
        play(1);
        expect(true, Calls.take().startsWith("showInterstitialAd"));
    }

    static void nativesAreSafeFromAnotherThread() {
        String[] many = new String[100];
        Arrays.fill(many, "picture.png");
        CompletableFuture<Void> enough = new CompletableFuture<>();
        CompletableFuture<Void> sender = CompletableFuture.runAsync(() -> {
            for (int i = 0; i < 20 || !enough.isDone(); ++i) {
                String text = i % 2 == 0 ? null : "9".repeat(i % 50);
                String[] texts = i % 3 == 0 ? null : i % 3 == 1 ? many : new String[] {text};
                isshowFullAdAtLevelScreenFromService(i % 2 == 0);
                isMoreAppShowFromService(true);
                getMorePath(text);
                PauseView();
                ResumeView();
                getMountFilePath(text);
                isSoundFIleExist(text);
                InternetTrueCallback();
                InternetFalseCallback();
                FullAdClosedCallback(true);
                FullAdOpenedCallback();
                getMoreAppImgPath(texts, texts);
                getMoreAppBtnImgPath(texts, texts);
                getMoreAppExtras(i % 5 == 0 ? null : new int[i % 5 - 1]);
                SignInSuccessfully();
                SignOutSuccessfully();
                ScaleMyView(text);
                getDownloadPercentage();
                downloadFIleSuccess(text);
                sleepBriefly();
            }
        });
        // The game also comes and goes under the sender's feet.
        for (int run = 0; run < 2; ++run) {
            start();
            for (int frame = 0; frame < 200; ++frame) {
                nativeFrame(1f / 60);
                sleepBriefly();
            }
        }
        enough.complete(null);
        sender.join();
        play(3);
        Calls.take();
        nativeBackKey();
        expect("getInstance", Calls.take());
    }

    static void filesAndKeysFromOutside() throws Exception {
        for (String folder : List.of("first", "second"))
            Files.createFile(Files.createDirectory(scratch.resolve(folder)).resolve(folder + ".mp3"));
        getMountFilePath(scratch.resolve("first").toString());
        expect(true, isSoundFIleExist("first.mp3"));
        start();
        expect(true, isSoundFIleExist("first.mp3"));
        fromAnotherThread(() -> {
            getMountFilePath(scratch.resolve("second").toString());
            expect(false, isSoundFIleExist("first.mp3"));
            expect(true, isSoundFIleExist("second.mp3"));
            expect(true, isSoundFIleExist("particle.mp3"));
            expect(false, isSoundFIleExist("particle.mp3\0.txt"));
            expect(false, isSoundFIleExist(null));
            downloadFIleSuccess("pack.zip");
            downloadFIleSuccess("x=true\nisLevelUnlocked_9");
        });
        // No frame follows: going to the background is enough to save, and a new start reads it all back.
        List<String> keys = List.of("isObbLoaded=true", "pack.zip=true", "isFileDownloadSuccess=true");
        Path store = scratch.resolve("store.txt");
        nativeBackground();
        expect(true, Files.readAllLines(store).containsAll(keys));
        start();
        nativeBackground();
        expect(true, Files.readAllLines(store).containsAll(keys));
        expect(false, Files.readAllLines(store).contains("isLevelUnlocked_9=true"));
    }

    static void nothingIsTakenFromTheWorkingFolder() {
        expect(false, isSoundFIleExist("particle.mp3"));
        expect(true, isSoundFIleExist(Path.of("particle.mp3").toAbsolutePath().toString()));
        expect(false, nativeStart(null, scratch.toString(), 568, 320));
        expect(false, nativeStart("", scratch.toString(), 568, 320));
        expect(false, nativeFrame(0.1f));
        start();
        expect(true, isSoundFIleExist("particle.mp3"));
    }

    static void valuesReachTheGame() {
        start();
        expect("ad=true more=true path=é🩺.png closed=true signedIn=true scale=5,true images=[a,][b] "
                        + "buttons=[c][d,e] extras=[7,8] rates=7,8,3",
                valuesAfter(() -> {
                    isshowFullAdAtLevelScreenFromService(true);
                    isMoreAppShowFromService(true);
                    getMorePath("é🩺.png");
                    FullAdClosedCallback(true);
                    SignInSuccessfully();
                    ScaleMyView("4");
                    getMoreAppImgPath(new String[] {"a", null}, new String[] {"b"});
                    getMoreAppBtnImgPath(new String[] {"c"}, new String[] {"d", "e"});
                    getMoreAppExtras(new int[] {7, 8});
                }));
        expect("ad=true more=false path= closed=true signedIn=false scale=1,true images=[][] buttons=[][] "
                        + "extras=[1,2,4,9] rates=1,2,4",
                valuesAfter(() -> {
                    isMoreAppShowFromService(false);
                    getMorePath(null);
                    SignOutSuccessfully();
                    ScaleMyView("wide");
                    getMoreAppImgPath(new String[0], new String[0]);
                    getMoreAppBtnImgPath(null, null);
                    getMoreAppExtras(new int[] {1, 2, 4, 9});
                }));
        for (String huge : List.of("2147483647", "9".repeat(40)))
            expect(true, valuesAfter(() -> ScaleMyView(huge)).contains("scale=2147483648,"));
    }

    static void aNewStartIsAFreshGame() {
        String fresh = "level=0 story=true end=false music=1 effects=1 fromMain=true firstTime=false played=0";
        start();
        expect(fresh, Probe.gameValues());
        fromAnotherThread(() -> {
            isMoreAppShowFromService(true);
            getMorePath("more.png");
            SignInSuccessfully();
        });
        // Both sounds off, a second on the menu, then the level list: past the guide's knee to the heart.
        play(1.5);
        tap(537, 172);
        play(0.6);
        tap(537, 227);
        play(1.5);
        tap(347, 207);
        play(3);
        tap(74, 76);
        play(1);
        tap(264, 221);
        play(3);
        tap(216, 76);
        play(1);
        expect("level=1 story=true end=false music=0 effects=0 fromMain=false firstTime=true played=0",
                Probe.gameValues());
        String sent = Probe.sentValues();
        Calls.take();

        // What the app has told the game stays, even what the last game had no frame left to take up, and the game
        // begins again: its first menu shows no promotion.
        fromAnotherThread(() -> FullAdClosedCallback(true));
        start();
        expect(fresh, Probe.gameValues());
        expect(sent.replace("closed=false", "closed=true"), Probe.sentValues());
        play(3);
        expect("hideMore mainScreenFalse hideMore", Calls.take());
    }

    static void callsReachTheApp() {
        start();
        Calls.take();
        expect("2.25 true true", Probe.callEverything());
        expect("getInstance hideMore showInterstitialAd adshow adhide hideRectAd MoreAppBTNOnClickListenerF "
                        + "showMore showRectAd hideVersion showVersion SaveImageAndroidJNI[Image_Save.png] "
                        + "rateThisApp signin signout mainScreenTrue multitouchon mainScreenFalse multitouchoff "
                        + "submitScore[best 🩺, 12] showLeaderboard[not \ufffd text] "
                        + "downloadFilesFromURL[address, 3] sendFirebaseEventStart[knee, 4] "
                        + "sendFirebaseEventEnd[knee, 5]",
                Calls.take());
    }

    static void drawsIntoTheAppsContext() {
        Probe.setContext(true);
        start();
        play(1.5);
        // The menu reaches into every corner, and is no flat colour.
        Set<Integer> colours = new HashSet<>();
        for (int x : new int[] {1, 200, 350, 566}) {
            for (int y : new int[] {1, 110, 220, 318}) colours.add(Probe.colourAt(x, y));
        }
        expect(false, colours.contains(0));
        expect(true, colours.size() > 4);
        nativeStop();
        Probe.setContext(false);
    }

    static void survivesABareApp() {
        start();
        expect("0.5 false false", Probe.callEverything());
        play(3);
        Calls.take();
        nativeBackKey();
        expect("getInstance", Calls.take());
    }

    static void start() {
        expect(true, nativeStart(assets, scratch.toString(), 568, 320));
    }

    static void play(double seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) expect(true, nativeFrame(0.1f));
    }

    static void tap(float x, float y) {
        nativeTouchBegan(0, x, y);
        nativeTouchMoved(0, x + 1, y);
        nativeTouchEnded(0, x + 1, y);
        nativeTouchCancelled();
    }

    static void fromAnotherThread(Runnable calls) {
        CompletableFuture.runAsync(calls).join();
    }

    static String valuesAfter(Runnable calls) {
        String before = Probe.sentValues();
        fromAnotherThread(calls);
        expect(before, Probe.sentValues()); // Only the engine's thread may write them.
        play(0.1);
        return Probe.sentValues();
    }

    static void sleepBriefly() {
        LockSupport.parkNanos(1_000_000);
    }

    static void expect(Object wanted, Object found) {
        if (!wanted.equals(found)) throw new AssertionError("expected <" + wanted + "> but found <" + found + ">");
    }
}
