#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

namespace quorvane {

// The five part kinds; the value is the kind's slot in `outfit` and its index in the best-bought lists.
enum class PartKind { rim = 1, arm, head, frontWheel, chair };

inline constexpr std::array kPartKinds{PartKind::rim, PartKind::arm, PartKind::head, PartKind::frontWheel,
                                       PartKind::chair};

// The whole-number columns of every part kind.
enum class Stat { speed, grip, weight, cost };

// The three images an arm outfit is drawn with.
struct ArmImages {
    std::string_view upperArm;  // upper arm
    std::string_view lowerArm;  // lower arm
    std::string_view torso;     // torso
};

// One boost of the power-up screen.
struct Boost {
    std::string_view title;
    std::string_view description;
    int costs;    // tokens
    int speed;    // extra drive while a fired boost runs, in the drive's motor-speed unit
    double time;  // seconds one fired boost runs
    int count;    // times it can be fired in one race; 0 = never fired
    std::string_view icon;
};

// The built-in equipment catalogue (`outfitdata`): constant, item numbers count from 1.
// Every accessor throws std::out_of_range for an item number outside 1..count.
namespace outfitdata {

int itemCount(PartKind kind);  // 30 rims, 18 arm outfits, 24 heads, 21 front wheels, 24 chairs
inline constexpr int kBoostItems = 14;

int stat(PartKind kind, Stat stat, int n);    // points, or money for Stat::cost
std::string_view icon(PartKind kind, int n);  // race image; std::invalid_argument for arm
ArmImages armImages(int n);                   // race images of arm outfit n
const Boost& boost(int n);                    // boost n, 1..14
std::span<const int> rimSizes();              // 53 rim sizes, read by nothing

// The object written to "outfitdata.json": one array per list, in item order, no names.
nlohmann::json toJson();

}  // namespace outfitdata
}  // namespace quorvane
