#include "game/skins/shop_skin_source.h"

#include "game/core/managers_refs.h"
#include "game/skins/snake_skins_list_so.h"

namespace vexlo {

const SnakeSkinSO* SelectedShopSkin(const ManagersRefs* refs)
{
    if (!refs || !refs->snakeSkinsListSO || refs->snakeSkinsListSO->list.empty()) return nullptr;
    return &refs->snakeSkinsListSO->list.front();
}

} // namespace vexlo
