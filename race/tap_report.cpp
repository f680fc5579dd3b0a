#include "race/tap_report.h"

#include "core/input_actions.h"
#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

namespace p = platform;

// The advice: the first row that fits wins; the last fits every race.

bool noTurns(const TapCounts& c) {
    return c.turns() == 0;
}
bool manyTurnsMissed(const TapCounts& c) {
    return c.missedTurns * 5 >= c.turns();
}
bool mostlyLate(const TapCounts& c) {
    return c.late * 2 > c.taps();
}
bool mostlyEarly(const TapCounts& c) {
    return c.early * 2 > c.taps();
}
bool manyMisses(const TapCounts& c) {
    return c.miss * 5 >= c.taps();
}
bool mostlyPerfect(const TapCounts& c) {
    return c.perfect * 4 >= c.taps() * 3;
}
bool always(const TapCounts&) {
    return true;
}

struct AdviceRule {
    TapAdvice advice;
    bool (*fits)(const TapCounts&);
    const char* sentence;
};

constexpr std::array kAdviceRules{
    AdviceRule{TapAdvice::firstTaps, noTurns, "Tap as the mark on the wheel comes round to the top."},
    AdviceRule{TapAdvice::everyTurn, manyTurnsMissed, "Tap once on every turn: a missed turn costs the most push."},
    AdviceRule{TapAdvice::late, mostlyLate, "You tap a little late: tap just as the mark reaches the top."},
    AdviceRule{TapAdvice::early, mostlyEarly, "You tap a little early: wait for the mark to reach the top."},
    AdviceRule{TapAdvice::findTheBeat, manyMisses, "Find the beat: follow the mark round and tap at the top."},
    AdviceRule{TapAdvice::perfect, mostlyPerfect, "Perfect timing! Keep that beat all race long."},
    AdviceRule{TapAdvice::steady, always, "Steady pushing! Tap right at the top for perfect pushes."},
};

// Looks, in screen units.

constexpr p::Color kPanel = p::Color::rgb255(92, 62, 32);
constexpr p::Color kPanelEdge = p::Color::rgb255(50, 30, 12);
constexpr p::Color kInk = p::Color::rgb255(255, 244, 220);
constexpr p::Color kHighlight = p::Color::rgb255(255, 220, 120);
constexpr p::Color kChartBack = p::Color::rgb255(60, 38, 18);
constexpr p::Color kPerfectColour{1, 0, 0, 1};  // the hit light's colours
constexpr p::Color kGoodColour{0, 1, 0, 1};
constexpr p::Color kMissColour{0.72f, 0.72f, 0.72f, 1};  // lighter than the hit light's: it is on brown
constexpr p::Color kMissedTurnColour = kHighlight;

constexpr float kPanelWidth = 452, kPanelHeight = 296;
constexpr float kWheelScale = 0.45f, kPlateScale = 0.52f;
constexpr float kFirstRing = 62, kRingGap = 7, kOutermostRing = 106;
constexpr float kMarkSize = 9, kKeySize = 14;
constexpr float kRightColumn = 258, kRightEdge = 452;
constexpr float kChartTop = 178, kChartHeight = 56;

struct MarkLook {
    TapMark mark;
    const char* name;  // of the mark and of its count
    const char* label;
    p::Color colour;
    const char* picture;  // the hit light's symbol for the rating; a missed turn has none
};

constexpr std::array kMarkLooks{
    MarkLook{TapMark::perfect, "perfect", "Perfect", kPerfectColour, "hitperfect.png"},
    MarkLook{TapMark::good, "good", "Good", kGoodColour, "hitgood.png"},
    MarkLook{TapMark::miss, "miss", "Miss", kMissColour, "hitmiss.png"},
    MarkLook{TapMark::missedTurn, "missedturn", "Turns missed", kMissedTurnColour, nullptr},
};

const MarkLook& lookOf(TapMark mark) {
    return *std::find_if(std::begin(kMarkLooks), std::end(kMarkLooks),
                         [mark](const MarkLook& look) { return look.mark == mark; });
}

// A rating's mark is the hit light's symbol (star, tick, cross) in the light's colour, so that
// the shape tells it as well as the colour; a missed turn is a ring.
p::DisplayPtr markShape(const p::Runtime& runtime, TapMark mark, float size) {
    const MarkLook& look = lookOf(mark);
    if (look.picture) {
        auto symbol = runtime.newImage(look.picture);
        symbol->fill = look.colour;
        symbol->setScale(size / symbol->width());
        return symbol;
    }
    auto ring = std::make_shared<p::Circle>(size / 2 - 1);
    ring->fill = p::kClear;
    ring->stroke = look.colour;
    ring->strokeWidth = 2;
    return ring;
}

