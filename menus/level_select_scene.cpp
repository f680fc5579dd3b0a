/*
 * Builds the career map from the layout tables and the saved progress. create() lays the
 * backgrounds, then each open area's map, buttons and pulse timers, then the badges, and lets the
 * strip glide to the newest area. Touching a level button stores its id in the globals and brings
 * in the prize panel; releasing it starts the race. The buttons_ map links the steps: addButton
 * fills it, and the pulse timers look their targets up in it.
 */
#include "menus/level_select_scene.h"

#include "core/back_key.h"
#include "core/level_catalogue.h"
#include "core/ui/button_looks.h"
#include "core/scene_names.h"

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kStripTop = 10;
constexpr float kStripWidth = 570, kStripHeight = 380;
// One unit more than kPanelAwayDistance: at 20.5 units sideways the prize panel already leaves
// while the strip does not scroll yet.
constexpr float kTakeoverDistance = 21;  // a sideways drag beyond this scrolls the strip
constexpr float kPanelAwayDistance = 20;
// The strip starts below the screen's top and runs past its bottom: its pages are drawn for the
// part of it on screen, and a band of the board's wood fills the screen above it.
constexpr float kPageCentreY = (platform::App::kContentHeight - kStripTop) / 2;
constexpr platform::Color kBoardWood = platform::Color::rgb255(181, 122, 69);
constexpr double kGlideMs = 2000;
constexpr double kPulseEveryMs = 2000;
constexpr PulseTiming kLevelPulse{950, 1000};
constexpr int kPocketMoney = 10;

float pageLeft(int area) {
    return kPageWidth * static_cast<float>(area - 1);
}

// The drag-race button stays with its touch: a drag never hands it over to the strip.
class StayingButton : public platform::ImageButton {
public:
    StayingButton(const platform::Runtime& runtime, platform::ImageButtonDef def)
        : ImageButton(runtime, std::move(def)) {
        // Replaces the base class's touch handler. A move only updates the look, pressed while the
        // finger is on the button, and counts as handled; the other phases go to the usual
        // handling.
        DisplayObject::onTouch = [this](const platform::TouchEvent& e) {
            if (e.phase != platform::TouchPhase::moved) return handleTouch(e);
            showPressed(pressed() && containsLocal(contentToLocal({e.x, e.y})));
            return true;
        };
    }
};

// The button the area's lead timer pulses: 302 for area 2, but 1 for area 1, which has no final
// race.
int leadButton(const AreaLayout& area) {
    return area.finalRace != kNoLevel ? area.finalRace : area.regular[0];
}

}  // namespace

// Limits the saved count to the areas that exist, so 0 still opens the first and 12 opens all 8.
int LevelSelectScene::openAreas() const {
    return std::clamp(game_.myGameSettings.levels, 1, kAreaCount);
}

// Wins are stored by slot, not by level id, so the id is translated first; an id without a slot
// counts as not won.
bool LevelSelectScene::won(int levelId) const {
    const auto slot = slotOfId(levelId);
    return slot && at1(game_.myGameSettings.levelsWon, *slot) == 1;
}

// Needs a win in all three regular entries. A kNoLevel entry is not skipped, so this is meant for
// areas with three levels.
bool LevelSelectScene::finalRaceOpen(const AreaLayout& area) const {
    return std::all_of(area.regular.begin(), area.regular.end(), [this](int id) { return won(id); });
}

void LevelSelectScene::create(const platform::SceneParams&) {
    game_.app.setBackground(platform::kBlack);
    game_.app.setIdleTimer(true);

    const bool pocketMoney = at1(game_.myGameSettings.outfit, 6) == kPocketMoney;
    panel_.emplace(game_.app.runtime(), pocketMoney ? " x2" : "");

    const int areas = openAreas();
    platform::ScrollViewDef strip;
    strip.top = kStripTop;
    strip.width = kStripWidth;
    strip.height = kStripHeight;
    // With 8 areas this is 3360 + 570 = 3930, which leaves 3360 units to scroll: exactly the left
    // edge of page 8. With one area there is nothing to scroll.
    strip.scrollWidth = kPageWidth * static_cast<float>(areas - 1) + kStripWidth;  // the last page can come to rest
    strip.vertical = false;
    strip.bounce = false;
    strip.takeoverDistance = kTakeoverDistance;
    auto band = view().add(std::make_shared<platform::Rect>(platform::App::kContentWidth, kStripTop));
    band->name = "levelselect.band";
    band->anchorX = band->anchorY = 0;
    band->fill = kBoardWood;
    strip_ = view().add(std::make_shared<platform::ScrollView>(game_.app.runtime(), strip));
    strip_->name = "strip";

    // All backgrounds go in before the first map, so that none of them covers a map or a button.
    for (int area = 1; area <= areas; ++area) {
        auto page = strip_->content().add(game_.app.runtime().newImage("levelselect.png"));
        page->setPosition(pageLeft(area) + kPageWidth / 2, kPageCentreY);
        // Mirroring every other page makes the same edge of the picture meet itself at each seam.
        if (area % 2 == 1) page->xScale = -1;
    }
    for (const auto& area : kAreas) {
        if (area.area <= areas) addPage(area);
    }
    addBadges();
    // The content moves left, hence the minus sign: with 3 open areas it glides to -960.
    strip_->scrollTo(-pageLeft(areas), 0, kGlideMs);
    addHome();
    // Inserted last, so that the panel lies above the strip and the home button.
    view().insert(panel_->group());
}

