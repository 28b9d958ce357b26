/*
 * Decides whether a variant test applies by weighing the player's stored mode choice against the
 * SDK cohort. A subclass of CohortTest supplies the target cohort, the log text and the change;
 * TryCohortActions asks VariantModeChoice::Applies and, on a match, logs, records and applies. For
 * cohorts in a mode family, a stored choice outranks the SDK cohort.
 */
#include "game/variants/cohort_test.h"

#include "engine/log/log.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/stored_settings.h"
#include "game/variants/cohort_names.h"
#include "game/variants/variant_switches.h"

namespace vexlo {
namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

/// The family a test's cohort belongs to, or false when the players cannot choose it.
bool FamilyOf(const std::string& cohort, VariantMode& mode)
{
    if (StartsWith(cohort, "Arcade")) mode = VariantMode::Levels;
    else if (StartsWith(cohort, "ItemsV")) mode = VariantMode::Items;
    else if (StartsWith(cohort, "FeverV")) mode = VariantMode::Fever;
    else return false;
    return true;
}

} // namespace

std::string VariantModeChoice::Key(VariantMode mode)
{
    // Choices already saved are found by these exact strings, so changing one loses the player's
    // earlier choice.
    switch (mode) {
    case VariantMode::Levels: return "ModeChoice_Levels";
    case VariantMode::Items: return "ModeChoice_Items";
    case VariantMode::Fever: return "ModeChoice_Fever";
    }
    return "ModeChoice_Levels";
}

const char* VariantModeChoice::OnCohort(VariantMode mode)
{
    switch (mode) {
    case VariantMode::Levels: return "ArcadeV1";
    case VariantMode::Items: return "ItemsV1";
    case VariantMode::Fever: return "FeverV1";
    }
    return "ArcadeV1";
}

void VariantModeChoice::Set(VariantMode mode, bool on)
{
    vx::StoredSettings::SetString(Key(mode), on ? "on" : "off");
    vx::StoredSettings::Save();
}

void VariantModeChoice::Clear(VariantMode mode)
{
    vx::StoredSettings::DeleteKey(Key(mode));
    vx::StoredSettings::Save();
}

int VariantModeChoice::Get(VariantMode mode)
{
    const std::string value = vx::StoredSettings::GetString(Key(mode));
    if (value == "on") return 1;
    if (value == "off") return 0;
    return -1;
}

bool VariantModeChoice::IsOn(VariantMode mode, const std::string& playerCohort)
{
    const int choice = Get(mode);
    if (choice != -1) return choice == 1;
    VariantMode cohortMode;
    // The order matters: cohortMode has no value until FamilyOf returns true, so the comparison
    // must come last.
    return ConstantsABTestsVexlo::IsKnown(playerCohort) && FamilyOf(playerCohort, cohortMode) && cohortMode == mode;
}

bool VariantModeChoice::Applies(const std::string& testCohort, const std::string& playerCohort)
{
    VariantMode mode;
    if (FamilyOf(testCohort, mode)) {
        const int choice = Get(mode);
        // With Levels on, a player in "ArcadeV20" gets the "ArcadeV1" test and not their own
        // cohort's.
        if (choice == 1) return testCohort == OnCohort(mode);
        if (choice == 0) return false;
    }
    return testCohort == playerCohort;
}

std::string CurrentCohort() { return vx::Sdk::GetPlayerCohort(); }

bool CohortTest::TryCohortActions()
{
    const std::string cohort = CurrentCohort();
    const std::string target = TargetCohort();
    if (!VariantModeChoice::Applies(target, cohort)) return false;
    vx::Log::Info(std::string(Action()) + ", cohort = " + target + " ----------------------------------");
    // Recorded before ApplyVariant runs, so the variant already finds its own cohort at the end of
    // the list.
    VariantSwitches::appliedTests.push_back(target);
    ApplyVariant();
    return true;
}

} // namespace vexlo
