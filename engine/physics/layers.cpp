/*
 * Keeps one process-wide table of 32 layer names, searches it to turn names into indices and
 * masks, and edits the pairwise collision bits. LayerToName returns a reference into that table,
 * so a later SetLayerName changes the text its caller still holds.
 */
#include "engine/physics/layers.h"

#include "engine/log/log.h"

#include <array>
#include <cassert>

namespace vx {
namespace {

std::array<std::string, LayerMask::LayerCount>& Names()
{
    // Built on the first call, so other static initialisers can already use the names.
    static std::array<std::string, LayerMask::LayerCount> names = [] {
        std::array<std::string, LayerMask::LayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

bool InRange(int layer)
{
    return layer >= 0 && layer < LayerMask::LayerCount;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < LayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer)
{
    static const std::string none;
    return InRange(layer) ? Names()[size_t(layer)] : none;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::WarningFormat("LayerMask.GetMask: no layer is named \"{0}\"", name);
            continue;
        }
        // "Default" and "UI" give 1 | 32 = 33; the shift is unsigned because layer 31 uses the top
        // bit.
        mask |= 1u << layer;
    }
    return int(mask);
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    assert(InRange(layer) && "layer index out of range");
    if (!InRange(layer)) return;
    Names()[size_t(layer)] = std::move(name);
}

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore)
{
    assert(InRange(a) && InRange(b) && "layer index out of range");
    if (!InRange(a) || !InRange(b)) return;
    if (ignore) {
        // Collides reads only the first layer's row, so both rows must change together.
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    } else {
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    }
}

bool LayerCollisionMatrix::Ignores(int a, int b) const
{
    assert(InRange(a) && InRange(b) && "layer index out of range");
    if (!InRange(a) || !InRange(b)) return false;
    return !Collides(a, b);
}

} // namespace vx
