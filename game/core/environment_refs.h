#pragma once
// EnvironmentRefs: environment objects only promotional tools toggle.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
}

namespace vexlo {

/// Holds the water surfaces. A simple singleton: the last one woken is `instance`.
class EnvironmentRefs : public vx::Behaviour {
public:
    static inline EnvironmentRefs* instance = nullptr;
    bool isSimpleSingleton = true;
    std::vector<vx::GameObject*> waterGOs;

    void Awake() override
    {
        if (isSimpleSingleton) instance = this;
    }
    void OnDestroy() override
    {
        if (instance == this) instance = nullptr;
    }
};

} // namespace vexlo
