#include "app/render/skin_icons.h"

#include "game/skins/snake_skins_list_so.h"

#include <cmath>
#include <string>

namespace vexlo::render {

namespace {

constexpr int kBodyDiscs = 10;
constexpr float kBodyRadius = 0.1f;
constexpr float kHeadRadius = 0.15f;

// The body's wave: tail at t = 0 on the left, head at t = 1 on the right.
vx::Vector2 Along(float t)
{
    return {0.16f + 0.64f * t, 0.47f - 0.17f * std::sin(6.2831853f * t)};
}

} // namespace

bool SkinIconDiscs(std::string_view sprite, const SnakeSkinsListSO& skins, std::vector<IconDisc>& out)
{
    out.clear();
    if (sprite.substr(0, kSkinSpritePrefix.size()) != kSkinSpritePrefix) return false;
    const SnakeSkinSO* skin = skins.Find(std::string(sprite.substr(kSkinSpritePrefix.size())));
    if (!skin) return false;
    // Tail first, so each part covers the one behind it; part 1 sits against the head.
    for (int i = 0; i < kBodyDiscs; ++i) {
        const float t = float(i) / float(kBodyDiscs);
        const float taper = 0.7f + 0.3f * t;
        out.push_back({Along(t), kBodyRadius * taper, skin->BodyColorFor(kBodyDiscs - i)});
    }
    const vx::Vector2 head = Along(1.0f);
    const vx::Color headColor =
        skin->materialType_headMaterial ? skin->materialType_headMaterial->color : skin->color;
    if (skin->showHeadOutline) out.push_back({head, kHeadRadius * 1.14f, skin->headOutlineColor});
    out.push_back({head, kHeadRadius, headColor});
    if (skin->TryShowEyesV1) {
        const vx::Color eye = skin->eyeMaterial ? skin->eyeMaterial->color : vx::Color::white();
        const vx::Color pupil = skin->pupilMaterial ? skin->pupilMaterial->color : vx::Color::black();
        for (float side : {1.0f, -1.0f}) {
            const vx::Vector2 at{head.x + 0.045f, head.y + side * 0.06f};
            out.push_back({at, 0.05f, eye});
            out.push_back({{at.x + 0.018f, at.y}, 0.025f, pupil});
        }
    }
    return true;
}

vx::Color TintIcon(const vx::Color& icon, const vx::Color& image)
{
    const bool grey =
        std::fabs(image.r - image.g) < 0.02f && std::fabs(image.g - image.b) < 0.02f && image.r < 0.98f;
    if (!grey) return {icon.r * image.r, icon.g * image.g, icon.b * image.b, icon.a * image.a};
    // Half way to grey, then dimmed: a locked skin reads as locked and still shows its colours,
    // so locked skins stay told apart in the shop.
    const float lum = 0.3f * icon.r + 0.59f * icon.g + 0.11f * icon.b;
    const auto toward = [&](float c) { return 0.5f * (c + lum) * image.r; };
    return {toward(icon.r), toward(icon.g), toward(icon.b), icon.a * image.a};
}

} // namespace vexlo::render
