#pragma once
// InitSceneManaber: the boot scene's only job.

#include "engine/scene/component.h"

namespace vexlo {

/// At Start, loads the scene with build index `targetIndex` (through the scene loader, which
/// raises WillLoadScene first), then sets the target frame rate to 60.
class InitSceneManaber : public vx::Behaviour {
public:
    int targetIndex = 1;

    void Start() override;
};

} // namespace vexlo
