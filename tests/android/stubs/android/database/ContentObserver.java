package android.database; public abstract class ContentObserver { public ContentObserver(android.os.Handler h){} public void onChange(boolean self){} }
