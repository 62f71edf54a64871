plugins {
    id("com.android.application") version "8.7.3"
}

android {
    namespace = "com.zovozavizur.lulotelvaparuken"
    compileSdk = 35
    // r27 is the NDK's long-term release; its libraries are made to load on
    // 16 KB pages with the flag below (r28 and later do so by default).
    ndkVersion = "27.2.12479018"

    defaultConfig {
        applicationId = "com.zovozavizur.lulotelvaparuken"
        // AAudio is there from 26 on.
        minSdk = 26
        targetSdk = 35
        versionCode = 1
        versionName = "1.0"

        ndk {
            abiFilters += listOf("arm64-v8a", "armeabi-v7a", "x86_64")
        }
        externalNativeBuild {
            cmake {
                arguments += listOf(
                    "-DPB_TESTS=OFF",
                    "-DANDROID_STL=c++_static",
                    "-DANDROID_SUPPORT_FLEXIBLE_PAGE_SIZES=ON",
                )
                // libpicturebook.so, the library the activity loads.
                targets += "book_jni"
            }
        }
    }

    externalNativeBuild {
        cmake {
            path = file("../../CMakeLists.txt")
            // The project asks for CMake 3.24 or newer; the plugin's default
            // (3.22.1) is too old.
            version = "3.31.6"
        }
    }

    sourceSets {
        getByName("main") {
            assets.srcDirs("../../assets")
        }
    }

    androidResources {
        // Stored, not deflated, so that the native side can map an asset
        // straight from the package (AAsset_getBuffer) and open a sound by
        // its file descriptor (AAsset_openFileDescriptor), which a compressed
        // entry does not have. PNG and MP3 are stored by default; fonts not.
        noCompress += listOf("png", "mp3", "ttf", "TTF")
    }

    buildTypes {
        release {
            isMinifyEnabled = true
            proguardFiles(getDefaultProguardFile("proguard-android-optimize.txt"), "proguard-rules.pro")
        }
    }

    compileOptions {
        sourceCompatibility = JavaVersion.VERSION_17
        targetCompatibility = JavaVersion.VERSION_17
    }

    packaging {
        jniLibs {
            // Kept uncompressed and page-aligned in the package, loaded from there.
            useLegacyPackaging = false
        }
    }
}

dependencies {
    implementation("androidx.activity:activity:1.9.3")
    implementation("androidx.core:core:1.13.1")
}
