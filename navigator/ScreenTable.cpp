#include "navigator/ScreenTable.h"

#include "app/AppDelegate.h"
#include "games/SceneGame01.h"
#include "games/SceneGame02.h"
#include "games/SceneGame03.h"
#include "games/SceneGame04.h"
#include "scenes/SceneBye.h"
#include "scenes/SceneConventions.h"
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

namespace navigator {

namespace {

// The screens whose layer is tagged kLayerTag (the menu is found by it when
// the host's volume changes) and the others, untagged.
constexpr ScreenRow kScreens[] = {
    {ScreenId::Splash, "SceneSplash", &scenes::sceneOf<SceneSplash, scenes::kLayerTag>},
    {ScreenId::Menu, "SceneMenu", &scenes::sceneOf<SceneMenu, scenes::kLayerTag>},
    {ScreenId::Read1, "SceneRead1", &scenes::sceneOf<SceneRead1>},
    {ScreenId::Read2, "SceneRead2", &scenes::sceneOf<SceneRead2>},
    {ScreenId::Read3, "SceneRead3", &scenes::sceneOf<SceneRead3>},
    {ScreenId::Read4, "SceneRead4", &scenes::sceneOf<SceneRead4>},
    {ScreenId::Read5, "SceneRead5", &scenes::sceneOf<SceneRead5>},
    {ScreenId::Read6, "SceneRead6", &scenes::sceneOf<SceneRead6>},
    {ScreenId::Read7, "SceneRead7", &scenes::sceneOf<SceneRead7>},
    {ScreenId::Read8, "SceneRead8", &scenes::sceneOf<SceneRead8>},
    {ScreenId::Read9, "SceneRead9", &scenes::sceneOf<SceneRead9>},
    {ScreenId::Game01, "SceneGame01", &scenes::sceneOf<SceneGame01, scenes::kLayerTag>},
    {ScreenId::Game02, "SceneGame02", &scenes::sceneOf<SceneGame02, scenes::kLayerTag>},
    {ScreenId::Game03, "SceneGame03", &scenes::sceneOf<SceneGame03>},
    {ScreenId::Game04, "SceneGame04", &scenes::sceneOf<SceneGame04>},
    {ScreenId::Result, "SceneResult", &scenes::sceneOf<SceneResult, scenes::kLayerTag>},
    {ScreenId::Ending, "SceneTamat", &scenes::sceneOf<SceneTamat, scenes::kLayerTag>},
    {ScreenId::Bye, "SceneBye", &scenes::sceneOf<SceneBye, scenes::kLayerTag>},
};

}  // namespace

std::span<const ScreenRow> screens() { return kScreens; }

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names = screenNames(kScreens);
    return names;
}

bool install(const std::string& className) {
    const ScreenRow* start = className.empty() ? nullptr : findScreen(kScreens, className);
    if (!className.empty() && !start) return false;
    AppDelegate::screens = kScreens;
    AppDelegate::firstScene = nullptr;
    if (start) {
        const ScreenId id = start->id;
        AppDelegate::firstScene = [id](const ScreenContext& context) { return context.navigator.make(id); };
    }
    return true;
}

}  // namespace navigator
