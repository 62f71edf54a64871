package com.zovozavizur.lulotelvaparuken; public final class R { public static final class string { public static final int mail_address=1, mail_subject=2, more_books_uri=3; } }
