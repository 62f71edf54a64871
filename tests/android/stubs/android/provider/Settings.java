package android.provider; public final class Settings { public static class System { public static final android.net.Uri CONTENT_URI=null; } }
