// The sticker book: the opening and its hint, right and wrong drops, the
// refills and the retiring slots, the stars, and the two ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/GlobalVar.h"
#include "engine/nodes/FlowerBurst.h"
#include "engine/nodes/Sprite.h"
#include "app/NativeEntry.h"
#include "games/SceneGame01.h"
#include "GameTestKit.h"

using gamekit::near;
using kite::Vec2;

namespace {

const Vec2 kPlaces[9] = {{936, 571}, {923, 178}, {835, 431}, {608, 304}, {335, 242},
                         {689, 241}, {377, 461}, {135, 345}, {274, 179}};
const char* kNames[9] = {"burung", "capung", "gajah", "ikan", "kelinci", "katak", "orang_hutan", "rusa", "tupai"};
Vec2 kolomCentre(int kolom) { return {221.0f + 194.0f * (kolom - 1), 671}; }
// Clear of every place: a sticker dropped here overlaps nothing.
constexpr Vec2 kNowhere{512, 90};
constexpr Vec2 kElsewhere{700, 60};
constexpr Vec2 kHelp{956, 707};
constexpr Vec2 kHome{50, 718};
// A 130 x 130 picture in a 170 x 120 slot, with 10 to spare.
constexpr float kFit = 110.0f / 130.0f;

std::string picture(int animal) { return "gfx/SceneGame01/Stiker" + std::to_string(animal + 1) + ".png"; }

class Game01Test : public gamekit::GameTest<SceneGame01> {
protected:
    void start() { open("SceneGame01"); }

    // Target i is the first sprite of its picture (built with the layer),
    // sticker i the second (made by the opening).
    kite::Node* target(int animal) { return withFile(picture(animal), 0); }
    kite::Node* sticker(int animal) { return withFile(picture(animal), 1); }
    kite::Node* kolom(int k) { return withFile("gfx/SceneGame01/KolomStiker.png", k - 1); }
    // The animal whose sticker waits in slot `k`, or -1.
    int animalIn(int k) {
        for (int i = 0; i < 9; ++i) {
            kite::Node* s = sticker(i);
            if (s->visible() && s->tag() == i && near(s->position(), kolomCentre(k))) return i;
        }
        return -1;
    }
    // Places the sticker of slot `k` on its own place and returns its animal.
    int place(int k) {
        const int animal = animalIn(k);
        EXPECT_GE(animal, 0) << "slot " << k << " is empty";
        if (animal >= 0) drag(kolomCentre(k), kPlaces[animal]);
        return animal;
    }
    // A slot that still holds a sticker.
    int fullKolom() {
        for (int k = 1; k <= 4; ++k)
            if (animalIn(k) >= 0) return k;
        return 0;
    }
};

}  // namespace

TEST_F(Game01Test, OpeningFillsTheSlotsWithFourStickersAndShowsTheHintOnce) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "music on" : "music off");
        restart();
        GlobalVar::setMusicEnable(music);
        start();
        EXPECT_EQ(events("music", "file", "sfx/theme_play.mp3").size(), music ? 1u : 0u);
        EXPECT_TRUE(first("effect", "file", "sfx/title_bermain_stiker.mp3"));
        EXPECT_EQ(plays("sfx/photo.mp3"), 1u);

        std::set<int> shown;
        for (int k = 1; k <= 4; ++k) {
            const int animal = animalIn(k);
            ASSERT_GE(animal, 0) << "slot " << k;
            shown.insert(animal);
            EXPECT_FLOAT_EQ(sticker(animal)->scale(), kFit);
        }
        EXPECT_EQ(shown.size(), 4u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(sticker(i)->visible(), shown.count(i) == 1) << i;
            EXPECT_EQ(target(i)->tag(), i);
            EXPECT_TRUE(near(target(i)->position(), kPlaces[i]));
        }
    }

    // Every place flashes up at once and fades over 2.5 s; the button fades
    // back in over 2.5 s after its press.
    const kite::Node* help = nullptr;
    for (const auto& c : game->children())
        for (const auto& item : c->children())
            if (near(item->position(), kHelp)) help = item.get();
    ASSERT_NE(help, nullptr);
    frame();
    EXPECT_GT(target(0)->opacity(), 250);
    EXPECT_EQ(help->opacity(), 255);
    runUntil(0.5 + 1.0 / 60);
    EXPECT_LT(help->opacity(), 5);
    runUntil(2.5);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(target(i)->opacity(), 0) << i;
    EXPECT_LT(help->opacity(), 255);
    runUntil(3.0);
    EXPECT_EQ(help->opacity(), 255);
}

