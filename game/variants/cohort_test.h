#pragma once
// CohortTest: the shared shape of a variant test. It reads the player's cohort once per call,
// compares it with the cohort it answers to and, on an exact match, logs and applies its variant.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

class ManagersRefs;

/// The mode families a player can switch on or off in the settings.
enum class VariantMode { Levels, Items, Fever };

/// The players' own choice of modes, kept in the stored settings and read at start-up: on means
/// the variant of one named cohort (levels "ArcadeV1", items "ItemsV1", fever "FeverV1"), off
/// means the default game's, unset means whatever the player's cohort decides.
struct VariantModeChoice {
    /// The stored-settings key of a mode's choice ("on" or "off").
    static std::string Key(VariantMode mode);
    /// The cohort whose variant "on" applies.
    static const char* OnCohort(VariantMode mode);
    /// Stores the choice (applied at the next launch).
    static void Set(VariantMode mode, bool on);
    /// Forgets the choice: the cohort decides again.
    static void Clear(VariantMode mode);
    /// -1 unset, 0 off, 1 on. Any other stored text counts as unset.
    static int Get(VariantMode mode);
    /// Whether the mode is on at the next launch for a player whose SDK cohort is `playerCohort`:
    /// the stored choice, else whether the cohort is one of the mode's.
    static bool IsOn(VariantMode mode, const std::string& playerCohort);
    /// Whether the test for `testCohort` applies to a player whose SDK cohort is `playerCohort`,
    /// after the player's choices.
    static bool Applies(const std::string& testCohort, const std::string& playerCohort);
};

/// A variant test: TryCohortActions applies the variant for its own cohort only.
class CohortTest : public vx::Behaviour {
public:
    ManagersRefs* managersRefs = nullptr;

    /// True (after logging and applying) when the player's cohort is this test's.
    bool TryCohortActions();

protected:
    /// The cohort this test answers to.
    virtual std::string TargetCohort() const = 0;
    /// What the log line says the test does ("will change difficulty").
    virtual const char* Action() const = 0;
    virtual void ApplyVariant() = 0;
};

/// The player's cohort from the publisher SDK ("" when none).
std::string CurrentCohort();

} // namespace vexlo
