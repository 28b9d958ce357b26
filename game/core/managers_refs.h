/*
 * Gathers raw pointers to the scene's managers, screens, experiment variants and playfield
 * objects, so a component that has the registry can reach the others without searching the scene.
 * The scene builder sets most fields, Awake adds those that need a lookup, and the local player's
 * snake adds itself. The pointers start as null and the registry frees nothing, so a reader has to
 * allow for null. Forward declarations keep the managers' own headers out of this one; code that
 * calls into a manager includes that manager's header.
 */
#pragma once
// ManagersRefs: the scene-wide registry through which components find the scene's managers,
// screens, snakes, playfield points and main camera.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
// A pointer member needs no complete type, so naming the engine types is enough, and a change in
// one of their headers does not rebuild the registry's users through this file.
class Camera;
class Canvas;
class GameObject;
class Joystick;
class TouchStick;
class Transform;
// Declared with struct, as in the other headers that name it: mixing class and struct for one type
// draws warnings from some compilers and changes the mangled names under the Microsoft ABI.
struct Prefab;
} // namespace vx

namespace vexlo {

// Managers and screens of later subsystems: declared here so the registry's layout is complete;
// each stays null until the subsystem that owns it exists in the scene.
class InstantiationManager;
class PlayfieldBounds;
class VFXManager;
class VFXParticlesManager;
class TutorialManager;
class EnergySpawnManager;
class ProgressAndScoreManagerVexlo;
class SaveManagerVexlo;
class GameManagerVexlo;
class SnakeSkinsListSO;
class EnergySkinGroupsList;
class EnergySkinGroupSO;
class DoSomethingAtTapX;
class NameFromListGeneratorZarnik;
class TipsManagerVexlo;
class GroundSkinsModule;
class GroundSkinsManager;
class ScoreBoardManagerVexlo;
class VibrationManagerVexlo;
class OmbrelManagerVexlo;
class SecondChanceManager;
class LongerStartManager;
class EnergySkinManager;
class MenuSnakeManager;
class SilverCrownManager;
class MenuSkinRVManager;
class RVInGame_SpeedModule;
class RVInGame_SpeedManager;
class InvincibilityVFXModule;
class VisibleJoystickModule;
class FeverModeModule;
class FeverModeTimerModule;
class NewGroundsABTestManager;
// There are fewer variant classes than variant fields, because several fields below can share one
// class and differ only in the object they point to.
class ABTest_RemoveNewEnergy_Vexlo;
class ABTest_OldGUI;
class ABTest_Easier;
class ABTest_SyncTransforms;
class ABTest_OnlyHeadMoves;
class ABTest_RemoveNewAISkins;
class ABTest_FastTurn;
class ABTest_HDGround;
class ABTest_PrewarmSnakes;
class ABTest_BigArrow;
class ABTest_SkyMapBlue;
class ABTest_RemoveDarkGrounds;
class ABTest_GroundPerLoss;
class ABTest_ItemsV1;
class ABTest_TarnelJoystick;
class ABTest_StartLonger;
class ABTest_CoinsAndDiamonds;
class ABTest_NamesV1;
class ABTest_ArcadeLevelsPacing;
class ABTest_NoRVSkins;
class ABTest_FeverV1;
class ABTest_InGameRV;
class ABTest_NoHud;
class ABTest_VisibleJoystickV1;
class UsedToManager_PlayerTurnSpeed;
class UsedToManager_MultipleEnergySkins;
class UsedToManager_GulpraControls;
class RemoteSettings_AddRigidbody;
class SnakesDashboardVexlo;
class GUIHudManager;
class OMGuiVexloMainMenu;
class OMGUI_Vexlo_LossScreenTapToRestart;
class ScoreUpManagerVexlo;
class OffScreenIndicatorZarnik;
class ItemsSpawnManager;
class OneMethodGUILevelProgressBar;
class OMGUI_Vexlo_InGameScoreBoard;
class OMGUI_Vexlo_LevelComplete;
class RVInGame_SpeedButton;
class ThreeMinLevelsManager;
class ArcadeGroundMover;
class ArcadeGroundCloner;
class ArcadeBridgeModule;
class ArcadeUnlockLevelModuel;
class ArcadeGroundManager;
class ArcadeNextLevelTrigger;
class ArcadeLevelsStartButtonActions;
class ArcadeLevelsLevelingModule;
class ArcadeVFXModule;
class ArcadeStartLongerActions;
class ArcadeLevels_GarbageCollector;
class BridgeLockModule;
class ArcadePerformanceIntensiveActions;
class ArcadeDiamondModule;
class ShopItems;
class ShopItemsContainer;
class CameraManagerVexlo;
class OneMethodGUIScoreUpCanvas;
class SnakeRefsCore;

/// The registry. Everything is set by the scene builder except the fields marked "filled at
/// wake". A simple singleton: the last one woken is `instance`. Awake fills the roster from the
/// objects tagged "Player", so it must run before any component's Start (it does: a scene's
/// objects all wake before anything starts).
class ManagersRefs : public vx::Behaviour {
public:
    // An inline static needs no definition in a source file. It is null before a registry wakes
    // and again after the current one is destroyed.
    static inline ManagersRefs* instance = nullptr;
    // When false, Awake still fills this object but leaves instance alone, so code that goes
    // through instance does not find it.
    bool isSimpleSingleton = true;

