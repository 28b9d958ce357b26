#pragma once
// SnakeSkinSO: one snake skin as loaded from data/skins.json — the head model and body-part
// templates, the materials of head and body, the snake's colour, its body spacing, outline and
// eyes. A body pattern (alternating parts, stripes, a gradient along the body) is a short
// palette of body materials chosen by a part's index, so a new part never repaints the others.

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/options/color_vision_simulation.h"
#include "game/options/player_options.h"
#include "game/skins/colors_enum.h"

#include <string>
#include <vector>

namespace vx {
struct Prefab;
}

namespace vexlo {

/// How the body takes its palette.
///   Solid      every part wears palette[0]
///   Alternate  part i wears palette[(i - 1) mod n]
///   Stripes    `patternLength` parts of palette[0], then one part of each further colour
///   Gradient   the palette's stops blended over `patternLength` parts, back and forth
enum class SkinBodyPattern : uint8_t { Solid = 0, Alternate = 1, Stripes = 2, Gradient = 3 };

/// The head model's shape; every shape shows two eyes.
enum class SkinHeadShape : uint8_t { Round = 0, Wide = 1, Snout = 2 };

/// One skin. Materials are shared by every snake that wears it (read only once loaded).
class SnakeSkinSO
{
public:
    enum class typeEnum : uint8_t { None = 0, material = 1 };

    /// The shop's id of the skin ("classic", "tiger", ...).
    std::string skinID;
    std::string skinAIName;
    /// The head model (with SnakeSkin_3DModelHeadRefs) and one body part (with SnakeBodyPart);
    /// set when the scene's templates are built.
    const vx::Prefab* headTemplate = nullptr;
    const vx::Prefab* bodyTemplate = nullptr;
    typeEnum type = typeEnum::material;
    vx::MaterialPtr materialType_headMaterial;
    vx::MaterialPtr materialType_bodyMaterial;
    vx::Color color = vx::Color::white();
    ColorsEnum colorToPreventGroundVisibility = ColorsEnum::None;
    float minDistanceToHead = 1.2f;
    float minDistanceToHeadIncrement = 0.1f;
    bool showHeadOutline = true;
    vx::Color headOutlineColor = vx::Color::white();
    int firstBodyPartToPulseIndex = 1;
    bool TryShowEyesV1 = true;
    float spawnDistance = 1;
    float spawnDistanceIncrement = 0.1f;

    SkinBodyPattern bodyPattern = SkinBodyPattern::Solid;
    int patternLength = 1;
    SkinHeadShape headShape = SkinHeadShape::Round;
    /// The colours the pattern is made of, as loaded (for icons and the state dump).
    std::vector<vx::Color> bodyColors;
    vx::Color bodyEmission = vx::Color::black();
    /// The materials parts take, in the pattern's order; [0] is materialType_bodyMaterial.
    std::vector<vx::MaterialPtr> bodyMaterials;
    vx::MaterialPtr eyeMaterial, pupilMaterial;
    /// The head's and each body material's colour as a viewer of `seenMode` sees them (CIELAB),
    /// kept by the colour-vision palette whenever it recolours the skin; empty when not kept.
    std::vector<CieLab> seenColors;
    ColorVisionMode seenMode = ColorVisionMode::Off;

    /// The material of body part `index` (1 is the first part behind the head).
    const vx::MaterialPtr& BodyMaterialFor(int index) const;
    /// The colour of body part `index`, as BodyMaterialFor gives it.
    vx::Color BodyColorFor(int index) const;
    /// Builds the materials from the colours and the pattern (called by the loader).
    void BuildMaterials();

    /// Colours count as the same when the squared differences of the four channels sum below
    /// 9.9999994e-11 (so two skins of one colour look alike even as different assets).
    static bool SameColor(const vx::Color& a, const vx::Color& b);
};

} // namespace vexlo
