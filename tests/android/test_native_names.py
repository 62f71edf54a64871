#!/usr/bin/env python3
"""The Android app's Java side against the native library, by name and type.

No Android build runs on these machines, so a native method the activity or
the renderer declares without an export (UnsatisfiedLinkError at its first
call on a device), an export the Java side declares with other types, or a
host method the library looks up that the wrapper lacks or spells otherwise
(the call silently skipped) would show only on a device. This reads the Java
sources under ports/android and the library's JNI code (JniExports.cpp,
JniHost.cpp) and compares them.

    python3 tests/android/test_native_names.py
"""
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
JAVA = ROOT / "ports/android/src/main/java"


def source(name):
    """The library's file of that name, wherever the JNI code lives (app/jni or a port's folder)."""
    found = sorted(p for folder in ("app", "ports") for p in (ROOT / folder).rglob(name))
    if len(found) != 1:
        raise SystemExit(f"expected one {name} under app/ or ports/, found {found}")
    return found[0]


EXPORTS = source("JniExports.cpp")
HOST = source("JniHost.cpp")
HOST_HEADER = source("JniHost.h")

JNI_TYPE = {"void": "void", "boolean": "jboolean", "int": "jint", "float": "jfloat", "double": "jdouble",
            "long": "jlong", "String": "jstring"}
DESCRIPTOR = {"void": "V", "boolean": "Z", "int": "I", "float": "F", "double": "D", "long": "J",
              "String": "Ljava/lang/String;"}

JAVA_METHOD = re.compile(r"\b(public|protected|private)?\s*((?:static|final|native|\s)+)\s+(\w+)\s+(\w+)\s*\(([^)]*)\)\s*[;{]")
EXPORT = re.compile(r"JNIEXPORT\s+(\w+)\s+JNICALL\s+(Java_\w+)\s*\(([^)]*)\)", re.S)


def mangle(name):
    return name.replace("_", "_1")


def java_params(text):
    return [p.split()[-2] for p in (s.strip() for s in text.split(",")) if p]


def java_classes():
    """(package, class, path) of every Java source."""
    for path in sorted(JAVA.rglob("*.java")):
        source = path.read_text(encoding="utf-8")
        package = re.search(r"^package\s+([\w.]+);", source, re.M).group(1)
        yield package, path.stem, source


def declared_natives():
    """JNI name -> (return type, receiver type, parameter types), from the Java sources."""
    out = {}
    for package, cls, source in java_classes():
        for m in JAVA_METHOD.finditer(source):
            modifiers = m.group(2).split()
            if "native" not in modifiers:
                continue
            ret, name, params = m.group(3), m.group(4), java_params(m.group(5))
            jni = "Java_" + "_".join(mangle(p) for p in package.split(".")) + "_" + mangle(cls) + "_" + mangle(name)
            receiver = "jclass" if "static" in modifiers else "jobject"
            out[jni] = (JNI_TYPE[ret], receiver, [JNI_TYPE[p] for p in params])
    return out


def exported():
    """JNI name -> (return type, receiver type, parameter types), from JniExports.cpp."""
    out = {}
    for m in EXPORT.finditer(EXPORTS.read_text(encoding="utf-8")):
        params = [p.strip() for p in m.group(3).split(",")]
        types = [p.split()[0].rstrip("*") for p in params]
        assert types[0] == "JNIEnv", m.group(2)
        out[m.group(2)] = (m.group(1), types[1], types[2:])
    return out


def host_lookups():
    """(name, descriptor) of every wrapper method the library looks up."""
    source = HOST.read_text(encoding="utf-8")
    calls = {(name, "()V") for name in re.findall(r'callVoid\("(\w+)"\)', source)}
    calls |= set(re.findall(r'find\("(\w+)",\s*"([^"]+)"', source))
    return calls


def wrapper_methods(package, cls):
    """(name, descriptor) of the public static methods of the named class."""
    for pkg, name, source in java_classes():
        if (pkg, name) != (package, cls):
            continue
        out = set()
        for m in JAVA_METHOD.finditer(source):
            modifiers = m.group(2).split()
            if m.group(1) != "public" or "static" not in modifiers or "native" in modifiers:
                continue
            params = java_params(m.group(5))
            if not all(p in DESCRIPTOR for p in params + [m.group(3)]):
                continue  # not a type the library passes
            out.add((m.group(4), "(" + "".join(DESCRIPTOR[p] for p in params) + ")" + DESCRIPTOR[m.group(3)]))
        return out
    return None


class NativeNames(unittest.TestCase):
    def test_every_declared_native_method_is_exported_with_its_types(self):
        exports = exported()
        for name, types in declared_natives().items():
            with self.subTest(name=name):
                self.assertIn(name, exports, "declared in Java, not exported by the library")
                self.assertEqual(exports[name], types)

    def test_every_export_of_the_host_classes_is_declared(self):
        # The activity and the renderer: a device cannot call an entry the
        # Java side does not declare.
        declared = declared_natives()
        for name in exported():
            with self.subTest(name=name):
                self.assertIn(name, declared, "exported by the library, not declared in ports/android")

    def test_the_wrapper_has_every_method_the_library_looks_up(self):
        header = HOST_HEADER.read_text(encoding="utf-8")
        wrapper = re.search(r'kWrapperClass\s*=\s*"([\w/]+)"', header).group(1)
        package, _, cls = wrapper.rpartition("/")
        methods = wrapper_methods(package.replace("/", "."), cls)
        self.assertIsNotNone(methods, f"no class {wrapper} under ports/android")
        lookups = host_lookups()
        self.assertEqual(len(lookups), 8, lookups)  # the library's eight host calls
        for name, descriptor in sorted(lookups):
            with self.subTest(method=name):
                self.assertIn((name, descriptor), methods)


if __name__ == "__main__":
    sys.exit(unittest.main())