    // The playfield points are transforms, not stored positions, so a reader gets the place where
    // the marker is at that moment.
    vx::Transform* playfieldBottomLeft = nullptr;
    vx::Transform* playfieldTopRight = nullptr;
    vx::Transform* playfieldCenter = nullptr;
    /// Where heads may go (none: unbounded).
    PlayfieldBounds* playfieldBounds = nullptr;
    // Const: the template can be spawned from but not altered through this pointer.
    const vx::Prefab* energyTemplate = nullptr;

    InstantiationManager* instantiationManager = nullptr;
    VFXManager* vFXManager = nullptr;
    VFXParticlesManager* vFXParticlesManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    // The field has the same name as its type, and inside the class the member hides the type. The
    // vexlo:: qualifier makes the declaration name the type; without it the name would change
    // meaning within the class, which compilers may reject.
    vexlo::EnergySpawnManager* EnergySpawnManager = nullptr;
    ProgressAndScoreManagerVexlo* progressAndScoreManager = nullptr;
    SaveManagerVexlo* saveManagerVexlo = nullptr;
    // The link runs both ways: GameManagerVexlo holds a pointer to the registry and reads it in
    // its Start. Neither owns the other.
    GameManagerVexlo* gameManagerVexlo = nullptr;

    // Not const, unlike energySkinGroupsList and defaultEnergySkinGroup, so the object can be
    // changed through this pointer.
    SnakeSkinsListSO* snakeSkinsListSO = nullptr;
    const EnergySkinGroupsList* energySkinGroupsList = nullptr;
    DoSomethingAtTapX* disableTutorialAtTapX = nullptr;
    vx::GameObject* tutorialCanvas = nullptr;
    NameFromListGeneratorZarnik* nameFromListGeneratorZarnik = nullptr;
    TipsManagerVexlo* tipsManagerVexlo = nullptr;

    GroundSkinsModule* groundSkinsModule = nullptr;
    GroundSkinsManager* groundSkinsManager = nullptr;
    ScoreBoardManagerVexlo* scoreBoardManagerVexlo = nullptr;
    VibrationManagerVexlo* vibrationManagerVexlo = nullptr;
    OmbrelManagerVexlo* ombrelManagerVexlo = nullptr;
    SecondChanceManager* secondChanceManager = nullptr;
    LongerStartManager* longerStartManager = nullptr;
    EnergySkinManager* energySkinManager = nullptr;
    MenuSnakeManager* menuSnakeManager = nullptr;
    const EnergySkinGroupSO* defaultEnergySkinGroup = nullptr;
    SilverCrownManager* silverCrownManager = nullptr;
    MenuSkinRVManager* menuSkinRVManager = nullptr;
    // The matching button, rvInGame_SpeedButton, is kept with the screens and is spelled with a
    // capital S, so a case-sensitive search for this prefix misses it.
    RVInGame_SpeedModule* rvInGame_speedModule = nullptr;
    RVInGame_SpeedManager* rvInGame_speedManager = nullptr;
    InvincibilityVFXModule* invincibilityVFXModule = nullptr;
    VisibleJoystickModule* visibleJoystickModule = nullptr;
    FeverModeModule* feverModeModule = nullptr;
    FeverModeTimerModule* feverModeTimerModule = nullptr;
    NewGroundsABTestManager* newGroundsABTestManager = nullptr;

