#include "navigator/ScreenTable.h"

#include "app/AppDelegate.h"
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

namespace navigator {

namespace {

constexpr ScreenRow kScreens[] = {
    {ScreenId::Splash, "SceneSplash", &SceneSplash::scene}, {ScreenId::Menu, "SceneMenu", &SceneMenu::scene},
    {ScreenId::Read1, "SceneRead1", &SceneRead1::scene},    {ScreenId::Read2, "SceneRead2", &SceneRead2::scene},
    {ScreenId::Read3, "SceneRead3", &SceneRead3::scene},    {ScreenId::Read4, "SceneRead4", &SceneRead4::scene},
    {ScreenId::Read5, "SceneRead5", &SceneRead5::scene},    {ScreenId::Read6, "SceneRead6", &SceneRead6::scene},
    {ScreenId::Read7, "SceneRead7", &SceneRead7::scene},    {ScreenId::Read8, "SceneRead8", &SceneRead8::scene},
    {ScreenId::Read9, "SceneRead9", &SceneRead9::scene},    {ScreenId::Game01, "SceneGame01", &SceneGame01::scene},
    {ScreenId::Game02, "SceneGame02", &SceneGame02::scene}, {ScreenId::Game03, "SceneGame03", &SceneGame03::scene},
    {ScreenId::Game04, "SceneGame04", &SceneGame04::scene}, {ScreenId::Result, "SceneResult", &SceneResult::scene},
    {ScreenId::Ending, "SceneTamat", &SceneTamat::scene},   {ScreenId::Bye, "SceneBye", &SceneBye::scene},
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
