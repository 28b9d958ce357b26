/*
 * Turns a skin's colours and pattern into a short palette of materials and works out which one a
 * body part wears from its index alone. BuildMaterials has to run first; with an empty palette the
 * lookup falls back to materialType_bodyMaterial.
 */
#include "game/skins/snake_skin_so.h"

#include <algorithm>

namespace vexlo {

namespace {

// Parts of one gradient sweep: the pattern runs head-to-tail over these many parts, then back.
int GradientSteps(const SnakeSkinSO& skin)
{
    // At least two steps, because BuildMaterials divides by steps - 1.
    return std::max(skin.patternLength, 2);
}

} // namespace

void SnakeSkinSO::BuildMaterials()
{
    bodyMaterials.clear();
    const auto make = [this](const vx::Color& c, int n) {
        vx::MaterialPtr m = vx::Material::Create(skinID + "_Body" + std::to_string(n), c);
        m->emissionColor = bodyEmission;
        bodyMaterials.push_back(std::move(m));
    };
    if (bodyColors.empty()) bodyColors.push_back(color);
    if (bodyPattern == SkinBodyPattern::Gradient && bodyColors.size() > 1) {
        // The stops are spread evenly over the steps; each step is one material.
        const int steps = GradientSteps(*this);
        const float span = float(bodyColors.size() - 1);
        for (int s = 0; s < steps; ++s) {
            // With 3 colours and 5 steps, step 1 gives t = 0.5, halfway between the first two.
            // Step 4 gives t = 2, where k is held at 1 so that k + 1 stays in range.
            const float t = span * float(s) / float(steps - 1);
            const size_t k = std::min(size_t(t), bodyColors.size() - 2);
            make(vx::Color::Lerp(bodyColors[k], bodyColors[k + 1], t - float(k)), s);
        }
    } else {
        for (size_t i = 0; i < bodyColors.size(); ++i)
            make(bodyColors[i], int(i));
    }
    materialType_bodyMaterial = bodyMaterials.front();
}

const vx::MaterialPtr& SnakeSkinSO::BodyMaterialFor(int index) const
{
    if (bodyMaterials.empty()) return materialType_bodyMaterial;
    const int n = int(bodyMaterials.size());
    const int i = std::max(index - 1, 0);
    switch (bodyPattern) {
    case SkinBodyPattern::Solid:
        return bodyMaterials[0];
    case SkinBodyPattern::Alternate:
        return bodyMaterials[size_t(i % n)];
    case SkinBodyPattern::Stripes: {
        // A band of the base colour, then one part of each stripe colour.
        const int band = std::max(patternLength, 1);
        const int period = band + n - 1;
        // With a band of 2 and 3 materials the period is 4, and the parts take 0, 0, 1, 2.
        const int k = i % period;
        return bodyMaterials[size_t(k < band ? 0 : k - band + 1)];
    }
    case SkinBodyPattern::Gradient: {
        if (n == 1) return bodyMaterials[0];
        const int period = 2 * (n - 1);
        const int k = i % period;
        // With 4 materials the period is 6 and the order is 0, 1, 2, 3, 2, 1, so neither end is
        // worn twice in a row. A single material returned earlier, as its period would be zero.
        return bodyMaterials[size_t(k < n ? k : period - k)];
    }
    }
    return bodyMaterials[0];
}

vx::Color SnakeSkinSO::BodyColorFor(int index) const
{
    const vx::MaterialPtr& m = BodyMaterialFor(index);
    return m ? m->color : color;
}

bool SnakeSkinSO::SameColor(const vx::Color& a, const vx::Color& b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

} // namespace vexlo
