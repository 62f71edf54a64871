/*
 * Maps the class names of the screens to the functions that build their scenes. One lookup makes a
 * scene from a name and the other lists the names; both read the same table, so a screen added
 * there is known to both.
 */
#include "scenes/SceneRegistry.h"

#include <utility>

#include "games/SceneGame01.h"
#include "games/SceneGame02.h"
#include "games/SceneGame03.h"
#include "games/SceneGame04.h"
#include "scenes/SceneBye.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneResult.h"
#include "scenes/SceneSplash.h"
#include "scenes/SceneTamat.h"
#include "story/SceneRead1.h"
#include "story/SceneRead2.h"
#include "story/SceneRead3.h"
#include "story/SceneRead4.h"
#include "story/SceneRead5.h"
#include "story/SceneRead6.h"
#include "story/SceneRead7.h"
#include "story/SceneRead8.h"
#include "story/SceneRead9.h"

namespace scenes {

namespace {

using Factory = std::unique_ptr<kite::Scene> (*)();

// Filled on the first call and kept until the program ends. The rows hold functions only, so no
// scene exists before one is asked for.
const std::vector<std::pair<std::string, Factory>>& table() {
    static const std::vector<std::pair<std::string, Factory>> rows = {
        {"SceneSplash", &SceneSplash::scene}, {"SceneMenu", &SceneMenu::scene},
        {"SceneRead1", &SceneRead1::scene},   {"SceneRead2", &SceneRead2::scene},
        {"SceneRead3", &SceneRead3::scene},   {"SceneRead4", &SceneRead4::scene},
        {"SceneRead5", &SceneRead5::scene},   {"SceneRead6", &SceneRead6::scene},
        {"SceneRead7", &SceneRead7::scene},   {"SceneRead8", &SceneRead8::scene},
        {"SceneRead9", &SceneRead9::scene},   {"SceneGame01", &SceneGame01::scene},
        {"SceneGame02", &SceneGame02::scene}, {"SceneGame03", &SceneGame03::scene},
        {"SceneGame04", &SceneGame04::scene}, {"SceneResult", &SceneResult::scene},
        {"SceneTamat", &SceneTamat::scene},   {"SceneBye", &SceneBye::scene},
    };
    return rows;
}

}  // namespace

std::unique_ptr<kite::Scene> makeSceneNamed(const std::string& className) {
    // The match is exact: "SceneGame01" is found, "SceneGame1" gives null. Each hit calls the
    // factory anew and passes its scene to the caller.
    for (const auto& [name, factory] : table())
        if (name == className) return factory();
    return nullptr;
}

const std::vector<std::string>& sceneNames() {
    // Copied once, in table order; being static, it outlives the call, and the returned reference
    // stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& row : table()) out.push_back(row.first);
        return out;
    }();
    return names;
}

}  // namespace scenes
