package standin;

import java.util.ArrayList;
import java.util.List;

/** What the game has called, in order. */
public class Calls {
    private static final List<String> calls = new ArrayList<>();

    /** Notes the calling method with its arguments. */
    public static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(arguments.length == 0 ? method : method + List.of(arguments));
    }

    /** The calls since the last time. */
    public static String take() {
        String taken = String.join(" ", calls);
        calls.clear();
        return taken;
    }
}