    // Experiment variants, in the order the cohort dispatch walks them.
    ABTest_RemoveNewEnergy_Vexlo* aBTest_RemoveNewEnergy_Vexlo = nullptr;
    // GameManagerVexlo::Start hands the whole registry to the cohort tests, after the
    // returning-player migrations have had their turn.
    ABTest_OldGUI* abTest_OldGUI = nullptr;
    ABTest_Easier* aBtest_Easier = nullptr;
    ABTest_SyncTransforms* abTest_SyncTransforms = nullptr;
    ABTest_OnlyHeadMoves* abTest_OnlyHeadMoves = nullptr;
    ABTest_RemoveNewAISkins* abTest_RemoveNewAISkins = nullptr;
    ABTest_FastTurn* abTest_FastTurn = nullptr;
    ABTest_HDGround* abTest_HDGround = nullptr;
    ABTest_PrewarmSnakes* abTest_prewarmSnakes = nullptr;
    ABTest_BigArrow* abTest_BigArrow = nullptr;
    ABTest_SkyMapBlue* abTest_SkyMapBlue = nullptr;
    // Three fields share the class ABTest_RemoveDarkGrounds, so the compiler accepts any of the
    // three objects in any of them. Only the assignment in the scene builder keeps them apart.
    ABTest_RemoveDarkGrounds* abTest_GreenFlat = nullptr;
    ABTest_RemoveDarkGrounds* abTest_CyanAngled = nullptr;
    ABTest_RemoveDarkGrounds* abTest_GreenStriped = nullptr;
    ABTest_GroundPerLoss* abTest_GroundPerLoss = nullptr;
    ABTest_ItemsV1* abtest_ItemsV1 = nullptr;
    ABTest_TarnelJoystick* abTest_tarnelJoystick = nullptr;
    // ABTest_StartLonger fills six fields, four here and two further down, abTest_StartLonger60
    // and abTest_StartLonger75. The number is part of the field's name only; the registry stores
    // no such value.
    ABTest_StartLonger* abTest_StartLonger20 = nullptr;
    ABTest_StartLonger* abTest_StartLonger25 = nullptr;
    ABTest_StartLonger* abTest_StartLonger30 = nullptr;
    ABTest_StartLonger* abTest_StartLonger50 = nullptr;
    // The class is ABTest_ItemsV1 although the field says V2. It is a separate slot from
    // abtest_ItemsV1 above, whose prefix is spelled with a small t.
    ABTest_ItemsV1* abTest_ItemsV2 = nullptr;
    ABTest_CoinsAndDiamonds* abTest_CoinsAndDiamonds = nullptr;
    ABTest_NamesV1* abTest_NamesV1 = nullptr;
    ABTest_StartLonger* abTest_StartLonger60 = nullptr;
    ABTest_StartLonger* abTest_StartLonger75 = nullptr;
    // Nineteen fields from here to abTest_arcadeV27 share the class ABTest_ArcadeLevelsPacing,
    // with abTest_noRVSkins standing among them. Their order is not numeric: V10 comes before V1,
    // and V13 before V11. Sorting them by number would break the match with the dispatch order.
    ABTest_ArcadeLevelsPacing* abTest_arcadePacingNoAds = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV10 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV15 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV16 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV1 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV2 = nullptr;
    // The spelling varies within the group: V3 and V5 to V8 use arcadeLevelsV, V13 uses ArcadeV,
    // and the other numbered ones use arcadeV. A search for one prefix does not find them all.
    ABTest_ArcadeLevelsPacing* abTest_arcadeLevelsV3 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeLevelsV5 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeLevelsV6 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeLevelsV7 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_ArcadeV13 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV11 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV12 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeLevelsV8 = nullptr;
    ABTest_NoRVSkins* abTest_noRVSkins = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV20 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV21 = nullptr;
    // A pacing slot of its own beside abTest_arcadeV21; abTest_NoHud below has a different type
    // and is set independently.
    ABTest_ArcadeLevelsPacing* abTest_arcadeV21NoHud = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV22 = nullptr;
    ABTest_ArcadeLevelsPacing* abTest_arcadeV27 = nullptr;
    // Five fields share ABTest_FeverV1, so here too the field, not the type, tells the variants
    // apart.
    ABTest_FeverV1* abTest_FeverV1 = nullptr;
    ABTest_FeverV1* abTest_FeverV1RV = nullptr;
    ABTest_FeverV1* abTest_FeverV1NoEnergy = nullptr;
    ABTest_FeverV1* abTest_FeverV1S2 = nullptr;
    ABTest_FeverV1* abTest_FeverV1S3 = nullptr;
    ABTest_InGameRV* abTest_inGameRV = nullptr;
    ABTest_NoHud* abTest_NoHud = nullptr;
    ABTest_VisibleJoystickV1* abTest_VisibleJoystickV1 = nullptr;

    // Returning-player migrations and the remote physics switch.
    UsedToManager_PlayerTurnSpeed* usedToManager_PlayerTurn = nullptr;
    // The field says Module where the type says Manager. GameManagerVexlo::Start calls TryUsedTo
    // on this one and on the controls migration, but StartMine on the player-turn one, and skips
    // whichever is null.
    UsedToManager_MultipleEnergySkins* usedToModule_multipleEnergySkins = nullptr;
    UsedToManager_GulpraControls* usedToManager_GulpraControls = nullptr;
    RemoteSettings_AddRigidbody* remoteSettings_AddRigidbody = nullptr;
    SnakesDashboardVexlo* snakesDashboardVexlo = nullptr;

