#pragma once

#include <platform/display.h>
#include <platform/input.h>
#include <platform/widgets.h>

#include <memory>
#include <vector>

namespace platform {

enum class FocusDirection { up, down, left, right };

// A touch at the button's centre, as a key makes it: no finger, no scroll view taking it over.
void touchAtCentre(ImageButton& button, TouchPhase phase, double ageMs = 0);

// The visible focus of keys and pads. It moves between the buttons a touch could reach, in the
// direction asked, by their places on screen; it presses the focused one as a touch would, and
// brings a button inside a scroll view into view. A touch hides it; the next key shows it again.
class FocusNavigator {
public:
    // `stage` is searched for buttons; the ring is drawn into `ringLayer`. A press is a touch
    // of `touches`, so that a new screen cancels it like a finger's.
    FocusNavigator(Group& stage, Group& ringLayer, TouchRouter& touches);

    bool shown() const { return shown_; }
    void hide();
    // Shows the focus where it was, or on the first button in reading order; true if it was hidden.
    bool show();
    // The first key only shows the focus; later ones move it.
    void move(FocusDirection direction);
    // Down presses the focused button, up releases it: one touch without a finger. A release
    // after the screen changed goes nowhere.
    void press(KeyPhase phase);

    std::shared_ptr<ImageButton> focused() const;
    // Puts the focus on a button (shown or not) and scrolls it into view.
    void focusOn(const std::shared_ptr<ImageButton>& button);
    // The buttons the focus can go to now, in reading order.
    std::vector<std::shared_ptr<ImageButton>> reachable() const;
    // Once a frame: lets go of a button that left the screen and places the ring.
    void refresh();

private:
    // `blocker`, if given, learns what takes the touch or covers the button instead.
    bool canReach(const ImageButton& button, const DisplayObject** blocker = nullptr) const;
    std::shared_ptr<ImageButton> successor(const ImageButton* lost) const;
    void placeRing();

    Group& stage_;
    TouchRouter& touches_;
    std::shared_ptr<Group> ring_;
    std::weak_ptr<ImageButton> focused_;
    std::weak_ptr<ImageButton> pressed_;
    bool shown_ = false;
};

}  // namespace platform
