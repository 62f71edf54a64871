// The Android app: this folder is its one module. The native library is the
// repository's top-level CMake project (its if(ANDROID) branch), the assets
// the repository's assets/ folder.
pluginManagement {
    repositories {
        google()
        mavenCentral()
        gradlePluginPortal()
    }
}

dependencyResolutionManagement {
    repositoriesMode.set(RepositoriesMode.FAIL_ON_PROJECT_REPOS)
    repositories {
        google()
        mavenCentral()
    }
}

rootProject.name = "picturebook"