    // Screens and HUD.
    std::vector<vx::GameObject*> guiInGame;
    vx::GameObject* fpsGUI = nullptr;
    GUIHudManager* guiHudManager = nullptr;
    OMGuiVexloMainMenu* oMGuiVexloMainMenu = nullptr;
    OMGUI_Vexlo_LossScreenTapToRestart* omGUIVexloLossScreen = nullptr;
    ScoreUpManagerVexlo* scoreUpManagerVexlo = nullptr;
    // GameManagerVexlo::Start gives these four arrows the main camera, skipping an arrow that is
    // null or has no offScreenIndicator. A fifth arrow would have to join the list there to
    // receive its camera the same way.
    OffScreenIndicatorZarnik* crownOffscreenIndicator = nullptr;
    OffScreenIndicatorZarnik* speedOffscreenIndicator = nullptr;
    OffScreenIndicatorZarnik* fastTurnOffscreenIndicator = nullptr;
    OffScreenIndicatorZarnik* magnetOffscreenIndicator = nullptr;
    ItemsSpawnManager* itemsSpawnManager = nullptr;
    // Shares its class with arcadeLevelProgressBar below, so exchanging the two compiles without
    // complaint.
    OneMethodGUILevelProgressBar* playerProgressBar = nullptr;
    OMGUI_Vexlo_InGameScoreBoard* omGUI_Vexlo_InGameScoreBoard = nullptr;
    OneMethodGUILevelProgressBar* arcadeLevelProgressBar = nullptr;
    OMGUI_Vexlo_LevelComplete* omGUI_Vexlo_LevelComplete = nullptr;
    RVInGame_SpeedButton* rvInGame_SpeedButton = nullptr;
    /// The on-screen joystick the player steers with.
    vx::Joystick* joystick = nullptr;

    // Levels mode.
    ThreeMinLevelsManager* threeMinLevelsManager = nullptr;
    ArcadeGroundMover* arcadeGroundMover = nullptr;
    ArcadeGroundCloner* arcadeGroundCloner = nullptr;
    ArcadeBridgeModule* arcadeBridgeModule = nullptr;
    // Type and field both use the spelling Moduel, which a search has to match.
    ArcadeUnlockLevelModuel* arcadeUnlockLevelModuel = nullptr;
    ArcadeGroundManager* arcadeGroundManager = nullptr;
    ArcadeNextLevelTrigger* arcadeNextLevelTrigger = nullptr;
    ArcadeLevelsStartButtonActions* arcadeLevelsStartButtonActions = nullptr;
    ArcadeLevelsLevelingModule* arcadeLevelsLevelingModule = nullptr;
    ArcadeVFXModule* arcadeVFXModule = nullptr;
    ArcadeStartLongerActions* arcadeStartLongerActions = nullptr;
    ArcadeLevels_GarbageCollector* arcadeLevels_garbageCollector = nullptr;
    BridgeLockModule* bridgeLockModule = nullptr;
    ArcadePerformanceIntensiveActions* arcadePerformanceIntensiveActions = nullptr;
    // Named after the bridge, but its type is ArcadeDiamondModule; arcadeBridgeModule above is a
    // different object.
    ArcadeDiamondModule* arcadeBridgeDiamondModule = nullptr;

    // Alternative touch-stick input of the joystick variants.
    vx::GameObject* stickControlGO = nullptr;
    // Independent of joystick: the canvas lookup in Awake starts from joystick alone and does not
    // consider this stick.
    vx::TouchStick* stickTouchControl = nullptr;
    vx::GameObject* stickControlCameraGO = nullptr;

    ShopItems* shopItems = nullptr;
    ShopItemsContainer* shopItemsContainer = nullptr;
    CameraManagerVexlo* cameraManagerVexlo = nullptr;

    /// Set by the local player's snake when it wakes (the last one woken wins).
    SnakeRefsCore* localPlayer = nullptr;
    /// Every snake of the scene, in the order the tag lookup returns their roots; filled at wake.
    std::vector<SnakeRefsCore*> snakesList;
    /// Filled at wake: the canvas on the parent of `joystick`.
    vx::Canvas* joystickCanvas = nullptr;
    /// Filled at wake: the score-up canvas of the object tagged "KillScoreUPGUI".
    OneMethodGUIScoreUpCanvas* killScoreUpGUI = nullptr;
    /// Filled at wake.
    vx::Camera* mainCamera = nullptr;
    // Awake reads the main camera once, so a camera that becomes the main one later does not reach
    // these two fields by itself.
    vx::Transform* mainCameraTransform = nullptr;

    // Another component's Awake may run before this one and find an empty roster or a null camera;
    // code that needs them belongs in Start or later.
    void Awake() override;
    // Destroys none of the objects pointed to. The static pointer is cleared only while it still
    // refers to this registry, so a newer one that has already woken keeps its place.
    void OnDestroy() override;
};

} // namespace vexlo
