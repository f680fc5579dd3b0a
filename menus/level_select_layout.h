#pragma once
// The career map's layout: the areas with their map pictures, every level button, the reward
// badges and the pulse timers. Positions are within an area's 480-unit page of the strip.

#include <array>
#include <optional>
#include <span>

namespace quorvane {

inline constexpr int kAreaCount = 8;
inline constexpr float kPageWidth = 480;
inline constexpr int kNoLevel = 0;
inline constexpr int kDragRace = -1;  // stands for the drag-race button, which has no level id

struct AreaLayout {
    int area;
    const char* map;
    std::array<int, 3> regular;  // level ids; kNoLevel where the area has fewer
    int finalRace;               // level id, or kNoLevel
};

inline constexpr std::array<AreaLayout, kAreaCount> kAreas{{
    {1, "level1.png", {1, 0, 0}, 0},
    {2, "level2.png", {2, 102, 202}, 302},
    {3, "level5.png", {11, 12, 13}, 14},
    {4, "level4.png", {10, 16, 17}, 18},
    {5, "level6.png", {15, 19, 20}, 21},
    {6, "level3.png", {6, 7, 8}, 9},
    {7, "level7.png", {22, 0, 0}, 0},
    {8, "level8.png", {kDragRace, 0, 0}, 0},
}};

struct LevelButtonLayout {
    int id;
    const char* normal;
    const char* pressed;
    float width, height;  // 0 = the picture's size
    float left, top;
};

inline constexpr std::array<LevelButtonLayout, 23> kLevelButtons{{
    {1, "levelb1over.png", "levelb1.png", 120, 120, 180, 160},
    {2, "button21.png", "button21over.png", 90, 120, 100, 70},
    {102, "button22.png", "button21over.png", 90, 120, 200, 73},
    {202, "button23.png", "button21over.png", 90, 120, 300, 68},
    {302, "button5.png", "button555.png", 214, 120, 135, 190},
    {11, "button13.png", "button13over.png", 90, 113, 100, 70},
    {12, "button12.png", "button13over.png", 90, 113, 200, 70},
    {13, "button14.png", "button13over.png", 90, 113, 300, 70},
    {14, "button15.png", "button1555.png", 150, 137, 170, 170},
    {10, "button41.png", "button41over.png", 56, 56, 160, 75},
    {16, "button42.png", "button41over.png", 56, 56, 223, 78},
    {17, "button43.png", "button41over.png", 56, 56, 286, 88},
    {18, "button44.png", "button41over.png", 56, 56, 349, 70},
    {15, "button51.png", "button51over.png", 90, 84, 100, 70},
    {19, "button52.png", "button52over.png", 90, 84, 200, 70},
    {20, "button53.png", "button53over.png", 90, 84, 300, 70},
    {21, "button54.png", "button5444.png", 100, 108, 180, 170},
    {6, "button31.png", "button33over.png", 100, 100, 90, 70},
    {7, "button32.png", "button33over.png", 100, 100, 190, 70},
    {8, "button33.png", "button33over.png", 100, 100, 290, 70},
    {9, "button34.png", "button3444.png", 200, 100, 140, 180},
    {22, "button70.png", "button99.png", 90, 126, 176, 98},
    {kDragRace, "dragracebutton.png", "dragracebutton2.png", 0, 0, 92, 218},
}};

// A won level's badge "reward.png", centred at (x, y) of its level's page.
struct BadgeLayout {
    int slot;
    float x, y;
    float scale;
    float rotation;
};

inline constexpr std::array<BadgeLayout, 22> kBadges{{
    {1, 290, 175, 0.9f, 12},   {2, 180, 84, 0.6f, -10},   {3, 280, 87, 0.6f, 8},     {4, 380, 82, 0.6f, -6},
    {5, 338, 205, 0.8f, 14},   {6, 180, 84, 0.6f, 10},    {7, 280, 84, 0.6f, -8},    {8, 380, 84, 0.6f, 6},
    {9, 310, 186, 0.75f, -12}, {10, 208, 84, 0.45f, 15},  {11, 271, 87, 0.45f, -15}, {12, 334, 97, 0.45f, 10},
    {13, 397, 80, 0.5f, -10},  {14, 180, 82, 0.55f, 12},  {15, 280, 82, 0.55f, -12}, {16, 380, 82, 0.55f, 8},
    {17, 272, 184, 0.7f, -8},  {18, 182, 84, 0.6f, 10},   {19, 282, 84, 0.6f, -10},  {20, 382, 84, 0.6f, 6},
    {21, 332, 192, 0.8f, -14}, {22, 258, 112, 0.65f, 10},
}};

// A timer that pulses, every 2000 ms, an area's lead button (its final race, or its only
// button) or, as a group, its three regular buttons that are not won yet.
enum class PulseMembers { lead, regulars };

struct PulseTimerLayout {
    int area;
    PulseMembers members;
    float scale;
};

inline constexpr std::array<PulseTimerLayout, 13> kPulseTimers{{
    {1, PulseMembers::lead, 1.1f},
    {2, PulseMembers::regulars, 1.05f},
    {2, PulseMembers::lead, 1.1f},
    {3, PulseMembers::regulars, 1.05f},
    {3, PulseMembers::lead, 1.1f},
    {4, PulseMembers::regulars, 1.1f},
    {4, PulseMembers::lead, 1.1f},
    {5, PulseMembers::regulars, 1.1f},
    {5, PulseMembers::lead, 1.1f},
    {6, PulseMembers::regulars, 1.1f},
    {6, PulseMembers::lead, 1.1f},
    {7, PulseMembers::lead, 1.1f},
    {8, PulseMembers::lead, 1.1f},
}};

const LevelButtonLayout& buttonLayout(int id);  // every id of kAreas

}  // namespace quorvane
