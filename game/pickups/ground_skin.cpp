#include "game/pickups/ground_skin.h"

#include "engine/scene/game_object.h"

namespace vexlo {

void GroundSkinsModule::ActivateSkin(GroundSkin* skin)
{
    if (!skin) return;
    if (skin->groundType == GroundTypesEnum::Object) {
        skin->gameObject().SetActive(true);
    } else {
        if (skin->sharedGround) skin->sharedGround->SetActive(true);
        // Our ground shading has one colour: the skin's top colour is the material's colour.
        if (skin->materialReference && skin->groundType != GroundTypesEnum::textureUnlit) {
            skin->materialReference->SetColor("_TopColor", skin->color);
            skin->materialReference->color = skin->color;
        }
    }
    SelectSkin(skin);
}

GroundSkin* GroundSkinsModule::GetLevelSkin(int levelOrder) const
{
    if (list.empty()) return nullptr;
    const int index = levelOrder - 1 > 0 ? levelOrder - 1 : 0;
    return list[size_t(index) % list.size()];
}

} // namespace vexlo
