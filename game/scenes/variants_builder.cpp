/*
 * Creates the components for the cohort tests and the migrations, and wires them to the shared
 * ManagersRefs registry. Control passes through three calls in order: the early manager is created
 * before the registry is at hand, Build then hands it the registry and fills in the test fields,
 * and the late manager follows at the end. Classes that serve several cohorts are added once per
 * cohort and told apart by a name or setting assigned right after creation. Nothing here decides
 * which cohort is active; this code only sets the instances up.
 */
#include "game/scenes/variants_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "engine/ui/image.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/shop/used_to_migrations.h"
#include "game/variants/ab_tests.h"
#include "game/variants/physics_switches.h"

#include <vector>

namespace vexlo {
namespace {

// Carries the early manager from BuildEarlyManager to Build, the only two functions that touch it.
// It does not own the component.
ABTest_EarlyManager* earlyManager = nullptr;

/// An arcade pacing instance. Pacing cohorts differ in what their levels keep from the endless
/// game: the level-end interstitial, the HUD scoreboard.
ABTest_ArcadeLevelsPacing* Pacing(vx::GameObject& object, ManagersRefs& refs, ABTest_ArcadeLevels& levels,
                                  const char* cohort)
{
    auto& pacing = object.AddComponent<ABTest_ArcadeLevelsPacing>();
    pacing.managersRefs = &refs;
    pacing.abTest_arcadeLevels = &levels;
    pacing.targetTest = cohort;
    // Held as a std::string so that == compares the characters; comparing two const char* values
    // would compare addresses.
    const std::string name = cohort;
    // The whole name has to match: "ArcadeV10NoAd" loses the level-end ad, while "ArcadeV10" keeps
    // the default. Cohorts named in neither check leave both flags as the class sets them.
    if (name == "ArcadeV10NoAd") pacing.levelEndAdEnabled = false;
    if (name == "ArcadeV21NoHud") pacing.ingameScoreboardHudEnabled = false;
    return &pacing;
}

// Adds one test to `object` and gives it the registry. T needs a managersRefs field, and anything
// that distinguishes one instance from another is left to the caller.
template <class T> T* Test(vx::GameObject& object, ManagersRefs& refs)
{
    T& test = object.AddComponent<T>();
    test.managersRefs = &refs;
    return &test;
}

} // namespace

void VariantsBuilder::BuildEarlyManager(vx::World& world)
{
    earlyManager = &world.CreateObject("ABTest_EarlyManager").AddComponent<ABTest_EarlyManager>();
}

void VariantsBuilder::Build(vx::World& world, ManagersRefs& r)
{
    // The early manager has had no registry until now. The pointer is then cleared, so a later
    // Build with no early manager of its own skips this step instead of writing to an object from
    // a previous scene.
    if (earlyManager) earlyManager->managersRefs = &r;
    earlyManager = nullptr;

    // All the tests share this one object, and several classes occur on it more than once. A
    // lookup by type could not tell those apart, so each is reached through its own registry
    // field.
    vx::GameObject& o = world.CreateObject("ABTests");
    r.abTest_OldGUI = Test<ABTest_OldGUI>(o, r);
    r.aBtest_Easier = Test<ABTest_Easier>(o, r);
    r.abTest_OnlyHeadMoves = Test<ABTest_OnlyHeadMoves>(o, r);
    r.abTest_FastTurn = Test<ABTest_FastTurn>(o, r);
    // One class serves three ground looks; targetCohort is what separates the instances, so each
    // assignment must stay with its own field.
    r.abTest_GreenFlat = Test<ABTest_RemoveDarkGrounds>(o, r);
    r.abTest_GreenFlat->targetCohort = "GreenFlat";
    r.abTest_CyanAngled = Test<ABTest_RemoveDarkGrounds>(o, r);
    r.abTest_CyanAngled->targetCohort = "CyanAngled";
    r.abTest_GreenStriped = Test<ABTest_RemoveDarkGrounds>(o, r);
    r.abTest_GreenStriped->targetCohort = "GreenStriped";
    r.newGroundsABTestManager = Test<NewGroundsABTestManager>(o, r);
    r.aBTest_RemoveNewEnergy_Vexlo = Test<ABTest_RemoveNewEnergy_Vexlo>(o, r);
    r.abTest_HDGround = Test<ABTest_HDGround>(o, r);
    r.abTest_BigArrow = Test<ABTest_BigArrow>(o, r);
    // The crown indicator must already be in the registry at this point. Without it the test keeps
    // its default references, and a missing image leaves only the matching reference unset.
    if (OffScreenIndicatorZarnik* crown = r.crownOffscreenIndicator) {
        if (crown->pointerImage) r.abTest_BigArrow->offscreenArrow = crown->pointerImage->rectTransform();
        if (crown->crownImage) r.abTest_BigArrow->offscreenCrown = crown->crownImage->rectTransform();
        r.abTest_BigArrow->offscreenCanvas = crown->parentCanvas;
    }
    r.abTest_SkyMapBlue = Test<ABTest_SkyMapBlue>(o, r);
    r.abTest_GroundPerLoss = Test<ABTest_GroundPerLoss>(o, r);
    r.abtest_ItemsV1 = Test<ABTest_ItemsV1>(o, r);
    r.abtest_ItemsV1->testName = "ItemsV1";
    r.abTest_ItemsV2 = Test<ABTest_ItemsV1>(o, r);
    r.abTest_ItemsV2->testName = "ItemsV2";
    r.abTest_tarnelJoystick = Test<ABTest_TarnelJoystick>(o, r);
    r.abTest_CoinsAndDiamonds = Test<ABTest_CoinsAndDiamonds>(o, r);
    r.abTest_NamesV1 = Test<ABTest_NamesV1>(o, r);
    // Each row pairs a registry field, given as a pointer to member, with the settings of its
    // test. The third row, for example, yields a test with cohort "StartLonger30" and percentage
    // 30, stored in r.abTest_StartLonger30. A new variant needs a field in ManagersRefs and a row
    // here.
    const struct { ABTest_StartLonger* ManagersRefs::*field; const char* cohort; float percent; } longer[] = {
        {&ManagersRefs::abTest_StartLonger20, "StartLonger20", 20}, {&ManagersRefs::abTest_StartLonger25, "StartLonger25", 25},
        {&ManagersRefs::abTest_StartLonger30, "StartLonger30", 30}, {&ManagersRefs::abTest_StartLonger50, "StartLonger50", 50},
        {&ManagersRefs::abTest_StartLonger60, "StartLonger60", 60}, {&ManagersRefs::abTest_StartLonger75, "StartLonger75", 75}};
    for (const auto& l : longer) {
        ABTest_StartLonger* test = Test<ABTest_StartLonger>(o, r);
        test->abTest = l.cohort;
        test->startLongerPercentage = l.percent;
        r.*l.field = test;
    }
    r.abTest_noRVSkins = Test<ABTest_NoRVSkins>(o, r);
    r.abTest_noRVSkins->targetCohort = "NoRVSkins";
    r.abTest_RemoveNewAISkins = Test<ABTest_RemoveNewAISkins>(o, r);
    r.abTest_prewarmSnakes = Test<ABTest_PrewarmSnakes>(o, r);
    // The debug panel's physics-sync switch, helper off until it is used.
    auto& syncHelper = o.AddComponent<SyncTransformsHelper>();
    syncHelper.SetEnabled(false);
    r.abTest_SyncTransforms = &o.AddComponent<ABTest_SyncTransforms>();
    r.abTest_SyncTransforms->syncTransformsHelper = &syncHelper;

    // Created ahead of the pacing instances because each of them stores a pointer to it.
    auto& levels = o.AddComponent<ABTest_ArcadeLevels>();
    levels.managersRefs = &r;
    // Field names do not always mirror the cohort, as with abTest_arcadePacingNoAds and
    // "ArcadeV10NoAd", so this table is the place to look up which belongs to which. The cohort
    // string also selects the switches in Pacing.
    const struct { ABTest_ArcadeLevelsPacing* ManagersRefs::*field; const char* cohort; } pacing[] = {
        {&ManagersRefs::abTest_arcadePacingNoAds, "ArcadeV10NoAd"}, {&ManagersRefs::abTest_arcadeV10, "ArcadeV10"},
        {&ManagersRefs::abTest_arcadeV15, "ArcadeV15"},             {&ManagersRefs::abTest_arcadeV16, "ArcadeV16"},
        {&ManagersRefs::abTest_arcadeV1, "ArcadeV1"},               {&ManagersRefs::abTest_arcadeV2, "ArcadeV2"},
        {&ManagersRefs::abTest_arcadeLevelsV3, "ArcadeV3"},         {&ManagersRefs::abTest_arcadeLevelsV5, "ArcadeV5"},
        {&ManagersRefs::abTest_arcadeLevelsV6, "ArcadeV6"},         {&ManagersRefs::abTest_arcadeLevelsV7, "ArcadeV7"},
        {&ManagersRefs::abTest_ArcadeV13, "ArcadeV13"},             {&ManagersRefs::abTest_arcadeV11, "ArcadeV11"},
        {&ManagersRefs::abTest_arcadeV12, "ArcadeV12"},             {&ManagersRefs::abTest_arcadeLevelsV8, "ArcadeV8"},
        {&ManagersRefs::abTest_arcadeV20, "ArcadeV20"},             {&ManagersRefs::abTest_arcadeV21, "ArcadeV21"},
        {&ManagersRefs::abTest_arcadeV21NoHud, "ArcadeV21NoHud"},   {&ManagersRefs::abTest_arcadeV22, "ArcadeV22"},
        {&ManagersRefs::abTest_arcadeV27, "ArcadeV27"}};
    for (const auto& p : pacing) r.*p.field = Pacing(o, r, levels, p.cohort);

    // The last column sets inGameRVEnabled: on for the first three cohorts, off for "FeverV1S2"
    // and "FeverV1S3".
    const struct { ABTest_FeverV1* ManagersRefs::*field; const char* cohort; bool inGameRV; } fever[] = {
        {&ManagersRefs::abTest_FeverV1, "FeverV1", true},          {&ManagersRefs::abTest_FeverV1RV, "FeverV1RV", true},
        {&ManagersRefs::abTest_FeverV1NoEnergy, "FeverV1NoEnergy", true}, {&ManagersRefs::abTest_FeverV1S2, "FeverV1S2", false},
        {&ManagersRefs::abTest_FeverV1S3, "FeverV1S3", false}};
    for (const auto& f : fever) {
        ABTest_FeverV1* test = Test<ABTest_FeverV1>(o, r);
        test->targetCohort = f.cohort;
        test->inGameRVEnabled = f.inGameRV;
        r.*f.field = test;
    }
    r.abTest_inGameRV = Test<ABTest_InGameRV>(o, r);
    r.abTest_NoHud = Test<ABTest_NoHud>(o, r);
    r.abTest_VisibleJoystickV1 = Test<ABTest_VisibleJoystickV1>(o, r);

    // Migrations: the decisions are taken by the game manager's start-up.
    vx::GameObject& m = world.CreateObject("UsedTo");
    auto& turn = m.AddComponent<UsedToManager_PlayerTurnSpeed>();
    turn.managersRefs = &r;
    r.usedToManager_PlayerTurn = &turn;

    // Two UsedToModule components end up on this object, each with its own uniqueID. Every manager
    // is therefore given its module explicitly, as a lookup by type would be ambiguous.
    auto& energyModule = m.AddComponent<UsedToModule>();
    energyModule.uniqueID = "UsedToManager_MultipleEnergySkins";
    auto& energy = m.AddComponent<UsedToManager_MultipleEnergySkins>();
    energy.managersRefs = &r;
    energy.usedToModule = &energyModule;
    // Multiple orb looks are the new behaviour: players used to the old game keep one look.
    energyModule.usedToEvent.Add([&energy] { energy.RemoveNewEnergySkins_PlayerNotUsedTO(); }, &energy);
    // Despite the field's name, it holds the manager and not the UsedToModule; the module is
    // reached through energy.usedToModule.
    r.usedToModule_multipleEnergySkins = &energy;

    auto& controlsModule = m.AddComponent<UsedToModule>();
    controlsModule.uniqueID = "UsedToManager_GulpraControls";
    auto& controls = m.AddComponent<UsedToManager_GulpraControls>();
    controls.managersRefs = &r;
    controls.usedToModule = &controlsModule;
    // The module raises the event and the manager carries out the change, so without this
    // subscription the module's event would never reach UseGulpraControls.
    controlsModule.usedToEvent.Add([&controls] { controls.UseGulpraControls(); }, &controls);
    r.usedToManager_GulpraControls = &controls;

    m.AddComponent<UsedToManager_ShopSkins>().managersRefs = &r;
}

void VariantsBuilder::BuildLateManager(vx::World& world, ManagersRefs& refs)
{
    // Unlike the early manager, this one gets its registry at once, because the registry exists by
    // the time it is created.
    world.CreateObject("ABTest_LateManager").AddComponent<ABTest_LateManager>().managersRefs = &refs;
}

} // namespace vexlo
