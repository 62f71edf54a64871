#pragma once
#include <memory>

#include "engine/core/Screen.h"

// Not built yet: an empty screen that only exists so that moves to it work.
class SceneRead3 : public kite::Screen {
public:
    static std::unique_ptr<kite::Scene> scene();
};
