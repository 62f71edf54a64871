/*
 * Binds one runtime's services, the book and the navigator together; the navigator is only
 * referred to here, not called.
 */
#include "app/ScreenContext.h"

#include "engine/Runtime.h"

ScreenContext::ScreenContext(kite::Runtime& runtime, BookState& book, Navigator& navigator)
    : stage(runtime.stage()),
      textures(runtime.textures()),
      audio(runtime.audio()),
      settings(runtime.settings()),
      book(book),
      navigator(navigator),
      sounds(runtime.audio(), runtime.settings()),
      host(runtime.trace()) {}