std::shared_ptr<p::Circle> plainDot(TapMark mark) {
    auto dot = std::make_shared<p::Circle>(kMarkSize * 0.35f);
    dot->fill = lookOf(mark).colour;
    return dot;
}

std::shared_ptr<p::Text> text(const p::Runtime& runtime, const std::string& words, float size, p::Color colour) {
    auto t = runtime.newText(words, kMainFont, size);
    t->fill = colour;
    return t;
}

std::shared_ptr<p::Text> leftText(const p::Runtime& runtime, const std::string& words, float size, float x, float y) {
    auto t = text(runtime, words, size, kInk);
    t->setAlign(p::TextAlign::left);
    t->anchorX = 0;
    t->setPosition(x, y);
    return t;
}

// The marks round the wheel. A mark sits at the angle its tap was rated at, where the
// wheel's mark stood then: the wheel turns anticlockwise, so early taps lie right of the top
// and late ones left of it. Marks that would cover each other stack outward in rings; a
// column too tall for the room is pressed together, so that every tap still has its mark.

struct StackedMark {
    TapMark mark;
    int angle;
    int ring;
};

float degreesApart(int a, int b) {
    const int d = std::abs(a - b) % 360;
    return static_cast<float>(std::min(d, 360 - d));
}

// The best ratings take the inner rings first, so a perfect column starts at the wheel even
// where good taps lie close beside the top.
std::vector<StackedMark> stackMarks(std::vector<TapEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TapEntry& a, const TapEntry& b) { return a.mark < b.mark; });
    std::vector<StackedMark> stacked;
    std::vector<std::vector<int>> rings;
    for (const TapEntry& e : entries) {
        std::size_t ring = 0;
        for (; ring < rings.size(); ++ring) {
            const float radius = kFirstRing + kRingGap * static_cast<float>(ring);
            const float apart = 0.8f * kMarkSize / radius * 180 / std::numbers::pi_v<float>;
            if (std::all_of(rings[ring].begin(), rings[ring].end(),
                            [&](int other) { return degreesApart(e.angle, other) >= apart; }))
                break;
        }
        if (ring == rings.size()) rings.emplace_back();
        rings[ring].push_back(e.angle);
        stacked.push_back({e.mark, e.angle, static_cast<int>(ring)});
    }
    return stacked;
}

p::Vec2 onWheel(int angle, float radius) {
    const float a = static_cast<float>(angle) * std::numbers::pi_v<float> / 180;
    return {TapReport::kWheelX - radius * std::sin(a), TapReport::kWheelY - radius * std::cos(a)};
}

// Every missed turn is judged at the bottom, where their rings would pile into one bar: one
// ring stands for them all, with their count beside it.
std::vector<TapEntry> oneMissedTurn(const std::vector<TapEntry>& entries) {
    std::vector<TapEntry> kept;
    bool missedTurnKept = false;
    for (const TapEntry& e : entries) {
        if (e.mark == TapMark::missedTurn && std::exchange(missedTurnKept, true)) continue;
        kept.push_back(e);
    }
    return kept;
}

void addMarks(p::Group& panel, const p::Runtime& runtime, const TapLog& log) {
    const auto stacked = stackMarks(oneMissedTurn(log.entries()));
    int rings = 0;
    for (const auto& m : stacked) rings = std::max(rings, m.ring + 1);
    const float gap =
        rings > 1 ? std::min(kRingGap, (kOutermostRing - kFirstRing) / static_cast<float>(rings - 1)) : kRingGap;
    // Symbols pressed closer than about half their size blur into their outlines: then the
    // inner ring keeps them and the marks beyond are plain dots of their colour, drawn behind.
    const bool pressed = gap < kMarkSize * 0.55f;
    const int missedTurns = log.counts().missedTurns;
    std::vector<p::DisplayPtr> dots, symbols;
    for (const auto& m : stacked) {
        const bool dot = pressed && m.ring > 0;
        auto shape = dot ? plainDot(m.mark) : markShape(runtime, m.mark, kMarkSize);
        shape->name = std::string("tapmark.") + lookOf(m.mark).name;
        const p::Vec2 at = onWheel(m.angle, kFirstRing + gap * static_cast<float>(m.ring));
        shape->setPosition(at.x, at.y);
        (dot ? dots : symbols).push_back(shape);
        if (m.mark == TapMark::missedTurn && missedTurns > 1) {
            auto count = text(runtime, "x" + std::to_string(missedTurns), 12, kMissedTurnColour);
            count->name = "tapmark.missedturn.count";
            count->setAlign(p::TextAlign::left);
            count->anchorX = 0;
            count->setPosition(at.x + kMarkSize * 0.75f, at.y);
            symbols.push_back(count);
        }
    }
    for (const auto& shape : dots) panel.insert(shape);
    for (const auto& shape : symbols) panel.insert(shape);
}

