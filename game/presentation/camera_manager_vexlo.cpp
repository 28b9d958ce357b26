/*
 * Switches a camera follower off and on, saving the camera's local position and angles on the way
 * off. Switching on does not put the saved pose back.
 */
#include "game/presentation/camera_manager_vexlo.h"

#include "game/presentation/camera_follow_zarnik.h"

#include "engine/scene/transform.h"

namespace vexlo {

void CameraManagerVexlo::DisableCameraFollowing()
{
    if (!cameraFollowZarnik) return;
    // A second disable in a row finds the follower already off, so the pose saved by the first one
    // is kept.
    if (cameraFollowZarnik->enabled()) {
        vx::Transform& cam = cameraFollowZarnik->cameraTransform ? *cameraFollowZarnik->cameraTransform
                                                                 : cameraFollowZarnik->transform();
        beforeDisabledCameraLocalPosition = cam.localPosition();
        beforeDisabledLocalEulerAngles = cam.localEulerAngles();
    }
    cameraFollowZarnik->SetEnabled(false);
}

void CameraManagerVexlo::EnableCameraFollowing()
{
    if (cameraFollowZarnik) cameraFollowZarnik->SetEnabled(true);
}

} // namespace vexlo
