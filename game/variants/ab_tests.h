#pragma once
// The cohort variant tests. Each answers to one cohort (fixed, or set in the scene for the tests
// that exist as several instances) and changes settings of other subsystems on a match. The
// order they run in is the start-up's (ABTest_EarlyManager, GameManagerVexlo, ABTest_LateManager).

#include "engine/math/color.h"
#include "game/variants/cohort_test.h"

#include <string>
#include <vector>

namespace vx {
class Canvas;
class GameObject;
class RectTransform;
} // namespace vx

namespace vexlo {

class EnergySkinGroupSO;
class GroundSkin;
class ItemsSpawnManager;

/// "OldGUI" / "V3ArrowsGUI" pick the old or the arrows main menu; every other cohort (and none)
/// gets the new one.
class ABTest_OldGUI : public CohortTest {
public:
    /// Always applies one of the three layouts; true when the cohort picked a non-default one.
    bool TryCohortActions();
    void ActivateOldGUI();
    void ActivateV3ArrowsGUI();
    void ActivateNewGUI();

protected:
    std::string TargetCohort() const override { return "OldGUI"; }
    const char* Action() const override { return "will change main menu"; }
    void ApplyVariant() override {}
};

/// "EasierV1": slower computer snakes that turn less sharply, the player turning faster.
class ABTest_Easier : public CohortTest {
public:
    float playerMaxSpeed = 17;
    float aiMaxSpeed = 15.5f;
    float playerTurnSpeed = 500;
    float aiEscapeTurnSpeed = 200;
    float aiDefaultTurnSpeed = 300;
    void MakeGameEasier();

protected:
    std::string TargetCohort() const override { return "EasierV1"; }
    const char* Action() const override { return "will change difficulty"; }
    void ApplyVariant() override { MakeGameEasier(); }
};

/// "OnlyHeadMoves": bodies stay where they grew, only heads travel; the brains cast in random order.
class ABTest_OnlyHeadMoves : public CohortTest {
public:
    void ChangeSnakesToOnlyHeadMoves();
    void ChangeSnakesToOnlyHeadMovesDisabled();

protected:
    std::string TargetCohort() const override { return "OnlyHeadMoves"; }
    const char* Action() const override { return "will change snakes to only head moves"; }
    void ApplyVariant() override { ChangeSnakesToOnlyHeadMoves(); }
};

/// "FastTurn": the player's snake turns at 500 degrees a second.
class ABTest_FastTurn : public CohortTest {
public:
    void MakePlayerTurnFast();

protected:
    std::string TargetCohort() const override { return "FastTurn"; }
    const char* Action() const override { return "will make player turn fast"; }
    void ApplyVariant() override { MakePlayerTurnFast(); }
};

/// One instance per dark-ground cohort: the grounds rotation drops the dark grounds and takes a
/// new default, which joins the rotation.
class ABTest_RemoveDarkGrounds : public CohortTest {
public:
    std::string targetCohort;
    std::vector<GroundSkin*> groundsToRemove;
    GroundSkin* newDefaultSkin = nullptr;
    void RemoveDarkGrounds();

protected:
    std::string TargetCohort() const override { return targetCohort; }
    const char* Action() const override { return "will remove dark grounds"; }
    void ApplyVariant() override { RemoveDarkGrounds(); }
};

/// "RemoveNewGrounds": the newer grounds leave the rotation. Dispatched by the ground skins
/// manager when it starts.
class NewGroundsABTestManager : public CohortTest {
public:
    std::vector<GroundSkin*> groundsToRemove;
    void RemoveNewGrounds();

protected:
    std::string TargetCohort() const override { return "RemoveNewGrounds"; }
    const char* Action() const override { return "will remove new grounds"; }
    void ApplyVariant() override { RemoveNewGrounds(); }
};

/// "RemoveNewEnergy" (and returning players not used to several orb looks): one orb look, the
/// registry's default group, on every ground.
class ABTest_RemoveNewEnergy_Vexlo : public CohortTest {
public:
    void RemoveEnergy();

protected:
    std::string TargetCohort() const override { return "RemoveNewEnergy"; }
    const char* Action() const override { return "will remove new energy"; }
    void ApplyVariant() override { RemoveEnergy(); }
};

/// A test that only sets one look switch.
class ABTest_HDGround : public CohortTest {
public:
    void UseHDGround();

protected:
    std::string TargetCohort() const override { return "HDGround"; }
    const char* Action() const override { return "will use HD ground"; }
    void ApplyVariant() override { UseHDGround(); }
};

/// "BigArrow": a bigger off-screen arrow and crown, drawn over the other canvases.
class ABTest_BigArrow : public CohortTest {
public:
    vx::RectTransform* offscreenArrow = nullptr;
    vx::RectTransform* offscreenCrown = nullptr;
    vx::Canvas* offscreenCanvas = nullptr;
    void UseBigArrow();

protected:
    std::string TargetCohort() const override { return "BigArrow"; }
    const char* Action() const override { return "will use big arrow"; }
    void ApplyVariant() override { UseBigArrow(); }
};

/// "SkyMapBlue": the sky-map ground's sky turns cyan.
class ABTest_SkyMapBlue : public CohortTest {
public:
    GroundSkin* skymapGroundSkin = nullptr;
    vx::Color skymapCameraColor{0, 1, 1, 1};
    void UseSkyMapBlue();

protected:
    std::string TargetCohort() const override { return "SkyMapBlue"; }
    const char* Action() const override { return "will use sky map blue"; }
    void ApplyVariant() override { UseSkyMapBlue(); }
};

class ABTest_GroundPerLoss : public CohortTest {
public:
    void UseGroundPerLoss();

protected:
    std::string TargetCohort() const override { return "GroundPerLoss"; }
    const char* Action() const override { return "will change ground every loss"; }
    void ApplyVariant() override { UseGroundPerLoss(); }
};

/// One instance per items cohort ("ItemsV1", "ItemsV2"): power-up items, the silver crown, a
/// tip about items and the loss screen without the HUD.
class ABTest_ItemsV1 : public CohortTest {
public:
    std::string testName;
    /// Started when the cohort matches; the registry's when not set.
    ItemsSpawnManager* itemsSpawnManager = nullptr;
    void UseItemsV1();

protected:
    std::string TargetCohort() const override { return testName; }
    const char* Action() const override { return "will use items"; }
    void ApplyVariant() override { UseItemsV1(); }
};

/// "TarnelJoystick": the alternative touch stick steers instead of the joystick.
class ABTest_TarnelJoystick : public CohortTest {
public:
    void UseTarnelJoystick();

protected:
    std::string TargetCohort() const override { return "TarnelJoystick"; }
    const char* Action() const override { return "will use tarnel joystick"; }
    void ApplyVariant() override { UseTarnelJoystick(); }
};

/// "CoinsAndDiamonds": every ground's orbs are coins, except every modeBase-th ground (from the
/// first), whose orbs are diamonds.
class ABTest_CoinsAndDiamonds : public CohortTest {
public:
    int modeBase = 3;
    const EnergySkinGroupSO* coinsSkinGroup = nullptr;
    const EnergySkinGroupSO* diamondSkinGroup = nullptr;
    void UseCoinsAndDiamonds();

protected:
    std::string TargetCohort() const override { return "CoinsAndDiamonds"; }
    const char* Action() const override { return "will use coins and diamonds"; }
    void ApplyVariant() override { UseCoinsAndDiamonds(); }
};

/// "NamesV1": computer snakes' names start with "ai-".
class ABTest_NamesV1 : public CohortTest {
public:
    void UseNamesV1();

protected:
    std::string TargetCohort() const override { return "NamesV1"; }
    const char* Action() const override { return "will use names v1"; }
    void ApplyVariant() override { UseNamesV1(); }
};

/// One instance per longer-start cohort: the longer start's size and its notification text.
class ABTest_StartLonger : public CohortTest {
public:
    float startLongerPercentage = 20;
    std::string abTest;
    void ChangeStartLonger();

protected:
    std::string TargetCohort() const override { return abTest; }
    const char* Action() const override { return "will change start longer"; }
    void ApplyVariant() override { ChangeStartLonger(); }
};

/// "NoRVSkins": no rewarded skin offers on the menu or in the shop.
class ABTest_NoRVSkins : public CohortTest {
public:
    std::string targetCohort = "NotSet";
    void DisableRVSkins();

protected:
    std::string TargetCohort() const override { return targetCohort; }
    const char* Action() const override { return "will disable rv skins"; }
    void ApplyVariant() override { DisableRVSkins(); }
};

/// Arcade levels on: the switch the levels subsystem reads, the grounds and the player's head
/// layer of the levels mode, its HUD and screen layout, the wider respawn search and the tips
/// without the one about the endless arena. The levels' own pieces (the closed bridge's bounds,
/// the next arena) are built once the start-up is over (LevelsBuilder).
class ABTest_ArcadeLevels : public vx::Behaviour {
public:
    static inline bool isTestActive = false;
    /// How far the player's bar and the scoreboard move down to make room for the level bar.
    static constexpr float kHudShiftDown = 60;
    ManagersRefs* managersRefs = nullptr;
    /// Grounds that do not belong to any level.
    std::vector<GroundSkin*> groundSkinsToRemove;
    /// Once per scene: a second call changes nothing more (the HUD moves down only once).
    void UseArcadeLevels_Careful_Careful();
    /// The player's head front and back colliders onto the "ArcadePlayer" layer, which tells
    /// them apart from the others' heads. Nothing before the head exists; the levels builder
    /// calls it again once every snake has started.
    static void PutPlayerHeadOnArcadeLayer(ManagersRefs& refs);

private:
    bool applied = false;
};

/// One instance per arcade cohort: the early part configures the shop and HUD before anything
/// starts, the late part sets the level targets and turns the levels on after everything has.
class ABTest_ArcadeLevelsPacing : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    ABTest_ArcadeLevels* abTest_arcadeLevels = nullptr;
    std::string targetTest;
    bool playerProgressBarEnabled = true;
    bool useArcadeShop = true;
    bool levelEndAdEnabled = true;
    bool useSkinNames = true;
    bool ingameScoreboardHudEnabled = true;
    bool startLongerEnabled = true;
    std::vector<int> targetPointsList;