void addWheel(p::Group& panel, const p::Runtime& runtime, const TapLog& log) {
    auto wheel = runtime.newImage("draai.png");
    wheel->setScale(kWheelScale);
    wheel->setPosition(TapReport::kWheelX, TapReport::kWheelY);
    auto plate = runtime.newImage("draai2.png");
    plate->name = "tapreport.wheel";
    plate->setScale(kPlateScale);
    plate->setPosition(TapReport::kWheelX, TapReport::kWheelY);
    panel.insert(wheel);
    panel.insert(plate);
    for (const auto& [words, x] : {std::pair{"late", TapReport::kWheelX - 72}, {"early", TapReport::kWheelX + 72}}) {
        auto side = text(runtime, words, 12, kHighlight);
        side->setPosition(x, 52);
        panel.insert(side);
    }
    addMarks(panel, runtime, log);
}

// The counts, with each kind's mark as its key.

int countOf(const TapCounts& c, TapMark mark) {
    switch (mark) {
        case TapMark::perfect:
            return c.perfect;
        case TapMark::good:
            return c.good;
        case TapMark::miss:
            return c.miss;
        case TapMark::missedTurn:
            break;
    }
    return c.missedTurns;
}

void addCounts(p::Group& panel, const p::Runtime& runtime, const TapCounts& counts) {
    constexpr float kFirstRow = 78, kRowGap = 23, kCountWidth = 40;
    float y = kFirstRow;
    for (const MarkLook& look : kMarkLooks) {
        auto key = markShape(runtime, look.mark, kKeySize);
        key->setPosition(kRightColumn + 4, y);
        auto label = leftText(runtime, look.label, 15, kRightColumn + 16, y);
        fitText(*label, 15, kRightEdge - kCountWidth - kRightColumn - 16);
        auto count = text(runtime, std::to_string(countOf(counts, look.mark)), 15, kHighlight);
        count->name = std::string("tapreport.count.") + look.name;
        count->setAlign(p::TextAlign::right);
        count->anchorX = 1;
        count->setPosition(kRightEdge, y);
        fitText(*count, 15, kCountWidth);
        for (const p::DisplayPtr& part : std::initializer_list<p::DisplayPtr>{key, label, count}) panel.insert(part);
        y += kRowGap;
    }
}

// The push power over the race, as steps: it changes only at a tap or a missed turn.

std::shared_ptr<p::Rect> line(float left, float top, float width, float height) {
    auto r = std::make_shared<p::Rect>(std::max(width, 2.0f), std::max(height, 2.0f));
    r->anchorX = r->anchorY = 0;
    r->fill = kHighlight;
    r->setPosition(left, top);
    return r;
}

void addChart(p::Group& panel, const p::Runtime& runtime, const TapLog& log) {
    constexpr float kLeft = kRightColumn + 14, kWidth = kRightEdge - kLeft;
    panel.insert(leftText(runtime, "Push power", 13, kRightColumn, kChartTop - 12));
    auto chart = std::make_shared<p::Group>();
    chart->name = "tapreport.chart";
    auto back = std::make_shared<p::Rect>(kWidth, kChartHeight);
    back->anchorX = back->anchorY = 0;
    back->fill = kChartBack;
    back->setPosition(kLeft, kChartTop);
    chart->insert(back);
    for (const auto& [words, y] : {std::pair{"13", kChartTop + 5}, {"0", kChartTop + kChartHeight - 5}}) {
        auto label = text(runtime, words, 10, kInk);
        label->setAlign(p::TextAlign::right);
        label->anchorX = 1;
        label->setPosition(kLeft - 3, y);
        chart->insert(label);
    }
    panel.insert(chart);

    const double span = log.endMs() - log.firstPushMs();
    if (!log.pushed() || span <= 0) return;
    auto xOf = [&](double ms) { return kLeft + static_cast<float>((ms - log.firstPushMs()) / span) * (kWidth - 2); };
    auto yOf = [&](int power) {
        return kChartTop + kChartHeight - 2 -
               static_cast<float>(power) / TimingDrive::kMaxPushPower * (kChartHeight - 4);
    };
    // Each level is one line up to the next change, and the rise or fall joins the two.
    float x = xOf(log.firstPushMs());
    int power = 0;
    for (const TapEntry& e : log.entries()) {
        if (e.pushPower == power) continue;
        const float nextX = xOf(e.timeMs);
        chart->insert(line(x, yOf(power), nextX - x + 2, 2));
        chart->insert(
            line(nextX, std::min(yOf(power), yOf(e.pushPower)), 2, std::abs(yOf(e.pushPower) - yOf(power)) + 2));
        x = nextX;
        power = e.pushPower;
    }
    chart->insert(line(x, yOf(power), xOf(log.endMs()) - x + 2, 2));
}

