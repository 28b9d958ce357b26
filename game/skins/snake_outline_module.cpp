/*
 * Turns the outline effect of the head renderer on or off and sets its look. enableOutline carries
 * the request of the skin or a caller, and OutlineWanted combines it with the colour-vision
 * option, which can keep the rim on the player's own snake after that request is withdrawn.
 * Colour, width and mode are copied when TryAddOutline runs, so changing them later needs another
 * call.
 */
#include "game/skins/snake_outline_module.h"

#include "engine/scene/game_object.h"
#include "game/options/color_vision.h"
#include "game/options/player_options.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeOutlineModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
}

void SnakeOutlineModule::ApplySkinParams(const SnakeSkinSO& skin)
{
    enableOutline = skin.showHeadOutline;
    UpdateOutline();
}

bool SnakeOutlineModule::OutlineWanted() const
{
    if (enableOutline) return true;
    // A player who sees colour in a weak way finds their own snake by its rim.
    return PlayerOptionsStore::Current().colorVision != ColorVisionMode::Off && snakeRefsCore &&
           snakeRefsCore->IsLocalPlayer();
}

void SnakeOutlineModule::UpdateOutline()
{
    if (OutlineWanted())
        TryAddOutline();
    else
        DisableOutline();
}

void SnakeOutlineModule::TryAddOutline()
{
    if (!OutlineWanted() || !snakeRefsCore) return;
    // With the default flag, another snake gets no rim here even when its skin asks for one.
    if (enableForLocalPlayerOnly && !snakeRefsCore->IsLocalPlayer()) return;
    SnakeSkin_3DModelHeadRefs* head = snakeRefsCore->snakeSkin_3DModelHeadRefs;
    if (!head || !head->headMeshRenderer) return;
    // A new head model carries its own renderer: the old one's rim goes with it.
    if (outline && outline != head->headMeshRenderer) outline->outline = false;
    outline = head->headMeshRenderer;
    const SnakeSkinModule* skins = snakeRefsCore->snakeSkinModule;
    const SnakeSkinSO* skin = skins ? skins->selectedSkin : nullptr;
    outline->outlineColor = ColorVisionPalette::MapColor(PlayerOptionsStore::Current().colorVision,
                                                         skin ? skin->headOutlineColor : vx::Color::white());
    outline->outlineWidth = outlineWidth;
    outline->outlineMode = outlineMode;
    outline->outline = true;
}

void SnakeOutlineModule::EnableAndTryAddOutline()
{
    enableOutline = true;
    TryAddOutline();
}

void SnakeOutlineModule::DisableOutline()
{
    // Cleared before the check so that OutlineWanted reports only the colour-vision need. With the
    // flag still true it would always return true, and the rim would never be switched off.
    enableOutline = false;
    if (OutlineWanted()) return;
    if (outline) outline->outline = false;
}

} // namespace vexlo
