/*
 * Stores and looks up a material's colours by property name, sending the well-known names to plain
 * fields and the rest to a small list searched in order. Setter, getter and query must agree on
 * which names are special.
 */
#include "engine/render/material.h"

namespace vx {
namespace {
bool IsMainColor(std::string_view p)
{
    return p == "_Color" || p == "_BaseColor";
}
} // namespace

void Material::SetColor(std::string_view property, const Color& value)
{
    if (IsMainColor(property)) {
        color = value;
        return;
    }
    if (property == "_EmissionColor") {
        emissionColor = value;
        return;
    }
    // Overwriting in place keeps each name in the list once, at the position where it was first
    // set.
    for (auto& [key, c] : extraColors)
        if (key == property) {
            c = value;
            return;
        }
    extraColors.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const
{
    if (IsMainColor(property)) return color;
    if (property == "_EmissionColor") return emissionColor;
    for (const auto& [key, c] : extraColors)
        if (key == property) return c;
    // White is also a colour that can be set, so only HasColor tells an unset name apart.
    return Color::white();
}

bool Material::HasColor(std::string_view property) const
{
    if (IsMainColor(property) || property == "_EmissionColor") return true;
    for (const auto& entry : extraColors)
        if (entry.first == property) return true;
    return false;
}

std::shared_ptr<Material> Material::Create(std::string name, const Color& color)
{
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

} // namespace vx
