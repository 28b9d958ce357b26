/*
 * Gives a skin without an orb look group the registry's default, and turns a ground texture name
 * into a pattern id.
 */
#include "game/pickups/ground_skin.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"

namespace vexlo {

void GroundSkin::Start()
{
    if (energySkinGroupSO) return;
    vx::Log::Error("No energy group is selected, will use default one - " + gameObject().name());
    if (ManagersRefs::instance) energySkinGroupSO = ManagersRefs::instance->defaultEnergySkinGroup;
}

int GroundPatternId(const std::string& texture)
{
    // The order of the renderer's procedural ground patterns (ids from 1).
    static const char* const kNames[] = {"checker", "hex",  "rings", "stripes",
                                         "dots",    "grid", "waves", "sectors"};
    // The id is the position plus one, so "hex" gives 2, and reordering the names would change the
    // pattern drawn.
    for (int i = 0; i < int(sizeof kNames / sizeof kNames[0]); ++i)
        if (texture == kNames[i]) return i + 1;
    return 0;
}

} // namespace vexlo