    /// True (after applying the early part) for this instance's cohort.
    bool TryEarlyCohortActions();
    bool TryLateCohortActions();
    void ApplyEarlyArcadePacing();
    void ApplyLateArcadePacing();
};

/// One instance per fever cohort: fever mode and its timing, kill visibility, two fever tips,
/// and the in-game speed button as the instance says.
class ABTest_FeverV1 : public CohortTest {
public:
    std::string targetCohort = "NotSet";
    bool inGameRVEnabled = true;
    float decreaseSpeedInSeconds = 0.08f;
    float decreaseSpeedInSecondsFever = 0.5f;
    float maxSeconds = 3.5f;
    float secondsIncreasePerKill = 3;
    float secondsIncreasePerKillFever = 3;
    float secondsIncreasePerEnergy = 0.008f;
    float secondsIncreasePerEnergyFever = 0.013f;
    void EnableFeverFeature();

protected:
    std::string TargetCohort() const override { return targetCohort; }
    const char* Action() const override { return "will enable fever"; }
    void ApplyVariant() override { EnableFeverFeature(); }
};

/// "RVInGameV1": the in-game speed button and the safe respawn position.
class ABTest_InGameRV : public CohortTest {
public:
    vx::GameObject* inGameRVCanvasGO = nullptr;
    void ActivateInGameRV(bool value);
    void UseRVInGameV1Test() { ActivateInGameRV(true); }

protected:
    std::string TargetCohort() const override { return "RVInGameV1"; }
    const char* Action() const override { return "will use rv in game"; }
    void ApplyVariant() override { UseRVInGameV1Test(); }
};