// For a mouse, which has no back key: it leads where back does.
void LevelSelectScene::addHome() {
    auto home = view().add(
        std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks("home.png", "homeover.png")));
    home->name = "levelselect.home";
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) { followBack(game_); };
}

// Drops the running pulses before the scene leaves; the timers that start them are tied to
// untilHide().
void LevelSelectScene::hide(platform::Phase phase) {
    if (phase == platform::Phase::will) pulser_.clear();
}

// The buttons must be added before the timers, because startPulseTimer looks in buttons_ to see
// whether the lead button exists.
void LevelSelectScene::addPage(const AreaLayout& area) {
    auto map = strip_->content().add(game_.app.runtime().newImage(area.map));
    map->setPosition(pageLeft(area.area) + kPageWidth / 2, kPageCentreY);
    for (int id : area.regular) {
        if (id != kNoLevel) addButton(area, id);
    }
    if (area.finalRace != kNoLevel && finalRaceOpen(area)) addButton(area, area.finalRace);
    for (const auto& timer : kPulseTimers) {
        if (timer.area == area.area) startPulseTimer(timer);
    }
}

void LevelSelectScene::addButton(const AreaLayout& area, int levelId) {
    const LevelButtonLayout& layout = buttonLayout(levelId);
    platform::ImageButtonDef def = buttonLooks(layout.normal, layout.pressed, layout.width, layout.height);
    std::shared_ptr<platform::ImageButton> button;
    if (levelId == kDragRace) {
        button = std::make_shared<StayingButton>(game_.app.runtime(), std::move(def));
        button->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::dragrace); };
    } else {
        button = std::make_shared<platform::ImageButton>(game_.app.runtime(), std::move(def));
        // The panel follows the touch through onEvent, while the race starts only on release.
        button->onEvent = [this, levelId](const platform::TouchEvent& e) { touchLevel(levelId, e); };
        button->onRelease = [this, levelId](const platform::TouchEvent&) { startLevel(levelId); };
    }
    button->name = levelId == kDragRace ? "level.dragrace" : "level." + std::to_string(levelId);
    // Layout positions count from the page's own left edge: level 302 in area 2 lands at 480 + 135
    // = 615.
    button->placeTopLeft(pageLeft(area.area) + layout.left, layout.top);
    strip_->content().insert(button);
    buttons_[levelId] = button;
}

void LevelSelectScene::touchLevel(int levelId, const platform::TouchEvent& touch) {
    if (touch.phase == platform::TouchPhase::began) {
        // startLevel passes on only a scene name, so the chosen level is left in the globals at
        // the first touch.
        game_.globals.selectedLevel = levelId;
        panel_->refresh(levelId);
        panel_->slideIn();
    } else if (touch.phase == platform::TouchPhase::moved) {
        // Measured from where the touch began, in both directions: a vertical drag sends the panel
        // away too, although the strip scrolls only sideways.
        const float dx = std::abs(touch.x - touch.xStart), dy = std::abs(touch.y - touch.yStart);
        if ((dx > kPanelAwayDistance || dy > kPanelAwayDistance) && panel_->slidingIn()) panel_->slideOut();
    }
}

void LevelSelectScene::startLevel(int levelId) {
    panel_->group()->visible = false;
    game_.app.scenes().gotoScene(levelId == kSpinRaceId ? scene::level1metspin : scene::level1);
}

void LevelSelectScene::startPulseTimer(const PulseTimerLayout& timer) {
    // Relies on kAreas being listed in area order, area 1 at index 0. The timers may keep a
    // reference to the entry, since the table outlives them.
    const AreaLayout& area = kAreas.at(static_cast<std::size_t>(timer.area - 1));
    const float scale = timer.scale;
    if (timer.members == PulseMembers::regulars) {
        untilHide() += game_.app.scheduler().every(kPulseEveryMs, [this, &area, scale] {
            for (int id : area.regular) {
                // Wins are looked up at every tick. The area must have three real levels: at()
                // throws for an id without a button, which is why only areas 2 to 6 have such a
                // timer.
                if (!won(id)) pulser_.pulse({{buttons_.at(id), scale, scale}}, kLevelPulse);
            }
        });
        return;
    }
    const int lead = leadButton(area);
    // A final race that is still closed has no button, so no timer starts. The drag race is exempt
    // from the win test because it has no level id.
    if (!buttons_.contains(lead) || (lead != kDragRace && won(lead))) return;
    untilHide() += game_.app.scheduler().every(kPulseEveryMs, [this, lead, scale] {
        pulser_.pulse({{buttons_.at(lead), scale, scale}}, kLevelPulse);
    });
}

void LevelSelectScene::addBadges() {
    for (const auto& badge : kBadges) {
        const auto area = areaOfSlot(badge.slot);
        // Badges of areas still closed are skipped even when the slot is marked as won, since
        // their page is not on the strip.
        if (!area || *area > openAreas() || at1(game_.myGameSettings.levelsWon, badge.slot) != 1) continue;
        auto reward = strip_->content().add(game_.app.runtime().newImage("reward.png"));
        reward->name = "badge." + std::to_string(badge.slot);
        reward->setPosition(pageLeft(*area) + badge.x, badge.y);
        reward->setScale(badge.scale);
        reward->rotation = badge.rotation;
    }
}

}  // namespace quorvane
