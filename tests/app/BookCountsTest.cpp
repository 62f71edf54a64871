// The book's pages and games are counted from its tables: the table of
// screens, the narration's rows, the games' rows and the shared state agree, and the checks
// the tables pass where they are defined catch a page or a game missing,
// repeated or out of order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "app/Navigator.h"
#include "games/GameScreen.h"
#include "navigator/ScreenTable.h"
#include "story/StoryText.h"
#include "support/AppFixture.h"

using BookCountsTest = AppFixture;

// Both directions are checked: the loop shows that each counted page and game is really in the
// tables, and the lookups one past the last page show that the count is not too short.
TEST_F(BookCountsTest, TheScreenTableTheNarrationAndTheSharedStateCountTheSamePages) {
    // The app has to run before the counts are read, because GlobalVar::numScene takes its value
    // from the screen table when the delegate starts.
    startApp();
    const int pages = navigator::pageCount();
    EXPECT_EQ(story::pageCount(), pages);
    EXPECT_EQ(GlobalVar::numScene, pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_GT(story::lineCount(page), 0);
        // The assert below ends the test on a null row, so the className check never reads through
        // it.
        const ScreenRow* row = findScreen(navigator::screens(), pageScreen(page));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->className, "SceneRead" + std::to_string(page));
    }
    EXPECT_EQ(story::lineCount(pages + 1), 0);
    EXPECT_EQ(findScreen(navigator::screens(), pageScreen(pages + 1)), nullptr);
    EXPECT_EQ(games::rowCount(), navigator::gameCount());
    for (int game = 1; game <= navigator::gameCount(); ++game)
        EXPECT_NE(findScreen(navigator::screens(), gameScreen(game)), nullptr) << game;
}

// Splash, menu and result ids carry no number of their own, while pages and games are each counted
// from 1, so a game between two pages does not break the page order.
TEST(TableChecks, ScreensMustBeNumberedInOrderAndOnce) {
    struct Case {
        const char* what;
        std::vector<ScreenId> ids;
        bool numbered;
    };
    const Case cases[] = {
        {"the book's shape", {ScreenId::Splash, ScreenId::Menu, pageScreen(1), pageScreen(2), gameScreen(1),
                              ScreenId::Result},
         true},
        {"pages and games counted apart", {pageScreen(1), gameScreen(1), pageScreen(2), gameScreen(2)}, true},
        {"a page missing", {pageScreen(1), pageScreen(3)}, false},
        {"pages out of order", {pageScreen(2), pageScreen(1)}, false},
        {"a page from 0", {pageScreen(0), pageScreen(1)}, false},
        {"a game repeated", {gameScreen(1), gameScreen(1)}, false},
        {"a screen twice", {ScreenId::Menu, ScreenId::Menu}, false},
        {"a numbered menu", {ScreenId{ScreenKind::Menu, 1}}, false},
    };
    for (const Case& c : cases) {
        std::vector<ScreenRow> table;
        // Class name and last field are the same in each row, so the verdict of numberedInOrder
        // can turn on the ids alone.
        for (ScreenId id : c.ids) table.push_back({id, "SceneX", nullptr});
        EXPECT_EQ(numberedInOrder(table), c.numbered) << c.what;
    }
}

// pagesNarrated starts at page 0 and accepts a row only for the current page or the next one. For
// 1, 1, 2, 2, 2, 3 it steps to 1, 2 and 3 and returns 3. For 1, 2, 1 the last row is neither 2 nor
// 3, so it returns 0, and an empty table never enters the loop and also gives 0.
TEST(TableChecks, NarrationMustNarratePagesInOrderFromOne) {
    struct Case {
        std::vector<int> pages;  // of the rows, in order
        int narrated;
    };
    const Case cases[] = {{{1, 1, 2, 2, 2, 3}, 3}, {{1}, 1}, {{1, 3}, 0}, {{2, 3}, 0}, {{1, 2, 1}, 0}, {{}, 0}};
    for (const Case& c : cases) {
        std::vector<story::VoiceLine> rows;
        // Only the page matters to pagesNarrated. These rows would fail timesAgree, since they
        // have no file and yet a line of 1, so the two checks must stay independent of each other.
        for (int page : c.pages) rows.push_back({page, 1, 0.5, 0.5});
        EXPECT_EQ(story::pagesNarrated(rows), c.narrated) << ::testing::PrintToString(c.pages);
    }
}
