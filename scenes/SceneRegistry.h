#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace scenes {

// Every screen class by name, for starting a run on any screen.
std::unique_ptr<kite::Scene> makeSceneNamed(const std::string& className);
const std::vector<std::string>& sceneNames();

}  // namespace scenes
