/*
 * Shows a card over the menu on which the player enters a leaderboard name, by touch, by keyboard
 * or with a cursor over the key grid. Grid keys go through press() and typed characters through
 * type(); both change name_ and then redraw with showName(). send() hands a valid name to the
 * leaderboard, and waiting_ blocks edits until the answer, which closes the card or shows the
 * problem. card_ doubles as the sign that the screen is open.
 */
#include "menus/name_screen.h"

#include "core/input_actions.h"
#include "core/ui/ui_style.h"

#include <platform/services.h>

#include <cctype>

namespace quorvane {
namespace {

constexpr std::size_t kMinName = 3, kMaxName = 16;
// Also the cursor's step for up and down. The 39 keys make three rows of ten and one of nine.
constexpr int kColumns = 10;
constexpr float kKeyWidth = 36, kKeyHeight = 30, kKeyGap = 4, kGridLeft = 42, kGridTop = 150;
// Six digits and three word keys with eight gaps take 216 + 147 + 32 = 395 units, against 396 for
// a full row.
constexpr float kWordKeyWidth = 49;  // Space, Del and OK: the last row fits the width of the others
// The order sets both the place on the card and the cursor's index, so kGrid[i] and keys_[i] must
// stay the same key.
const std::vector<std::string> kGrid = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",     "L",   "M",
                                        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X",     "Y",   "Z",
                                        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Del", "OK"};
constexpr const char* kSpace = "Space";
constexpr const char* kDelete = "Del";
constexpr const char* kOk = "OK";

float keyWidth(const std::string& label) {
    return label.size() == 1 ? kKeyWidth : kWordKeyWidth;
}

}  // namespace

// Capitalises the first letter of each word and lowers the rest, whatever case was typed: "jAN dE"
// becomes "Jan De". Digits pass unchanged.
char letterFor(char key, const std::string& name) {
    const bool wordStart = name.empty() || name.back() == ' ';
    return static_cast<char>(wordStart ? std::toupper(key) : std::tolower(key));
}

// An empty result means that the name can be sent. The length test comes first, so back() is not
// reached with an empty name.
std::string namePrompt(const std::string& name) {
    if (name.size() < kMinName) return "At least 3 letters";
    if (name.back() == ' ') return "No space at the end";
    return {};
}

void NameScreen::open() {
    // Opening twice leaves the first card alone. The name and the cursor are not reset, so a
    // reopened card shows what was typed before.
    if (card_) return;
    const auto& runtime = game_.app.runtime();
    card_ = std::make_shared<platform::Group>();
    card_->name = "namescreen";
    auto backdrop = std::make_shared<platform::Rect>(480.0f, 320.0f);
    backdrop->anchorX = backdrop->anchorY = 0;
    backdrop->fill = {0, 0, 0, 0.8f};
    backdrop->onTouch = [](const platform::TouchEvent&) { return true; };  // the menu below stays still
    card_->insert(backdrop);
    auto title = runtime.newText("Your name on the online leaderboard", kMainFont, 20);
    title->setPosition(240, 40);
    card_->insert(title);
    nameText_ = runtime.newText("", kMainFont, 26);
    nameText_->name = "namescreen.name";
    nameText_->fill = platform::Color::rgb255(255, 220, 120);
    nameText_->setPosition(240, 85);
    card_->insert(nameText_);
    promptText_ = runtime.newText("", kMainFont, 14);
    promptText_->name = "namescreen.prompt";
    promptText_->setPosition(240, 118);
    card_->insert(promptText_);
    buildGrid();
    parent_.insert(card_);
    keyListener_ = game_.app.addKeyListener([this](const platform::KeyEvent& key) { return onKey(key); });
    // Must follow buildGrid(), because it reads the key under the cursor.
    showName();
}

void NameScreen::buildGrid() {
    const auto& runtime = game_.app.runtime();
    cursorMark_ = std::make_shared<platform::Rect>(kKeyWidth + 6, kKeyHeight + 6);
    cursorMark_->fill = platform::Color::rgb255(255, 220, 120);
    // Goes in before the keys, so that it lies behind them and shows as a rim.
    card_->insert(cursorMark_);
    float left = kGridLeft, top = kGridTop;
    for (std::size_t i = 0; i < kGrid.size(); ++i) {
        const std::string label = kGrid[i];
        platform::LabelButtonDef def;
        def.label = label;
        def.width = keyWidth(label);
        def.height = kKeyHeight;
        def.fontSize = 16;
        def.onRelease = [this, label](const platform::TouchEvent&) { press(label); };
        auto key = std::make_shared<platform::LabelButton>(runtime, def);
        key->name = "namescreen." + label;
        key->focusable = false;  // the card moves its own cursor
        key->placeTopLeft(left, top);
        card_->insert(key);
        keys_.push_back(key);
        left += def.width + kKeyGap;
        if ((i + 1) % kColumns == 0) {
            left = kGridLeft;
            top += kKeyHeight + kKeyGap;
        }
    }
}

void NameScreen::close() {
    if (!card_) return;
    keyListener_.cancel();
    card_->removeSelf();
    card_.reset();
    // Without this the next open() would append a second set of keys, and the indexes would point
    // at removed ones.
    keys_.clear();
}

void NameScreen::press(const std::string& label) {
    if (waiting_) return;
    if (label == kOk) return send();
    // Tested before the length limit, so a full name of 16 can still be shortened.
    if (label == kDelete) {
        if (!name_.empty()) name_.pop_back();
    } else if (name_.size() < kMaxName) {
        name_ += label == kSpace ? ' ' : letterFor(label[0], name_);
    }
    showName();
}

void NameScreen::type(char key) {
    if (waiting_ || name_.size() >= kMaxName) return;
    name_ += key == ' ' ? ' ' : letterFor(key, name_);
    showName();
}

void NameScreen::send() {
    if (!namePrompt(name_).empty()) return;
    // Set before the call, so that an answer arriving at once can clear it again.
    waiting_ = true;
    promptText_->setText("Asking the leaderboard...");
    std::weak_ptr<bool> alive = alive_;
    game_.app.leaderboard().choosePlayerName(name_, [this, alive](const std::string& problem) {
        // The answer may come after the screen is gone, so the weak pointer is tested before any
        // member is touched; an answer that finds the card closed is dropped.
        if (alive.expired() || !card_) return;
        waiting_ = false;
        // On a problem the card stays open with the service's message, which the next edit or
        // cursor move replaces.
        if (problem.empty()) return close();
        promptText_->setText(problem);
    });
}

void NameScreen::moveCursor(int dx, int dy) {
    const int count = static_cast<int>(keys_.size());
    int next = static_cast<int>(cursor_) + dx + dy * kColumns;
    // The grid is treated as one long list held at its ends: left from "K" goes to "J", and down
    // from "9" (35) would give 45 and stops at "OK" (38).
    next = std::clamp(next, 0, count - 1);
    cursor_ = static_cast<std::size_t>(next);
    showName();
}

// Redraws everything that depends on the name and the cursor. The underscore is a typing mark and
// not part of name_.
void NameScreen::showName() {
    nameText_->setText(name_ + "_");
    if (!waiting_) promptText_->setText(namePrompt(name_));
    const auto& key = keys_.at(cursor_);
    // Word keys are wider, so the mark is resized at each move: three units of rim on every side,
    // 55 wide around "Space".
    cursorMark_->setSize(key->width() + 6, key->height() + 6);
    cursorMark_->setPosition(key->x, key->y);
}

// Letters and digits type, Backspace deletes, Return sends; arrows or the pad move the cursor
// over the grid and a press takes its key; back closes the card. Every key stays with the card.
bool NameScreen::onKey(const platform::KeyEvent& key) {
    // Releases are swallowed too, so the menu below does not see half a key press.
    if (key.phase != platform::KeyPhase::down) return true;
    const std::string& n = key.name;
    // Only one-character names type; longer ones such as "Space" are matched by name. The cast is
    // needed because isalnum is undefined for negative values.
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) {
        type(n[0]);
    } else if (n == "Space") {
        type(' ');
    } else if (n == "Backspace") {
        press(kDelete);
    } else if (n == "Return" || n == "Keypad Enter") {
        send();
    } else {
        switch (screenAction(n)) {
            case InputAction::focusLeft:
                moveCursor(-1, 0);
                break;
            case InputAction::focusRight:
                moveCursor(1, 0);
                break;
            case InputAction::focusUp:
                moveCursor(0, -1);
                break;
            case InputAction::focusDown:
                moveCursor(0, 1);
                break;
            case InputAction::press:
                press(kGrid.at(cursor_));
                break;
            case InputAction::back:
                close();
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace quorvane
