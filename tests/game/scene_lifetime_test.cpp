// Which screens exist after each switch, and which were built afresh by it, along the ways a
// player goes through the game.

#include "app/game.h"
#include "game_fixture.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// existing() and builtAfresh() look for these names and no others, so a scene left out of the list
// would go unnoticed by both.
const char* const kAllScenes[] = {"splash", "menu",  "levelselect", "level1", "level1metspin", "dragrace", "ads2",
                                  "bingo",  "shop1", "powerups",    "opties", "calibration",   "assist",   "ending"};

enum class How { go, back, waitFor };

struct Step {
    How how;
    const char* scene;  // gone to, or waited for
    bool built;         // its create ran on this switch
    std::set<std::string> existing;
    const char* leadsBackTo = nullptr;  // set first, as the screen that opens the assists or the ending does
};

class SceneLifetimeTest : public quorvane_test::GameTest {
protected:
    std::set<std::string> existing() {
        std::set<std::string> names;
        for (const char* name : kAllScenes)
            if (app->scenes().find(name)) names.insert(name);
        return names;
    }
    // Carries out one row of the table, then runs frames until its scene is current and no switch
    // is in progress. A waitFor row does nothing else: the game has to get there by itself, as
    // from ads2 to bingo. After 30 * 30 = 900 frames it gives up, and the caller's check of the
    // current scene reports the row.
    void take(const Step& step) {
        if (step.leadsBackTo) globals().leadsBackTo = step.leadsBackTo;
        if (step.how == How::go) goTo(step.scene);
        if (step.how == How::back) {
            key("back");
            frames(1);
        }
        for (int i = 0; i < 30 * 30 && (app->scenes().currentName() != step.scene || app->scenes().switching()); ++i)
            frames(1);
    }
    // A scene built afresh has a view that no earlier step saw.
    bool builtAfresh(const std::string& name) {
        // Compares the scene's view with those recorded earlier, then records the views of the
        // listed scenes that exist now. It therefore has to be called once per step, after the
        // switch: a second call for the same scene would find its view already recorded and give
        // false. A scene that does not exist gives false too.
        auto* scene = app->scenes().find(name);
        const bool fresh = scene && !seenViews_.contains(scene->viewPtr());
        for (const char* each : kAllScenes)
            if (auto* s = app->scenes().find(each)) seenViews_.insert(s->viewPtr());
        return fresh;
    }
    std::set<std::shared_ptr<platform::Group>> seenViews_;  // held, so that no new view takes an old one's place
};

TEST_F(SceneLifetimeTest, ScreensKeptOrBuiltAfreshAlongEveryWay) {
    const std::set<std::string> s{"splash"}, sc{"splash", "calibration"};
    // base is a copy, so s and sc stay as they are.
    auto with = [](std::set<std::string> base, std::initializer_list<const char*> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    // Each row starts from the state the earlier ones left. Splash stays throughout, and
    // calibration from its first visit on, hence s before it and sc after. Opties survives under
    // calibration, assist and ending, so returning to it builds nothing, but going to the menu
    // drops it. A race stays under assist, ads2 or ending and is gone once levelselect or bingo
    // follows: after level1 and assist, back gives a newly built levelselect beside splash and
    // calibration.
    const std::vector<Step> steps{
        {How::go, "menu", true, with(s, {"menu"})},
        {How::go, "opties", true, with(s, {"opties"})},
        {How::go, "calibration", true, sc},
        {How::go, "opties", true, with(sc, {"opties"})},
        {How::go, "calibration", false, with(sc, {"opties"})},
        {How::go, "opties", false, with(sc, {"opties"})},
        {How::go, "assist", true, with(sc, {"opties", "assist"})},
        {How::back, "opties", false, with(sc, {"opties"})},
        {How::go, "menu", true, with(sc, {"menu"})},
        {How::go, "shop1", true, with(sc, {"shop1"})},
        {How::back, "menu", true, with(sc, {"menu"})},
        {How::go, "powerups", true, with(sc, {"powerups"})},
        {How::back, "menu", true, with(sc, {"menu"})},
        {How::go, "levelselect", true, with(sc, {"levelselect"})},
        {How::back, "menu", true, with(sc, {"menu"})},
        {How::go, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "level1", true, with(sc, {"level1"})},
        {How::go, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "level1", true, with(sc, {"level1"})},
        {How::go, "assist", true, with(sc, {"level1", "assist"}), "levelselect"},
        {How::back, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "level1", true, with(sc, {"level1"})},
        {How::go, "ads2", true, with(sc, {"level1", "ads2"})},
        {How::waitFor, "bingo", true, with(sc, {"bingo"})},
        {How::go, "menu", true, with(sc, {"menu"})},
        {How::go, "dragrace", true, with(sc, {"dragrace"})},
        {How::go, "menu", true, with(sc, {"menu"})},
        {How::go, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "dragrace", true, with(sc, {"dragrace"})},
        {How::go, "ads2", true, with(sc, {"dragrace", "ads2"})},
        {How::waitFor, "bingo", true, with(sc, {"bingo"})},
        {How::go, "menu", true, with(sc, {"menu"})},
        {How::go, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "level1metspin", true, with(sc, {"level1metspin"})},
        {How::go, "ending", true, with(sc, {"level1metspin", "ending"}), "levelselect"},
        {How::back, "levelselect", true, with(sc, {"levelselect"})},
        {How::go, "level1metspin", true, with(sc, {"level1metspin"})},
        {How::go, "ending", true, with(sc, {"level1metspin", "ending"}), "ads2"},
        {How::back, "ads2", true, with(sc, {"level1metspin", "ads2"})},
        {How::waitFor, "bingo", true, with(sc, {"bingo"})},
        {How::go, "menu", true, with(sc, {"menu"})},
        {How::go, "opties", true, with(sc, {"opties"})},
        {How::go, "ending", true, with(sc, {"opties", "ending"}), "opties"},
        {How::back, "opties", false, with(sc, {"opties"})},
        {How::go, "menu", true, with(sc, {"menu"})},
    };
    boot(quorvane::defineAllScenes);
    ASSERT_EQ(existing(), s);
    // Called to record the views that exist after boot; the result is not needed.
    builtAfresh("splash");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        take(step);
        // Stops the walk at the first wrong screen, since the rows after it start from this one.
        ASSERT_EQ(app->scenes().currentName(), step.scene) << "step " << i;
        EXPECT_EQ(builtAfresh(step.scene), step.built) << "step " << i << " to " << step.scene;
        EXPECT_EQ(existing(), step.existing) << "step " << i << " to " << step.scene;
    }
}

}  // namespace
