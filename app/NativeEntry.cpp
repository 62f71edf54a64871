/*
 * Forwards each entry to the process's single session, which holds all the state and decides, for
 * instance, whether a new surface starts a run or rebuilds GL.
 */
#include "app/NativeEntry.h"

#include "app/BookSession.h"

namespace native {

void init(int width, int height) { BookSession::process().surfaceReady(width, height); }

void surfaceRemade() { BookSession::process().surfaceRemade(); }

void closeApp() { BookSession::process().close(); }

void updateVolume(float level) { BookSession::process().hostVolume(level); }

void enterBackground() { BookSession::process().pause(); }

void enterForeground() { BookSession::process().resume(); }

void resetForTests() { BookSession::process().forget(); }

}  // namespace native
