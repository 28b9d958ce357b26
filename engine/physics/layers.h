#pragma once
// Physics layers: 32 named layers shared by the whole process (like project settings), masks
// built from their names, and the matrix that says which layer pairs may touch.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vx {

/// Layer names and masks. Layer 0 is "Default", 1 "TransparentFX", 2 "Ignore Raycast",
/// 4 "Water", 5 "UI"; the others start unnamed and the game names them at start-up.
class LayerMask
{
public:
    static constexpr int LayerCount = 32;

    /// The index of the layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The layer's name; empty for an unnamed layer or an index outside 0..31.
    static const std::string& LayerToName(int layer);
    /// The mask with one bit per named layer; an unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names)
    {
        return GetMask({std::string_view(names)...});
    }
    /// Names a layer (index 0..31); a later name replaces the earlier one.
    static void SetLayerName(int layer, std::string name);

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }
    int value = 0;
};

/// Which layer pairs may produce contacts; symmetric, every pair collides at first. Queries
/// ignore it (they filter by their own mask).
class LayerCollisionMatrix
{
public:
    /// Out-of-range layers are a programmer error: asserted, then ignored.
    void Ignore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    bool Collides(int a, int b) const { return (rows[a & 31] >> (b & 31)) & 1u; }

private:
    uint32_t rows[LayerMask::LayerCount] = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
    };
};

} // namespace vx
