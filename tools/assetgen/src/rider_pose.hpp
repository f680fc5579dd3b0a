// Joint points of the rider parts in image pixels, and the tilt that makes them look upright
// once the rig settles nose-down in a race.
#pragma once

#include "canvas.hpp"

namespace assetgen::pose {

inline constexpr double kSettleTilt = 22.0;

inline constexpr int kTorsoW = 112, kTorsoH = 102;
inline constexpr Pt kTorsoShoulder{81, 13.5};
inline constexpr Pt kTorsoHip{58, 33.5};
inline constexpr Pt kTorsoHeadTie{49, 18.5};

inline constexpr int kHeadSize = 135;
inline constexpr Pt kHeadNeck{79, 57};
inline constexpr Pt kHeadTie{53, 78};

inline constexpr int kChairW = 240, kChairH = 160;
inline constexpr Pt kChairRearAxle{120, 135};
inline constexpr Pt kChairFrontAxle{40, 135};
inline constexpr Pt kChairSeat{147, 75};
inline constexpr Pt kChairNeck{164, 12};

inline constexpr int kUpperArmW = 39, kUpperArmH = 90;
inline constexpr Pt kUpperArmShoulder{19.5, 5};
inline constexpr Pt kUpperArmElbow{19.5, 85};

inline constexpr int kLowerArmW = 85, kLowerArmH = 38;
inline constexpr Pt kLowerArmHand{7.5, 19};
inline constexpr Pt kLowerArmElbow{82.5, 19};

}  // namespace assetgen::pose
