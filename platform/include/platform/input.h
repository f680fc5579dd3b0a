#pragma once

#include <platform/display.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    float x = 0, y = 0;            // content units
    float xStart = 0, yStart = 0;  // where this touch began
    // How long before the start of the frame that delivers it the touch happened, from the
    // event's timestamp: 0 to one frame. 0 for touches made at a frame's start (headless, scripts).
    double ageMs = 0;
};

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string name;  // "back", "menu", or the key's own name
    KeyPhase phase = KeyPhase::down;
    double ageMs = 0;  // as a touch's
};

// Sends each touch to the front-most object under it that takes it, or to the object that
// holds the touch's focus.
class TouchRouter {
public:
    explicit TouchRouter(Group& root) : root_(root) {}

    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }
    // Only the focus object receives the rest of the touch; null gives the touch back.
    void setFocus(int touchId, const std::shared_ptr<DisplayObject>& object);
    std::shared_ptr<DisplayObject> focus(int touchId) const;
    // Hands a touch to another object: the old focus hears the touch cancelled.
    void transferFocus(const TouchEvent& event, const std::shared_ptr<DisplayObject>& to);

    void dispatch(TouchEvent event);
    // Begins a touch held by `target` from the start, without a look for what is under it: a
    // key pressing a button. Fingers are let in beside it.
    void beginHeld(const TouchEvent& event, const std::shared_ptr<DisplayObject>& target);
    // Ends every touch in progress, as when a screen goes away under the finger: the rest of
    // each goes nowhere.
    void cancelAll();
    // Counts the calls of cancelAll: a press of a key remembers it, and its release counts only
    // on the screen the press began on.
    std::uint64_t screenGeneration() const { return generation_; }

private:
    struct Active {
        float xStart = 0, yStart = 0;
        std::weak_ptr<DisplayObject> focus;
        bool held = false;  // begun by beginHeld
    };
    bool fingerDown() const;
    Group& root_;
    bool multitouch_ = false;
    std::uint64_t generation_ = 0;
    std::map<int, Active> active_;
};

}  // namespace platform