void addAdvice(p::Group& panel, const p::Runtime& runtime, const TapCounts& counts) {
    constexpr float kTop = kChartTop + kChartHeight + 8, kHeight = 44, kWidth = kRightEdge - kRightColumn;
    auto advice = text(runtime, std::string(sentenceOf(adviceFor(counts))), 15, kHighlight);
    advice->name = "tapreport.advice";
    advice->setWrapWidth(kWidth);
    advice->anchorY = 0;
    advice->setPosition(kRightColumn + kWidth / 2, kTop);
    fitText(*advice, 15, kWidth, kHeight);
    panel.insert(advice);
}

std::shared_ptr<p::Group> makePanel(const p::Runtime& runtime, const TapLog& log) {
    auto panel = std::make_shared<p::Group>();
    auto shade = std::make_shared<p::Rect>(p::App::kContentWidth, p::App::kContentHeight);
    shade->anchorX = shade->anchorY = 0;
    shade->fill = {0, 0, 0, 0.55f};
    panel->insert(shade);
    auto plate = std::make_shared<p::Rect>(kPanelWidth, kPanelHeight);
    plate->setPosition(p::App::kContentWidth / 2, p::App::kContentHeight / 2);
    plate->fill = kPanel;
    plate->stroke = kPanelEdge;
    plate->strokeWidth = 3;
    panel->insert(plate);
    auto title = text(runtime, "Your taps", 22, kInk);
    title->setPosition((kRightColumn + kRightEdge) / 2, 40);
    fitText(*title, 22, kRightEdge - kRightColumn);
    panel->insert(title);
    auto hint = text(runtime, "Tap to close", 11, kInk);
    hint->alpha = 0.7f;
    hint->setPosition(TapReport::kWheelX, 294);
    panel->insert(hint);

    const TapCounts counts = log.counts();
    addWheel(*panel, runtime, log);
    addCounts(*panel, runtime, counts);
    addChart(*panel, runtime, log);
    addAdvice(*panel, runtime, counts);
    return panel;
}

}  // namespace

TapAdvice adviceFor(const TapCounts& counts) {
    for (const AdviceRule& rule : kAdviceRules) {
        if (rule.fits(counts)) return rule.advice;
    }
    return TapAdvice::steady;
}

std::string_view sentenceOf(TapAdvice advice) {
    return std::find_if(std::begin(kAdviceRules), std::end(kAdviceRules),
                        [advice](const AdviceRule& rule) { return rule.advice == advice; })
        ->sentence;
}

// The whole screen is one button, so that a tap anywhere closes it and the key focus, which
// cannot reach the sheet beneath, rests on it: Enter closes it too.
void TapReport::open(p::Group& screen, const TapLog& log, std::weak_ptr<p::ImageButton> opener) {
    if (isOpen()) return;
    p::ImageButtonDef def;
    def.width = p::App::kContentWidth;
    def.height = p::App::kContentHeight;
    def.onRelease = [this](const p::TouchEvent&) { close(); };
    root_ = std::make_shared<p::ImageButton>(app_.runtime(), def);
    root_->name = "tapreport";
    root_->placeTopLeft(0, 0);
    auto panel = makePanel(app_.runtime(), log);
    panel->setPosition(-p::App::kContentWidth / 2, -p::App::kContentHeight / 2);  // screen units inside
    root_->insert(panel);
    screen.insert(root_);
    opener_ = std::move(opener);
    keys_ = app_.addKeyListener([this](const p::KeyEvent& key) { return onKey(key); });
}

bool TapReport::onKey(const p::KeyEvent& key) {
    const InputAction action = screenAction(key.name);
    if (action != InputAction::back && action != InputAction::menu) return false;
    if (key.phase == p::KeyPhase::up) close();
    return true;
}

void TapReport::close() {
    release();
    auto& focus = app_.focus();
    if (auto opener = opener_.lock(); opener && focus.shown()) focus.focusOn(opener);
}

void TapReport::release() {
    if (root_) root_->removeSelf();
    root_.reset();
    keys_.cancel();
}

void TapReport::toFront() {
    if (root_) root_->toFront();
}

}  // namespace quorvane
