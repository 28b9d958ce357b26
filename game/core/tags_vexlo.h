#pragma once
// Tag names shared by the scene builder and every component that looks objects up by tag.

namespace vexlo {

/// The game's object tags; the scene builder assigns them and lookups compare against them.
struct TagsVexlo {
    static constexpr const char* ManagersRefs = "ManagersRefs";
    static constexpr const char* SnakeHeadPiece = "SnakeHeadPiece";
    static constexpr const char* SnakeBodyPart = "SnakeBodyPart";
    static constexpr const char* HeadFrontCollider = "HeadFrontCollider";
    static constexpr const char* HeadBackCollider = "HeadBackCollider";
    static constexpr const char* HeadEnergyTrigger = "HeadEnergyTrigger";
    static constexpr const char* Player = "Player";
    static constexpr const char* Joystick = "Joystick";
    static constexpr const char* GroundSkinsManager = "GroundSkinsManager";
    static constexpr const char* Water = "Water";
    static constexpr const char* KillScoreUPGUI = "KillScoreUPGUI";
    static constexpr const char* TutorialCanvas_GO = "TutorialCanvas_GO";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Noneeeeeeeeeeeeeeeeeeeee = "Noneeeeeeeeeeeeeeeeeeeee";
    static constexpr const char* EditorManager_Editorrrrrrrrrrrr = "EditorManager";
    static constexpr const char* SpeedItem = "SpeedItem";
    static constexpr const char* FastTurnItem = "FastTurnItem";
};

} // namespace vexlo
