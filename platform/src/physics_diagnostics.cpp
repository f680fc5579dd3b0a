/*
 * Measures the largest gap by which a joint in the world is pulled apart, in the caller's units,
 * with weld joints left out.
 */
#include <platform/physics.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace platform::physics {

float World::widestJointGap() const {
    float widest = 0;
    for (const b2Joint* joint = world_->GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() == e_weldJoint) continue;
        float gap = (joint->GetAnchorA() - joint->GetAnchorB()).Length();
        if (joint->GetType() == e_distanceJoint) {
            // Its anchors are meant to be apart, so only the deviation counts: 2.1 m at length 2
            // gives 0.1.
            gap = std::abs(gap - static_cast<const b2DistanceJoint*>(joint)->GetLength());
        }
        widest = std::max(widest, gap);
    }
    return widest * def_.unitsPerMetre;
}

}  // namespace platform::physics
