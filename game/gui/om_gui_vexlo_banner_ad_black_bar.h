#pragma once
// OMGUI_Vexlo_BannerAdBlackBar: the black bar drawn behind the banner advert, hidden for
// premium players.

#include "engine/scene/component.h"

namespace vx {
class GameObject;
}

namespace vexlo {

/// Registration: overwrite; not kept across loads.
class OMGUI_Vexlo_BannerAdBlackBar : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_BannerAdBlackBar* instance = nullptr;
    bool isSimpleSingleton = true;
    vx::GameObject* canvasGO = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void ShowGUI();
    void HideGUI();
};

/// Deactivates an extra camera after its first rendered frame (some devices draw the first
/// frame of the UI late without it).
class OMGUI_Vexlo_GUIRenderDelayBugSolver : public vx::Behaviour
{
public:
    static inline OMGUI_Vexlo_GUIRenderDelayBugSolver* instance = nullptr;
    bool isSimpleSingleton = true;
    vx::GameObject* cameraGameObject = nullptr;
    bool deactivateOnUpdate = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

} // namespace vexlo
