#pragma once
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Decoded pictures are large buffers made on the decoding threads and freed
// on the main thread once uploaded. By default glibc raises its threshold for
// serving such buffers from their own mappings after the first is freed, and
// later ones then stay in the threads' heaps after they are freed. A fixed
// threshold hands every picture's memory back to the system when it goes.
inline void returnPictureMemoryWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
