/*
 * Keeps one compile-time table that ties each screen's id and class name to the function that
 * builds its scene, and derives everything else from it. The static assertions check the rows
 * during the build, so a malformed table never reaches a running program. The page and game counts
 * are constants taken from the same rows, and the name list is made from them on first use. At
 * start-up, install looks a name up in the table, then writes the table and an optional
 * first-scene function into static members of AppDelegate, which all callers share.
 */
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
    {pageScreen(1), "SceneRead1", &scenes::sceneOf<SceneRead1>},
    {pageScreen(2), "SceneRead2", &scenes::sceneOf<SceneRead2>},
    {pageScreen(3), "SceneRead3", &scenes::sceneOf<SceneRead3>},
    {pageScreen(4), "SceneRead4", &scenes::sceneOf<SceneRead4>},
    {pageScreen(5), "SceneRead5", &scenes::sceneOf<SceneRead5>},
    {pageScreen(6), "SceneRead6", &scenes::sceneOf<SceneRead6>},
    {pageScreen(7), "SceneRead7", &scenes::sceneOf<SceneRead7>},
    {pageScreen(8), "SceneRead8", &scenes::sceneOf<SceneRead8>},
    {pageScreen(9), "SceneRead9", &scenes::sceneOf<SceneRead9>},
    {gameScreen(1), "SceneGame01", &scenes::sceneOf<SceneGame01, scenes::kLayerTag>},
    {gameScreen(2), "SceneGame02", &scenes::sceneOf<SceneGame02, scenes::kLayerTag>},
    {gameScreen(3), "SceneGame03", &scenes::sceneOf<SceneGame03>},
    {gameScreen(4), "SceneGame04", &scenes::sceneOf<SceneGame04>},
    {ScreenId::Result, "SceneResult", &scenes::sceneOf<SceneResult, scenes::kLayerTag>},
    {ScreenId::Ending, "SceneTamat", &scenes::sceneOf<SceneTamat, scenes::kLayerTag>},
    {ScreenId::Bye, "SceneBye", &scenes::sceneOf<SceneBye, scenes::kLayerTag>},
};

// A page or a game more is its row here: the pages and games are counted
// from these rows, and numbered by their order.
static_assert(numberedInOrder(kScreens), "pages and games are numbered 1, 2, ... in table order, each id once");
// The check above covers only pages and games, so these five kinds are counted here; a missing or
// doubled row stops the build.
static_assert(countOf(kScreens, ScreenKind::Splash) == 1 && countOf(kScreens, ScreenKind::Menu) == 1 &&
                  countOf(kScreens, ScreenKind::Result) == 1 && countOf(kScreens, ScreenKind::Ending) == 1 &&
                  countOf(kScreens, ScreenKind::Bye) == 1,
              "every screen that is not a page or a game is in the table once");

// With the rows above this gives 9 pages and 4 games.
constexpr int kPages = countOf(kScreens, ScreenKind::Page);
constexpr int kGames = countOf(kScreens, ScreenKind::Game);
static_assert(kPages > 0 && kGames > 0);

}  // namespace

// The span views an array with static storage, so it stays valid after the call and copies no
// rows.
std::span<const ScreenRow> screens() { return kScreens; }

int pageCount() { return kPages; }

int gameCount() { return kGames; }

const std::vector<std::string>& sceneNames() {
    // Built once, on the first call; later calls return a reference to the same vector.
    static const std::vector<std::string> names = screenNames(kScreens);
    return names;
}

bool install(const std::string& className) {
    // A null start means either no name or an unknown one, so the next test checks the name again:
    // "" goes on, "SceneGame05" returns false before any static is written.
    const ScreenRow* start = className.empty() ? nullptr : findScreen(kScreens, className);
    if (!className.empty() && !start) return false;
    AppDelegate::screens = kScreens;
    // Clears the choice of an earlier call, so install("SceneMenu") followed by install() leaves
    // no first scene set.
    AppDelegate::firstScene = nullptr;
    if (start) {
        const ScreenId id = start->id;
        // The id is captured by value because the stored function outlives this block.
        AppDelegate::firstScene = [id](const ScreenContext& context) { return context.navigator.make(id); };
    }
    return true;
}

}  // namespace navigator
