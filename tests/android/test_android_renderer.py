#!/usr/bin/env python3
"""The Android app's Java classes (ports/android) compiled against stand-ins of
the Android classes they use (tests/android/stubs) and driven in a JVM against
the real native library (build/jni/libpicturebook.so): the renderer's
callbacks reach the right entries (tests/android/java/AndroidRendererDriver).

The stand-ins are ours, written to the documented signatures: compiling
against them checks the Java side's syntax and its own consistency, not that
it matches android.jar, which only a machine with the SDK has.

    python3 tests/android/test_android_renderer.py [BUILD_DIR]   (default: build)
"""
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
# What -Xcheck:jni prints when native code misuses JNI.
JNI_WARNINGS = ("WARNING in native method", "FATAL ERROR in native method", "WARNING: JNI", "JNI call made")


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
    library = build / "jni" / "libpicturebook.so"
    if not library.exists():
        print(f"no {library}: build the target book_jni first")
        return 1
    sources = sorted(str(p) for p in (ROOT / "ports/android/src/main/java").rglob("*.java"))
    sources += sorted(str(p) for p in (HERE / "java").rglob("*.java"))
    with tempfile.TemporaryDirectory() as scratch:
        classes = Path(scratch) / "classes"
        subprocess.run(["javac", "-Xlint:all", "-Werror", "-encoding", "UTF-8", "-d", str(classes),
                        "-sourcepath", str(HERE / "stubs"), *sources], check=True)
        run = subprocess.run(["java", "-Xcheck:jni", f"-Djava.library.path={library.parent}", "-cp", str(classes),
                              "com.zovozavizur.kite.test.AndroidRendererDriver", str(Path(scratch) / "settings.txt")],
                             cwd=ROOT, capture_output=True, text=True, timeout=120)
    output = run.stdout + run.stderr
    print(output, end="")
    if run.returncode != 0 or "passed" not in run.stdout:
        return 1
    misuse = [w for w in JNI_WARNINGS if w in output]
    if misuse:
        print(f"JNI misuse reported: {misuse}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
