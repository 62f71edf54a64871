# The native library as a Java VM loads it (libpicturebook.so, through
# System.loadLibrary("picturebook")), and the tests that run it in a real
# Java VM with -Xcheck:jni. Needs a JDK; without one nothing here is built.

if(NOT JNI_FOUND)
  message(STATUS "No JDK found: the JNI library and its tests are not built")
  return()
endif()
if(JAVA_HOME)
  set(_pb_java_hint HINTS "${JAVA_HOME}/bin" NO_DEFAULT_PATH)
endif()
find_program(PB_JAVA java ${_pb_java_hint})
find_program(PB_JAVAC javac ${_pb_java_hint})

# The shared object: every object of the book library (whole archive, so the
# exported entries that nothing in the library calls are kept), with no
# undefined symbol left for the VM to trip over at load time.
set(_pb_jni_stub ${CMAKE_BINARY_DIR}/jni/library.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/jni)
file(CONFIGURE OUTPUT ${_pb_jni_stub} CONTENT "// The JNI library's code is in the book library.\n")
add_library(book_jni SHARED ${_pb_jni_stub})
set_target_properties(book_jni PROPERTIES OUTPUT_NAME picturebook LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/jni)
target_link_libraries(book_jni PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,book>")
target_link_options(book_jni PRIVATE -Wl,--no-undefined)

if(NOT PB_TESTS OR NOT PB_JAVA OR NOT PB_JAVAC)
  return()
endif()

# The Java side of the tests: the classes a host declares (the activity, the
# engine's renderer, the host's wrapper) and the harness, compiled twice: with
# the complete wrapper, with one that lacks some methods, and without one.
set(_pb_jni_java ${CMAKE_SOURCE_DIR}/tests/jni/java)
file(GLOB_RECURSE _pb_java_common CONFIGURE_DEPENDS ${_pb_jni_java}/common/*.java)
set(_pb_class_sets host host-missing none)
set(_pb_class_outputs)
foreach(set IN LISTS _pb_class_sets)
  file(GLOB_RECURSE _pb_java_set CONFIGURE_DEPENDS ${_pb_jni_java}/${set}/*.java)
  set(_pb_classes ${CMAKE_BINARY_DIR}/jni/classes-${set})
  add_custom_command(
    OUTPUT ${_pb_classes}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_pb_classes}
    COMMAND ${PB_JAVAC} -Xlint:all -Werror -encoding UTF-8 -d ${_pb_classes} ${_pb_java_common} ${_pb_java_set}
    COMMAND ${CMAKE_COMMAND} -E touch ${_pb_classes}.stamp
    DEPENDS ${_pb_java_common} ${_pb_java_set}
    COMMENT "Compiling the JNI test classes (${set})"
    VERBATIM)
  list(APPEND _pb_class_outputs ${_pb_classes}.stamp)
endforeach()
add_custom_target(jni_classes ALL DEPENDS ${_pb_class_outputs})

# What -Xcheck:jni prints when native code misuses JNI (a warning, a fatal
# error, a local reference count past its capacity): any of it fails a test.
set(_pb_jni_warnings "WARNING in native method;FATAL ERROR in native method;WARNING: JNI;JNI call made")

# Under the sanitizers the VM keeps its own signals (it uses SIGSEGV for its
# own checks) and its allocations are not leak-checked; a library loaded by
# java also needs the ASan runtime first in the process.
set(_pb_vm_env)
set(_pb_java_env)
if(PB_SANITIZE)
  # The C++ runtime goes in with it: ASan looks up the real __cxa_throw when
  # it starts, before the VM has loaded anything that brings libstdc++ in.
  set(_pb_preload)
  foreach(file libasan.so libstdc++.so)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
                    OUTPUT_VARIABLE _pb_lib OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH "${_pb_lib}" _pb_lib)
    list(APPEND _pb_preload "${_pb_lib}")
  endforeach()
  list(JOIN _pb_preload ":" _pb_preload)
  set(_pb_vm_env
      "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:use_sigaltstack=0:abort_on_error=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(_pb_java_env "LD_PRELOAD=${_pb_preload}" ${_pb_vm_env})
endif()

# The host bridge in a VM of the test's own, once per test host.
add_executable(jni_host_tests ${CMAKE_SOURCE_DIR}/tests/jni/JniHostTest.cpp)
target_link_libraries(jni_host_tests PRIVATE book GTest::gtest_main ${JAVA_JVM_LIBRARY})
add_dependencies(jni_host_tests jni_classes)
foreach(suite IN ITEMS CompleteHost:host HostMissingMethods:host-missing)
  string(REPLACE ":" ";" parts "${suite}")
  list(GET parts 0 name)
  list(GET parts 1 set)
  add_test(NAME jni.${name} COMMAND jni_host_tests --gtest_filter=${name}.*)
  set_tests_properties(jni.${name} PROPERTIES
                       FAIL_REGULAR_EXPRESSION "${_pb_jni_warnings}"
                       ENVIRONMENT "PB_JNI_CLASSPATH=${CMAKE_BINARY_DIR}/jni/classes-${set};${_pb_vm_env}"
                       TIMEOUT 120)
endforeach()

# One VM per case, so that every case starts the app afresh.
set(_pb_jni_cases
  host:menu-analytics host:menu-slider host:update-volume host:bye-close-ads host:close-app host:restart
  host:gl-recreate host:lifecycle host:bad-arguments host:other-thread
  host-missing:missing-methods none:no-wrapper)
foreach(entry IN LISTS _pb_jni_cases)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 set)
  list(GET parts 1 case)
  add_test(NAME jni.${case}
           COMMAND ${PB_JAVA} -Xcheck:jni -Djava.library.path=${CMAKE_BINARY_DIR}/jni
                   -cp ${CMAKE_BINARY_DIR}/jni/classes-${set} com.zovozavizur.kite.test.JniHarness ${case}
                   ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/jni/settings-${case}.txt)
  set_tests_properties(jni.${case} PROPERTIES
                       FAIL_REGULAR_EXPRESSION "${_pb_jni_warnings}"
                       ENVIRONMENT "${_pb_java_env}"
                       TIMEOUT 120)
endforeach()

# The Android app's Java side (ports/android): its native methods match the
# library's exports, and its renderer, compiled against stand-ins of the
# Android classes, drives the real library from the right callbacks.
add_test(NAME android.native-names COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/android/test_native_names.py)
add_test(NAME android.renderer
         COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/android/test_android_renderer.py ${CMAKE_BINARY_DIR})
set_tests_properties(android.renderer PROPERTIES ENVIRONMENT "${_pb_java_env}" TIMEOUT 120)
