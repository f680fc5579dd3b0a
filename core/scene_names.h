#pragma once
// The names the screens are defined and switched to by, in one place.

namespace quorvane::scene {

inline constexpr const char* splash = "splash";
inline constexpr const char* menu = "menu";
inline constexpr const char* levelselect = "levelselect";
inline constexpr const char* level1 = "level1";  // the career race
inline constexpr const char* level1metspin = "level1metspin";
inline constexpr const char* dragrace = "dragrace";
inline constexpr const char* ads2 = "ads2";
inline constexpr const char* bingo = "bingo";
inline constexpr const char* shop1 = "shop1";
inline constexpr const char* powerups = "powerups";
inline constexpr const char* opties = "opties";
inline constexpr const char* calibration = "calibration";  // the options' timing calibration
inline constexpr const char* assist = "assist";
inline constexpr const char* ending = "ending";

}  // namespace quorvane::scene