TEST_F(Game01Test, WrongDropsBuzzAndSendTheStickerBackToItsSlot) {
    start();
    runUntil(3.0);
    const int animal = animalIn(2);
    const Vec2 elsewhere = kPlaces[(animal + 1) % 9];
    struct Case {
        const char* name;
        Vec2 to;
    } cases[] = {{"another animal's place", elsewhere}, {"nowhere", kNowhere}, {"a tap", kolomCentre(2)}};
    size_t wrongs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drag(kolomCentre(2), c.to);
        EXPECT_EQ(plays("sfx/wrong.mp3"), ++wrongs);
        runFor(0.5);
        EXPECT_TRUE(near(sticker(animal)->position(), kolomCentre(2)));
        EXPECT_EQ(sticker(animal)->tag(), animal);
        EXPECT_EQ(target(animal)->opacity(), 0);
    }
    EXPECT_EQ(plays("sfx/star.mp3"), 0u);

    // Picked up off its centre, the sticker keeps its offset from the finger.
    const Vec2 grip = kolomCentre(2) + Vec2{30, -20};
    hold(grip, {500, 400});
    EXPECT_TRUE(near(sticker(animal)->position(), Vec2{470, 420}));
    release({500, 400});
}

TEST_F(Game01Test, ADragCutShortByATripToTheBackgroundIsNoDrop) {
    start();
    runUntil(3.0);
    const int animal = animalIn(2);
    hold(kolomCentre(2), kPlaces[animal]);  // held right over its own place
    native::enterBackground();
    release(kPlaces[animal]);  // lost while the app is away
    native::enterForeground();
    runFor(0.5);
    EXPECT_EQ(plays("sfx/star.mp3"), 0u) << "the cancelled drag was placed";
    EXPECT_EQ(plays("sfx/wrong.mp3"), 0u) << "the cancelled drag was judged";
    EXPECT_TRUE(near(sticker(animal)->position(), kolomCentre(2)));
    EXPECT_EQ(sticker(animal)->tag(), animal);
    // And the next drag works as ever.
    drag(kolomCentre(2), kPlaces[animal]);
    EXPECT_EQ(plays("sfx/star.mp3"), 1u);
}

TEST_F(Game01Test, StickerOnItsPlaceSticksSparklesAndTheSlotTakesTheNextSticker) {
    start();
    runUntil(3.0);
    const std::set<int> before{animalIn(1), animalIn(2), animalIn(3), animalIn(4)};
    const int animal = animalIn(2);
    // The slightest overlap with its own place is enough.
    drag(kolomCentre(2), kPlaces[animal] + Vec2{119, 0});
    const double droppedAt = now();

    auto sounds = events("effect");
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2].text("file"), "sfx/star.mp3");
    EXPECT_EQ(sounds.back().text("file"), std::string("sfx/benda_") + kNames[animal] + ".mp3");
    EXPECT_FALSE(sticker(animal)->visible());
    EXPECT_EQ(sticker(animal)->tag(), SceneGame01::kPlacedTag);
    EXPECT_EQ(target(animal)->opacity(), 255);
    EXPECT_EQ(target(animal)->tag(), SceneGame01::kPlacedTag);

    const auto bursts = gamekit::childrenOfType<const kite::FlowerBurst>(*game);
    ASSERT_FALSE(bursts.empty());
    const kite::FlowerBurst* sparkle = bursts.back();
    EXPECT_EQ(sparkle->textureFile(), "gfx/SceneGame01/crystal.png");
    EXPECT_EQ(sparkle->z(), 1);
    EXPECT_TRUE(near(sparkle->position(), kPlaces[animal]));
    EXPECT_DOUBLE_EQ(sparkle->duration(), 1.0);
    EXPECT_FLOAT_EQ(sparkle->speed(), 150);

    // A fifth sticker pops into the emptied slot.
    const int next = animalIn(2);
    ASSERT_GE(next, 0);
    EXPECT_EQ(before.count(next), 0u);
    runUntil(droppedAt + 0.2);
    EXPECT_NEAR(sticker(next)->scale(), kFit + 0.2f, 1e-4);
    runUntil(droppedAt + 0.5);
    EXPECT_FLOAT_EQ(sticker(next)->scale(), kFit);

    // The placed animal stays; its sticker cannot be picked up again.
    runFor(5.0);
    EXPECT_EQ(target(animal)->opacity(), 255);
    EXPECT_TRUE(gamekit::childrenOfType<const kite::FlowerBurst>(*game).empty());
}

TEST_F(Game01Test, HintFlashesOnlyUnplacedPlacesAndIgnoresPressesWhileItFadesIn) {
    start();
    // Placed while the opening hint still fades: it shows for good at once.
    runUntil(1.5);
    const int placed = place(1);
    runUntil(3.0);
    EXPECT_EQ(target(placed)->opacity(), 255);

    tap(kHelp.x, kHelp.y);
    EXPECT_EQ(plays("sfx/photo.mp3"), 2u);
    const int other = (placed + 1) % 9;
    frame();
    EXPECT_GT(target(other)->opacity(), 240);
    runFor(1.0);  // the button has vanished and is fading back in
    tap(kHelp.x, kHelp.y);
    EXPECT_EQ(plays("sfx/photo.mp3"), 2u);
    runFor(2.5);
    EXPECT_EQ(target(other)->opacity(), 0);
    EXPECT_EQ(target(placed)->opacity(), 255);
    tap(kHelp.x, kHelp.y);  // whole again: answers
    EXPECT_EQ(plays("sfx/photo.mp3"), 3u);
}

