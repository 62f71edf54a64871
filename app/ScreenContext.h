#pragma once
// What a screen is handed when it is built: the engine's services it uses,
// sound by bare name, the host, the shared state of the book and the
// navigator. Every member refers to an object that outlives the screens
// (the runtime's services, the app's state and navigator); none is owned.
#include "app/BookHost.h"
#include "app/BookState.h"
#include "app/Navigator.h"
#include "app/Sounds.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/resources/TextureStore.h"
#include "engine/stage/Stage.h"
#include "engine/storage/KeyValueStore.h"

namespace kite {
class Runtime;
}

class ScreenContext {
public:
    // The context over one runtime's services.
    ScreenContext(kite::Runtime& runtime, BookState& book, Navigator& navigator);

    kite::Stage& stage;
    kite::TextureStore& textures;
    kite::AudioPlayer& audio;
    kite::KeyValueStore& settings;
    BookState& book;
    Navigator& navigator;
    Sounds sounds;
    BookHost host;
};
