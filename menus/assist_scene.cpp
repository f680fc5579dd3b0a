/*
 * Lays out three rows of choices and writes each tap straight into the save record. `addTexts` and
 * `addRows` place labels, notes and buttons from the same three row tops, so a row moves as a
 * whole. A button's handler changes the record, saves it and moves the row's frame; nothing else
 * is redrawn. The record is read for the starting frames while the page is built, after which the
 * handlers keep frame and record together.
 */
#include "menus/assist_scene.h"

#include "core/ui/button_looks.h"
#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>
#include <array>
#include <string>

namespace quorvane {
namespace {

constexpr float kLabelLeft = 14;
constexpr float kChoicesLeft = 160;
constexpr float kChoiceWidth = 76, kChoiceHeight = 28, kChoiceGap = 10;
constexpr float kTimingTop = 56, kPaceTop = 118, kFallsTop = 180;
constexpr float kNoteBelow = 32;  // a row's note, under its buttons
constexpr platform::Color kChosen = platform::Color::rgb255(255, 214, 64);
constexpr platform::Color kSheet{0.98f, 0.95f, 0.86f, 0.92f};

std::shared_ptr<platform::Text> brownText(platform::Scene& scene, const platform::Runtime& runtime,
                                          const std::string& text, float size, float left, float top) {
    auto t = scene.view().add(runtime.newText(text, kMainFont, size));
    t->fill = kDarkBrown;
    t->anchorX = t->anchorY = 0;
    t->setPosition(left, top);
    return t;
}

// `kAssistPaces` must list the paces in the order of the buttons in `addRows`: 100, 90, 80. A pace
// it does not hold gives the list's length, for which `buttons.at` in `mark` finds no button and
// throws.
std::size_t paceIndex(int pace) {
    return static_cast<std::size_t>(std::find(kAssistPaces.begin(), kAssistPaces.end(), pace) - kAssistPaces.begin());
}

}  // namespace

void AssistScene::ChoiceRow::mark(std::size_t chosen) const {
    const auto& button = buttons.at(chosen);
    frame->setPosition(button->x, button->y);
}

void AssistScene::create(const platform::SceneParams&) {
    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    // Small brown notes would be lost over the house and the fence: they stand on a sheet.
    auto sheet = view().add(std::make_shared<platform::Rect>(464, 226));
    sheet->fill = kSheet;
    sheet->stroke = kDarkBrown;
    sheet->strokeWidth = 2;
    // Centred at 159 and 226 high, the sheet runs from 46 to 272: below the title's top at 8, and
    // behind the rows and the leaderboard note at 250.
    sheet->setPosition(platform::App::kContentWidth / 2, 159);
    addTexts();
    addRows();
    auto home = view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks("home.png", "homeover.png")));
    home->name = "assist.back";
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(game_.globals.leadsBackTo); };
}

void AssistScene::addTexts() {
    const auto& runtime = game_.app.runtime();
    auto title = brownText(*this, runtime, "Assist", 24, kLabelLeft, 8);
    title->name = "assist.title";
    brownText(*this, runtime, "Timing window:", 15, kLabelLeft, kTimingTop + 6);
    brownText(*this, runtime, "Opponents' pace:", 15, kLabelLeft, kPaceTop + 6);
    brownText(*this, runtime, "No falls:", 15, kLabelLeft, kFallsTop + 6);
    const std::array<std::pair<const char*, float>, 3> notes{
        {{"Wide: taps near the top count as perfect, farther off as good.", kTimingTop},
         {"Every opponent, Death too, drives at this share of his speed.", kPaceTop},
         {"The old man sits up again, and a missed tap never stops the chair.", kFallsTop}}};
    for (const auto& [note, top] : notes) {
        // Buttons are 28 high and the note starts 32 below their top, which leaves 4 units
        // between.
        auto line = brownText(*this, runtime, note, 10, kChoicesLeft, top + kNoteBelow);
        fitText(*line, 10, platform::App::kContentWidth - kChoicesLeft - 10);
    }
    auto board = brownText(*this, runtime, "A drag-race record set with an assist stays off the online leaderboard.",
                           10, kLabelLeft, 250);
    board->name = "assist.leaderboardNote";
    fitText(*board, 10, 410);
}

// A touch on a choice stores it at once and frames it.
void AssistScene::addRow(ChoiceRow& row, const char* name, float top, const std::vector<Choice>& choices,
                         std::size_t chosen) {
    const auto& runtime = game_.app.runtime();
    // Six units larger than a button each way, so 3 show on every side. It is added before the
    // buttons and so lies under them.
    row.frame = view().add(std::make_shared<platform::Rect>(kChoiceWidth + 6, kChoiceHeight + 6));
    row.frame->name = std::string("assist.") + name + "Chosen";
    row.frame->fill = kChosen;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        platform::LabelButtonDef def;
        def.label = choices[i].label;
        def.width = kChoiceWidth;
        def.height = kChoiceHeight;
        def.fontSize = 15;
        // `row` is held by reference and must outlive the button, as the three member rows do; a
        // local one would dangle. The change is copied, because the choices are temporaries gone
        // once the call to `addRow` ends.
        def.onRelease = [this, &row, i, change = choices[i].choose](const platform::TouchEvent&) {
            change(game_.myGameSettings);
            game_.save();
            row.mark(i);
        };
        auto button = view().add(std::make_shared<platform::LabelButton>(runtime, def));
        button->name = std::string("assist.") + choices[i].name;
        // Steps of 86 put the left edges at 160, 246 and 332.
        button->placeTopLeft(kChoicesLeft + static_cast<float>(i) * (kChoiceWidth + kChoiceGap), top);
        row.buttons.push_back(button);
    }
    // Marked last, since the frame takes its place from a button that must already be placed.
    row.mark(chosen);
}

void AssistScene::addRows() {
    // The last argument of each call below is an index into the choices listed before it, so
    // reordering them means changing it too.
    const SaveRecord& r = game_.myGameSettings;
    addRow(timing_, "timing", kTimingTop,
           {{"Standard", "timingStandard", [](SaveRecord& s) { s.assistTiming = AssistTiming::standard; }},
            {"Wide", "timingWide", [](SaveRecord& s) { s.assistTiming = AssistTiming::wide; }}},
           r.assistTiming == AssistTiming::wide ? 1 : 0);
    addRow(pace_, "pace", kPaceTop,
           {{"100 %", "pace100", [](SaveRecord& s) { s.assistPace = 100; }},
            {"90 %", "pace90", [](SaveRecord& s) { s.assistPace = 90; }},
            {"80 %", "pace80", [](SaveRecord& s) { s.assistPace = 80; }}},
           paceIndex(r.assistPace));
    addRow(falls_, "falls", kFallsTop,
           {{"Off", "fallsOff", [](SaveRecord& s) { s.assistNoFalls = false; }},
            {"On", "fallsOn", [](SaveRecord& s) { s.assistNoFalls = true; }}},
           r.assistNoFalls ? 1 : 0);
}

}  // namespace quorvane
