/*
 * Builds the pictures, texts and touch areas that lie around a race and gives them their starting
 * look. The make functions hand their objects back without putting them in the scene, so the
 * caller decides the layering and moves or hides them later. Ratings index one table of lights and
 * marks, and the starter's picture name picks the start card. Touches go straight to the callbacks
 * passed in; no race state is kept here.
 */
#include "race/race_hud.h"

#include "core/ui/ui_style.h"

#include <array>

namespace quorvane {
namespace {

constexpr const char* kFont = kMainFont;
// Left and down, as y grows downwards.
constexpr platform::Vec2 kShadowShift{-2, 2};

std::shared_ptr<platform::Image> wheelPart(const platform::Runtime& runtime, const std::string& file, float scale) {
    auto image = runtime.newImage(file);
    image->setScale(scale);
    return image;
}

// Each rating's light and the shape shown over it, in TapRating's order.
struct RatingLook {
    platform::Color light;
    const char* mark;
};
// TapRating's value is the index, so a change in the enum's order needs the same change here. The
// size must stay equal to that of TimingWheel::ratingMarks.
constexpr std::array<RatingLook, 3> kRatingLooks{{
    {{1, 0, 0, 1}, "hitperfect.png"},
    {{0, 1, 0, 1}, "hitgood.png"},
    {{0.5f, 0.5f, 0.5f, 1}, "hitmiss.png"},
}};

// What the starter does at the signal, told by his body's picture: the Wild West's fires a
// pistol; every other one swings his flag up.
struct StartCard {
    const char* starterBody;
    const char* card;
};
// Matched by the exact file name; another starter with a card of his own needs just one more
// entry.
constexpr std::array kStartCards{StartCard{"starta2.png", "uitlegschot.png"}};
constexpr const char* kFlagCard = "uitleg.png";

std::size_t indexOf(TapRating rating) {
    return static_cast<std::size_t>(rating);
}

void castShadow(platform::Image& image) {
    image.fill = platform::kBlack;
    image.alpha = 0.4f;
    image.setPosition(kShadowShift.x, kShadowShift.y);
}

}  // namespace

// Insertion order is drawing order: the shadows, the light, the rating marks, then the wheel and
// its plate on top.
TimingWheel makeTimingWheel(const platform::Runtime& runtime) {
    TimingWheel w;
    w.group = std::make_shared<platform::Group>();
    w.group->name = "timingwheel";
    w.wheelShadow = wheelPart(runtime, "draai.png", 0.6f);
    w.wheelShadow->name = "schaduwwiel";
    castShadow(*w.wheelShadow);
    w.plateShadow = wheelPart(runtime, "draai2.png", 0.7f);
    w.plateShadow->name = "schaduwbord";
    castShadow(*w.plateShadow);
    // The radius of 50 is wider than the window's 33, so the light fills the hole and the wheel
    // covers its edge.
    w.hitLight = std::make_shared<platform::Circle>(50);
    w.hitLight->name = "overwiel";
    w.hitLight->fill = {1, 0, 0, 1};
    w.hitLight->stroke = platform::kBlack;
    w.hitLight->strokeWidth = 1;
    w.wheel = wheelPart(runtime, "draai.png", 0.6f);
    w.wheel->name = "wiel";
    w.plate = wheelPart(runtime, "draai2.png", 0.7f);
    w.plate->name = "wiel2";
    for (const auto& part : std::initializer_list<platform::DisplayPtr>{w.wheelShadow, w.plateShadow, w.hitLight}) {
        w.group->insert(part);
    }
    // Over the light but under the wheel, so that the wheel frames the mark as it frames the
    // light.
    for (std::size_t i = 0; i < kRatingLooks.size(); ++i) {
        w.ratingMarks[i] = wheelPart(runtime, kRatingLooks[i].mark, 0.5f);  // drawn at twice the size
        w.ratingMarks[i]->visible = false;
        w.group->insert(w.ratingMarks[i]);
    }
    w.group->insert(w.wheel);
    w.group->insert(w.plate);
    return w;
}

// Positive rotation is clockwise, hence the minus: an angle of 90 is drawn at -90. The shadow
// turns along with the wheel, while the plate stands still.
void TimingWheel::turnTo(int angle) {
    wheel->rotation = static_cast<float>(-angle);
    wheelShadow->rotation = static_cast<float>(-angle);
}

// Showing one mark hides the other two, so a new rating replaces the last.
void TimingWheel::showRating(TapRating rating) {
    hitLight->fill = kRatingLooks[indexOf(rating)].light;
    for (std::size_t i = 0; i < ratingMarks.size(); ++i) ratingMarks[i]->visible = i == indexOf(rating);
}

// A hidden touch square also stops the boost key, since RaceControls presses only buttons that are
// shown.
void BoostButton::hide() {
    for (const auto& part : std::initializer_list<platform::DisplayPtr>{touchSquare, frame, icon, bar, left}) {
        part->visible = false;
    }
}

BoostButton makeBoostButton(const platform::Runtime& runtime, const std::string& icon, int count,
                            std::function<void()> onFire) {
    constexpr platform::Vec2 kCentre{25, 40};
    BoostButton b;
    platform::ImageButtonDef def;
    def.width = 50;
    def.height = 50;
    // Fires when the finger lifts, unlike the drive zone, where the moment of touching counts.
    def.onRelease = [fire = std::move(onFire)](const platform::TouchEvent&) { fire(); };
    b.touchSquare = std::make_shared<platform::ImageButton>(runtime, def);
    auto square = std::make_shared<platform::Rect>(50, 50);
    square->alpha = 0.5f;
    b.touchSquare->insert(square);
    b.touchSquare->setPosition(kCentre.x, kCentre.y);
    b.touchSquare->name = "boostbutton";
    b.frame = runtime.newImage("powerupkader.png");
    b.icon = runtime.newImage(icon);
    for (const auto& look : {b.frame, b.icon}) {
        look->setPosition(kCentre.x, kCentre.y);
        look->setScale(0.98f);
    }
    b.bar = std::make_shared<platform::Rect>(50, 50);
    b.bar->name = "boostbar";
    b.bar->fill = {0, 0, 1, 1};
    // Anchored at its lower edge, 40 + 25 = 65, so that scaling yScale down lowers the top and
    // leaves the foot in place.
    b.bar->anchorY = 1;
    b.bar->setPosition(kCentre.x, BoostButton::kBarBottom);
    b.bar->visible = false;
    b.left = runtime.newText(std::to_string(count), kFont, 15);
    b.left->name = "boostsleft";
    b.left->fill = platform::kBlack;
    b.left->setOutline(2.5f, platform::kWhite);  // it sits on the frame's corner and the picture
    b.left->setPosition(43, 56);
    b.left->visible = count > 0;
    return b;
}

DistanceSign makeDistanceSign(const platform::Runtime& runtime) {
    DistanceSign s;
    s.group = std::make_shared<platform::Group>();
    s.group->name = "distancesign";
    auto board = runtime.newImage("afstandsbord.png");
    board->setPosition(50, 290);
    s.number = runtime.newText("", kFont, 40);
    s.number->name = "distance";
    s.number->setPosition(50, 265);
    s.number->rotation = -10;
    s.number->fill = platform::Color::rgb255(89, 74, 57);
    s.group->insert(board);
    s.group->insert(s.number);
    // The board at 290 then rests at 590, below the 320 high screen; sliding the group to y = 0
    // brings it into view.
    s.group->y = DistanceSign::kRestingOffset;
    return s;
}

const char* startCardFor(const std::string& starterBody) {
    for (const StartCard& card : kStartCards) {
        if (starterBody == card.starterBody) return card.card;
    }
    return kFlagCard;
}

OpeningCover makeOpeningCover(const platform::Runtime& runtime, const std::string& title,
                              const std::string& starterBody) {
    OpeningCover o;
    // Reaches from -60 to 540 across and from -90 to 410 down, well past the screen's edges.
    o.cover = std::make_shared<platform::Rect>(600, 500);
    o.cover->name = "cover";
    o.cover->fill = platform::kBlack;
    o.cover->setPosition(240, 160);
    o.title = runtime.newText(title, kFont, 60);
    o.title->name = "title";
    o.title->setPosition(240, 160);
    // Our font is wider than the one the titles were sized for: a long title shrinks to fit.
    constexpr float kWidest = 460;
    // A title 575 wide gets the scale 460 / 575 = 0.8; one of 460 or less keeps its size.
    if (o.title->width() > kWidest) o.title->setScale(kWidest / o.title->width());
    // Above the timing wheel, clear of its pointer, so that the first turn can be seen.
    o.explanation = runtime.newImage(startCardFor(starterBody));
    o.explanation->name = "startcard";
    o.explanation->setPosition(380, 46);
    o.explanation->setScale(0.5f);
    o.explanation->alpha = 0;
    return o;
}

std::shared_ptr<platform::Text> makePlaceText(const platform::Runtime& runtime, const std::string& start) {
    auto place = runtime.newText(start, "Living Hell", 40);
    place->name = "place";
    // Anchored at the left, so a longer text grows to the right from x = 250.
    place->anchorX = 0;
    place->anchorY = 0;
    place->setAlign(platform::TextAlign::left);
    place->setOutline(2, platform::kBlack);  // white on white clouds would vanish
    place->setPosition(250, 10);
    return place;
}

std::shared_ptr<platform::ImageButton> makeDriveZone(const platform::Runtime& runtime,
                                                     std::function<void(double ageMs)> onTap) {
    platform::ImageButtonDef def;
    def.normal = "karleeg.png";
    def.pressed = "karleeg.png";
    // Starts at x = 100, which leaves the strip with the boost button free. Both states use one
    // picture, so a press changes nothing on screen.
    def.width = 400;
    def.height = 320;
    def.onPress = [tap = std::move(onTap)](const platform::TouchEvent& e) { tap(e.ageMs); };
    auto zone = std::make_shared<platform::ImageButton>(runtime, def);
    zone->placeTopLeft(100, 0);
    zone->name = "drivezone";
    return zone;
}

}  // namespace quorvane
