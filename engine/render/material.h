#pragma once
// Material: how a mesh looks — colour, emission, texture and the game's own shading inputs.
// Renderers hold materials through shared pointers, so one material can dress many renderers
// and a change to it shows on all of them (see MeshRenderer for shared vs. own instances).

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

/// The pattern id that front ends draw as open water (ground patterns use small ids).
inline constexpr int kWaterPattern = 1000;

/// Shading inputs of a mesh; shared between renderers through MaterialPtr.
struct Material
{
    std::string name;
    Color color = Color::white();
    Color emissionColor = Color::black();
    std::string texture; // texture id a front end resolves; empty for none
    Vector2 textureTiling{1, 1};
    Vector2 textureOffset{0, 0};
    float glow = 0;  // halo strength of glowing pickups, 0 for none
    int pattern = 0; // ground pattern id, 0 for plain

    /// Colour by shader property name: "_Color" and "_BaseColor" are `color`,
    /// "_EmissionColor" is `emissionColor`; any other name is kept as an extra property a
    /// front end may read (for example a ground's "_TopColor").
    void SetColor(std::string_view property, const Color& value);
    /// The colour set under `property`; white for a name never set.
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    const std::vector<std::pair<std::string, Color>>& ExtraColors() const { return extraColors; }

    /// A new material of the given colour.
    static std::shared_ptr<Material> Create(std::string name, const Color& color = Color::white());

private:
    std::vector<std::pair<std::string, Color>> extraColors;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace vx
