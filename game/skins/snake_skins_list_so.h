#pragma once
// SnakeSkinsListSO: every snake skin, loaded from data/skins.json, and the draw bag computer
// snakes take their skins from.

#include "engine/math/random.h"
#include "game/options/player_options.h"
#include "game/skins/snake_skin_so.h"

#include <deque>
#include <string>
#include <vector>

namespace vexlo {

class GroundSkin;

/// The skin list (in file order; addresses stay fixed once loaded) and the draw bag.
///
/// The file holds {"skins": [ {skin}, ... ]}, at least one skin, ids unique. A skin:
///   "id" (string, required), "aiName" (string), "color" ("#RRGGBB", required),
///   "headColor" ("#RRGGBB", default: color), "headShape" ("round" | "wide" | "snout"),
///   "pattern" ("solid" | "alternate" | "stripes" | "gradient"), "bodyColors" (array of
///   "#RRGGBB", default [color]), "patternLength" (integer 1..64), "emission" ("#RRGGBB"),
///   "eyes" (bool, default true), "outline" (bool, default true), "outlineColor" ("#RRGGBB"),
///   "groundClass" ("None" | "White"), "minDistanceToHead", "minDistanceToHeadIncrement",
///   "spawnDistance", "spawnDistanceIncrement" (numbers > 0), "firstBodyPartToPulseIndex" (int >= 0).
///
/// Draws come from `lookRandom`, a generator of its own seeded from the game's seed: skins only
/// change looks, so they must not shift the game's own sequence of random draws.
class SnakeSkinsListSO
{
public:
    std::deque<SnakeSkinSO> list;
    /// Skins not yet handed out in this cycle of draws, in list order minus those drawn.
    std::vector<const SnakeSkinSO*> temporaryList;
    vx::RandomGenerator lookRandom;

    /// The asset is enabled (once per scene): seeds the look generator and refills the bag.
    void OnEnable(uint32_t seed);
    /// Empties the bag and refills it with every skin in list order.
    void ResetTemporaryList();
    /// A uniformly random skin of the bag, removed from it; refills an empty bag first. Null
    /// only for an empty list.
    const SnakeSkinSO* GetRandomUniqueSkin();
    /// Draws until a skin differs from the player's (asset and colour) and would not vanish
    /// on the ground; after 2500 rejected draws the last one is returned untested.
    const SnakeSkinSO* GetRandomUniqueSkin_FromPlayer_FromGround(const SnakeSkinSO* localPlayerSkin,
                                                                 const GroundSkin* groundSkin);
    /// True when `skin` would look like the player's or vanish on the ground's colour class. In a
    /// colour-vision mode other than Off, a skin also looks like the player's when any of its
    /// colours lies within ColorVisionPalette::kMinDifference of any of the player's, as that
    /// viewer sees them.
    static bool LooksLikePlayerOrGround(const SnakeSkinSO& skin, const SnakeSkinSO* localPlayerSkin,
                                        ColorsEnum groundClass);

    /// The smallest difference, as a viewer of `mode` sees it, between a colour of `x` (its head
    /// or body materials as they are now) and a colour of `y`. Stops at the first pair closer
    /// than `enough` and returns that pair's difference (a draw only asks whether one exists).
    static double ClosestColorDifference(const SnakeSkinSO& x, const SnakeSkinSO& y, ColorVisionMode mode,
                                         double enough = 0);

    /// The skin with this id, or null.
    const SnakeSkinSO* Find(const std::string& skinID) const;

    /// Replaces the list with the file's; on failure the list is unchanged and `error` names
    /// the file, the field and what was expected.
    bool Load(const std::string& path, std::string& error);
    bool LoadFromText(const std::string& text, const std::string& sourceName, std::string& error);
};

} // namespace vexlo
