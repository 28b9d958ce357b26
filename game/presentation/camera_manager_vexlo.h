#pragma once
// CameraManagerVexlo: switches the camera's following off and on for the levels mode's
// cut-scenes, remembering where the camera was.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vexlo {

class CameraFollowZarnik;

class CameraManagerVexlo : public vx::Behaviour {
public:
    CameraFollowZarnik* cameraFollowZarnik = nullptr;
    vx::Vector3 beforeDisabledCameraLocalPosition;
    vx::Vector3 beforeDisabledLocalEulerAngles;

    /// Records the camera's local pose when following was on, then disables following.
    void DisableCameraFollowing();
    void EnableCameraFollowing();
};

} // namespace vexlo
