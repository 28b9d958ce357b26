#pragma once
// CrownModuleZarnik: the crowns above one snake's head. Each crown is two objects shown and
// hidden together; the module's object spins about its vertical axis every frame. The statics
// record which module wears (or last showed) each crown; hiding never clears them.

#include "engine/scene/component.h"

namespace vexlo {

class CrownModuleZarnik : public vx::Behaviour
{
public:
    /// The module wearing the golden crown, as the scoreboard keeps it.
    static inline CrownModuleZarnik* lastActiveInstance = nullptr;
    static inline CrownModuleZarnik* lastShownGoldenCrown = nullptr;
    static inline CrownModuleZarnik* lastShownSilverCrown = nullptr;

    float rotationSpeed = 180;
    vx::GameObject* silverCrown1 = nullptr;
    vx::GameObject* silverCrown2 = nullptr;
    vx::GameObject* goldenCrown1 = nullptr;
    vx::GameObject* goldenCrown2 = nullptr;

    void Update() override;
    void OnDestroy() override;

    void ShowGoldenCrown();
    void HideGoldenCrown();
    void ShowSilverCrown();
    void HideSilverCrown();
    /// This module last showed the golden or the silver crown.
    bool HasGoldenOrSilverCrown() const
    {
        return lastShownGoldenCrown == this || lastShownSilverCrown == this;
    }
    /// Both golden objects are active.
    bool IsGoldenShown() const;
    bool IsSilverShown() const;
    /// Forgets the statics (a new runtime starts clean).
    static void ResetStatics() { lastActiveInstance = lastShownGoldenCrown = lastShownSilverCrown = nullptr; }
};

} // namespace vexlo
