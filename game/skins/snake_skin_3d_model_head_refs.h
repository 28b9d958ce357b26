#pragma once
// SnakeSkin_3DModelHeadRefs: on every head model — its renderer and its eyes.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
class MeshRenderer;
} // namespace vx

namespace vexlo {

/// The parts of a head model the skin, eyes, outline and silhouette modules reach.
class SnakeSkin_3DModelHeadRefs : public vx::Behaviour
{
public:
    vx::MeshRenderer* headMeshRenderer = nullptr;
    bool hasEyes = false;
    vx::GameObject* rightEye = nullptr;
    vx::GameObject* leftEye = nullptr;
    /// The template's own local scale, given back to every copy placed on a head.
    vx::Vector3 templateLocalScale = vx::Vector3::one();
};

} // namespace vexlo
