#pragma once
// Ids of the returning-player migrations.

namespace vexlo {

/// Migration ids, stored once a migration has run.
struct ConstantsUsedToIDs {
    static constexpr const char* UsedToManager_MultipleEnergySkins = "UsedToManager_MultipleEnergySkins";
};

} // namespace vexlo
