#include "scenes/SceneMenu.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneMenu::scene() { return scenes::makeScene<SceneMenu>(scenes::kLayerTag); }