/// "NoHud": no in-game scoreboard.
class ABTest_NoHud : public CohortTest {
public:
    void DisableHUD();

protected:
    std::string TargetCohort() const override { return "NoHud"; }
    const char* Action() const override { return "will disable hud"; }
    void ApplyVariant() override { DisableHUD(); }
};

/// "VisibleJoystickV1": the joystick is drawn where the player touches.
class ABTest_VisibleJoystickV1 : public CohortTest {
public:
    void VisibleJoystickActions();

protected:
    std::string TargetCohort() const override { return "VisibleJoystickV1"; }
    const char* Action() const override { return "will use visible joystick"; }
    void ApplyVariant() override { VisibleJoystickActions(); }
};

/// "RemoveNewAISkins": the computer snakes wear the older skins list (no start-up caller).
class ABTest_RemoveNewAISkins : public CohortTest {
public:
    void UseOldSkinsList();

protected:
    std::string TargetCohort() const override { return "RemoveNewAISkins"; }
    const char* Action() const override { return "will use old skins list"; }
    void ApplyVariant() override { UseOldSkinsList(); }
};

/// "PrewarmSnakes": from the cohort's second launch on, the first computer snakes start grown.
/// The first launch only stores the flag under `uniqueID`.
class ABTest_PrewarmSnakes : public CohortTest {
public:
    int prewarmSnakesThreshold = 4;
    int bodyPartsToAdd = 10;
    int randomExtraBodyParts = 10;
    std::string uniqueID = "ABTest_PrewarmSnakes_1";
    void Start() override { TryCohortActions(); }
    /// Grows up to prewarmSnakesThreshold computer snakes, in roster order.
    void PrewarmSnakes();

protected:
    std::string TargetCohort() const override { return "PrewarmSnakes"; }
    const char* Action() const override { return "will prewarm snakes"; }
    void ApplyVariant() override;
};

/// Runs first of all the scene's starts: the shop container's catalogue, the early arcade
/// pacing parts, the fever tests, then in-game speed button, no HUD and visible joystick.
class ABTest_EarlyManager : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    void Start() override;
};

/// Runs last of the scene's starts: the late arcade pacing parts.
class ABTest_LateManager : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;
    void Start() override;
};

/// The nineteen arcade pacing instances in dispatch order (null entries skipped by callers).
std::vector<ABTest_ArcadeLevelsPacing*> ArcadePacingInOrder(const ManagersRefs& refs);

/// The game manager's part of the dispatch, in order.
void RunGameManagerCohortTests(ManagersRefs& refs);

} // namespace vexlo
