#include "story/SceneRead7.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead7::scene() { return scenes::makeScene<SceneRead7>(kite::Node::kNoTag); }

