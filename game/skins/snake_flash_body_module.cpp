/*
 * Swaps the material on a snake's body parts for a moment and then restores the skin, driven by
 * one shared timer. FlashSnakeBodyWhite and FlashToThenBack apply a material and schedule
 * FlashBack, which restores the parts, counts the flash and either schedules another white one or
 * resets the count. Because these steps share the timer, a new flash replaces the pending step of
 * the previous one.
 */
#include "game/skins/snake_flash_body_module.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/options/player_options.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skin_so.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

void SnakeFlashBodyModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
    if (!whiteMaterial) {
        whiteMaterial = vx::Material::Create("FlashWhite", vx::Color::white());
        whiteMaterial->emissionColor = vx::Color(0.35f, 0.35f, 0.35f, 1);
    }
    if (!extraHitCancelMaterial)
        extraHitCancelMaterial = vx::Material::Create("FlashExtraHitCancelled", vx::Color(1, 0.25f, 0.2f, 1));
}

// The bound is exclusive. With the default cap, 30 parts give 30, so parts 1 to 29 flash, and 250
// parts give 100, so parts 1 to 99 do. Without a movement module it is 0 and the loops do not run.
int SnakeFlashBodyModule::FlashEnd() const
{
    const SnakeModule* movement = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    return movement ? std::min(int(movement->snakeBodyParts.size()), maxBodyPartsToFlash) : 0;
}

bool SnakeFlashBodyModule::FlashSnakeBody(const vx::MaterialPtr& material)
{
    const SnakeModule* movement = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    const SnakeSkinModule* skin = snakeRefsCore ? snakeRefsCore->snakeSkinModule : nullptr;
    // Part 1 stands for the whole body here. The skin's bodyPartMaterial is required up front so
    // that there is something to return to before any part is changed.
    if (!movement || movement->snakeBodyParts.size() < 2 || !movement->snakeBodyParts[1] ||
        !movement->snakeBodyParts[1]->bodyMeshRenderer || !skin || !skin->bodyPartMaterial || !material)
        return false;
    const int end = FlashEnd();
    for (int i = 1; i < end; ++i)
        if (SnakeBodyPart* part = movement->snakeBodyParts[size_t(i)])
            if (part->bodyMeshRenderer) part->bodyMeshRenderer->SetSharedMaterial(material);
    return true;
}

void SnakeFlashBodyModule::FlashSnakeBodyWhite()
{
    // A bright white flash is what a player who asked for reduced motion does not want to see.
    if (PlayerOptionsStore::Current().reducedMotion) return;
    // The timer is replaced only after the flash was applied, so a refused flash leaves a pending
    // FlashBack in place to restore the body.
    if (!FlashSnakeBody(whiteMaterial)) return;
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        flashDuration, [this] { FlashBack(); }, {}, false, false, this);
}

void SnakeFlashBodyModule::FlashExtraHitCancelled()
{
    FlashToThenBack(extraHitCancelMaterial, extraHitCancelledFlashDuration);
}

// Not subject to the reduced-motion option. It ends in the same FlashBack as the white flash and
// therefore counts towards flashCount too.
void SnakeFlashBodyModule::FlashToThenBack(const vx::MaterialPtr& material, float duration)
{
    if (!FlashSnakeBody(material)) return;
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        duration, [this] { FlashBack(); }, {}, false, false, this);
}

void SnakeFlashBodyModule::FlashBack()
{
    timer = {};
    const SnakeModule* movement = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    const SnakeSkinModule* skin = snakeRefsCore ? snakeRefsCore->snakeSkinModule : nullptr;
    if (movement && skin) {
        // Each part takes back its own pattern material; a solid skin's is bodyPartMaterial.
        const int end = FlashEnd();
        // The range is worked out again instead of being remembered, since the number of parts can
        // differ from when the flash began.
        for (int i = 1; i < end; ++i)
            if (SnakeBodyPart* part = movement->snakeBodyParts[size_t(i)]) {
                if (skin->selectedSkin)
                    skin->UpdateBodyPartWithSkinParams(*part);
                else if (part->bodyMeshRenderer && skin->bodyPartMaterial)
                    part->bodyMeshRenderer->SetSharedMaterial(skin->bodyPartMaterial);
            }
    }
    ++flashCount;
    // With numberOfFlashes at 2 and both durations at 0.145, the body is white at 0, restored at
    // 0.145 with count 1, white again at 0.29 and restored at 0.435 with count 2, which resets to
    // 0.
    if (flashCount < numberOfFlashes) {
        timer = vx::Timer::Register(
            flashBackDuration, [this] { FlashSnakeBodyWhite(); }, {}, false, false, this);
    } else {
        flashCount = 0;
    }
}

} // namespace vexlo
