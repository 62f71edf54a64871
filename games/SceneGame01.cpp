#include "games/SceneGame01.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneGame01::scene() { return scenes::makeScene<SceneGame01>(scenes::kLayerTag); }

