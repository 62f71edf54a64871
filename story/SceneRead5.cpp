#include "story/SceneRead5.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead5::scene() { return scenes::makeScene<SceneRead5>(kite::Node::kNoTag); }