TEST_F(Game01Test, LastFourDropsRetireTheSlotsAndTheResultFollows) {
    struct Case {
        int wrongDrops;
        int stars;
    } cases[] = {{0, 5}, {1, 5}, {3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wrongDrops) + " wrong drops");
        restart();
        GlobalVar::resultsScore = 7;  // left over from another game
        start();
        runUntil(3.0);
        for (int w = 0; w < c.wrongDrops; ++w) {
            drag(kolomCentre(1), kNowhere);
            runFor(0.5);
        }
        std::vector<int> emptied;
        for (int n = 0; n < 9; ++n) {
            const int k = fullKolom();
            ASSERT_GT(k, 0) << "drop " << n;
            place(k);
            if (animalIn(k) < 0) emptied.push_back(k);
            runFor(0.1);
        }
        const double lastDrop = now() - 0.1;
        // The first five drops brought the other five stickers; each of the
        // last four emptied a different slot, which shrinks away.
        ASSERT_EQ(emptied.size(), 4u);
        EXPECT_EQ(std::set<int>(emptied.begin(), emptied.end()).size(), 4u);
        EXPECT_FALSE(first("scene", "to", "SceneResult"));
        runUntil(lastDrop + 0.55);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(kolom(k)->scale(), 0) << "slot " << k;
        EXPECT_EQ(GlobalVar::resultsGame, 1);
        EXPECT_EQ(GlobalVar::resultsStar, c.stars);
        EXPECT_EQ(GlobalVar::resultsScore, 100);
        EXPECT_EQ(GlobalVar::resultsType, 0);

        runUntil(lastDrop + 1.6);
        auto scene = first("scene", "to", "SceneResult");
        ASSERT_TRUE(scene);
        EXPECT_NEAR(scene->t - lastDrop, 1.5, 0.02);
        gamekit::expectTransition(*scene, "tiles-top-right", 1.0);
        auto ring = first("effect", "file", "sfx/timering.mp3");
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->t, scene->t);
        EXPECT_EQ(events("scene").size(), 2u);
    }
}

TEST(Game01Stars, WholeFiveTimesStickersPerDrop) {
    // A finished book counts 8 drops plus one per miss.
    struct Case {
        int drops, stars;
    } cases[] = {{8, 5},  {9, 5},  {10, 4}, {11, 4}, {12, 3}, {15, 3},
                 {16, 2}, {22, 2}, {23, 1}, {45, 1}, {46, 0}, {200, 0}};
    for (const auto& c : cases) EXPECT_EQ(SceneGame01::starsForDrops(9, c.drops), c.stars) << c.drops << " drops";
}

TEST_F(Game01Test, HomeButtonAndBackKeyGoToTheMenuWithoutAResult) {
    for (bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey ? "back key" : "home button");
        restart();
        GlobalVar::resultsStar = 3;
        start();
        runUntil(3.0);
        place(1);
        const double pressed = now();
        pressHomeOrBack(useBackKey, kHome);
        EXPECT_EQ(plays("sfx/touch.mp3"), 1u);
        runFor(0.6);
        auto scene = first("scene", "to", "SceneMenu");
        ASSERT_TRUE(scene);
        gamekit::expectFadeAfterPress(*scene, pressed);
        EXPECT_EQ(scene->number("duration"), 1.0);
        EXPECT_TRUE(first("music", "action", "stop"));
        EXPECT_EQ(GlobalVar::resultsStar, 3);
        EXPECT_EQ(GlobalVar::resultsGame, 0);
    }
}

TEST_F(Game01Test, StickerCaughtOnItsWayBackStillBelongsToItsOwnSlot) {
    start();
    runUntil(3.0);
    const int a = animalIn(1), b = animalIn(3);
    drag(kolomCentre(1), kNowhere);  // a glides back to slot 1
    frame();
    drag(kolomCentre(3), kElsewhere);  // b last came from slot 3
    const Vec2 halfway = sticker(a)->position();
    ASSERT_FALSE(near(halfway, kolomCentre(1)));
    ASSERT_GT(std::abs(halfway.y - kolomCentre(1).y), 60);  // away from every slot

    drag(halfway, kNowhere);
    runFor(1.0);
    EXPECT_TRUE(near(sticker(a)->position(), kolomCentre(1)));
    EXPECT_TRUE(near(sticker(b)->position(), kolomCentre(3)));

    // Placed when caught like that, it is slot 1 that takes the next sticker.
    drag(kolomCentre(1), kNowhere);
    frame();
    drag(kolomCentre(3), kElsewhere);
    drag(sticker(a)->position(), kPlaces[a]);
    runFor(0.6);
    EXPECT_GE(animalIn(1), 0);
    EXPECT_EQ(animalIn(3), b);
}
