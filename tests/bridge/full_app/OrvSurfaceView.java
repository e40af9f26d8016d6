package org.glovane.lib;

import standin.Calls;

public class OrvSurfaceView {
    static void multitouchon() { Calls.note(); }
    static void multitouchoff() { Calls.note(); }
}
