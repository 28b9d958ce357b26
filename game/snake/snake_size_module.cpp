/*
 * Turns collected points into a longer, faster and larger snake, and undoes that growth on death
 * or reset. Points feed separate tallies for length, speed and scale, each with its own threshold,
 * so one gain may change one of them and not the others. Body changes act on the movement module's
 * part list, component list and pose buffer, which have to stay in the same order. Dying runs in a
 * fixed order: energy is spawned from the part positions, the body is cut, then the parameters are
 * reset.
 */
#include "game/snake/snake_size_module.h"

#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/invincibility_vfx_module.h"
#include "game/core/managers_refs.h"

#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/ai/snake_ai_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"

#include <algorithm>

namespace vexlo {

namespace {
// Growth counters take the low 32 bits of the points, as an int converted to float.
float Low32AsFloat(int64_t points)
{
    // For example, 2^32 + 5 points count as 5.
    return float(int32_t(uint32_t(uint64_t(points))));
}
} // namespace

void SnakeSizeModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
    // This copy is the speed a reset returns to, so it has to be taken before any growth.
    if (snakeRefsCore && snakeRefsCore->snakeModule) speedAwake = snakeRefsCore->snakeModule->Speed();
    energyPositions.reserve(size_t(std::max(maxLength, 0)));
}

bool SnakeSizeModule::IsLocalPlayer() const
{
    return snakeRefsCore && snakeRefsCore->IsLocalPlayer();
}

void SnakeSizeModule::IncreaseSizAndLengthUsingPoints(int64_t pointsToAdd)
{
    IncreaseLengthUsingPoints(pointsToAdd);
    IncreaseSpeedUsingPoints(pointsToAdd);
    IncreaseScaleUsingPoints(pointsToAdd);
}

void SnakeSizeModule::TryPlayLengthPulse()
{
    if (!pulseBodyPartsOnLengthIncrease) return;
    if (!IsLocalPlayer() && pulseBodyPartsOnLengthIncreaseOnlyLocalPlayer) return;
    if (snakeRefsCore && snakeRefsCore->snakeEatingVFX) snakeRefsCore->snakeEatingVFX->PlayEatingVFX();
}

void SnakeSizeModule::IncreaseLengthUsingPoints(int64_t points)
{
    if (!snakeRefsCore || !snakeRefsCore->ioPlayerData) return;
    IOPlayerData& data = *snakeRefsCore->ioPlayerData;
    const float a = float(points) / float(pointsPerPiece);
    if (GetSnakeLength() < maxLength) {
        const float length = data.LengthFake();
        // Parts are added for each whole number the fractional length crosses: from 7.6, a gain of
        // 0.5 gives int(8.1) - int(7.6) = 1 part, while from 7.2 it gives none. The fraction is
        // kept in the stored length for the next gain.
        const int n = int(length + a) - int(length);
        for (int i = 0; i < n; ++i)
            AddBodyPart();
        if (n > 0) TryPlayLengthPulse();
        data.SetLengthFake(length + a);
        return;
    }
    // At full length, points add no parts but still earn pulses. A counter of 2.3 plays one pulse
    // and keeps 0.3; exactly 1 waits for more points.
    maxLength_lengthCounter += a;
    if (maxLength_lengthCounter > 1) {
        maxLength_lengthCounter -= float(int(maxLength_lengthCounter));
        TryPlayLengthPulse();
    }
}

void SnakeSizeModule::IncreaseSpeedUsingPoints(int64_t points)
{
    if (!snakeRefsCore || !snakeRefsCore->snakeModule) return;
    SnakeModule& movement = *snakeRefsCore->snakeModule;
    // Points are tallied before the cap is checked, so those gained at the cap stay in the
    // counter.
    speedPointsCounter += Low32AsFloat(points);
    const bool local = IsLocalPlayer();
    const float cap = local ? movement.maximumSpeed : movement.AIMaximumSpeed;
    if (!(movement.Speed() < cap)) return;
    if (speedPointsCounter > pointsPerSpeedIncrement) {
        const float increment = local ? speedIncrement : speedIncrement_AI_AI_AI_AI_AI_AI;
        // The whole tally is spent in proportion, not in whole steps: with 250 points, 100 per
        // increment and an increment of 0.5, speed rises by 1.25 and nothing is carried over.
        movement.SetSpeed(movement.Speed() + (speedPointsCounter / pointsPerSpeedIncrement) * increment);
        speedPointsCounter = 0;
    }
}

void SnakeSizeModule::IncreaseScaleUsingPoints(int64_t points)
{
    if (!snakeRefsCore) return;
    scalePointsCounter += Low32AsFloat(points);
    if (!(GetSnakeScale() < maxScale) || !(scalePointsCounter > pointsPerScaleIncrement)) return;
    // The same factor k drives scale, both body spacings and the camera, so they grow in
    // proportion. A tally of 30 against a threshold of 20 gives k = 1.5.
    const float k = scalePointsCounter / pointsPerScaleIncrement;
    scalePointsCounter = 0;
    const float newScale = AddSnakeScale(k * scaleIncrement);
    if (snakeRefsCore->ioPlayerData) snakeRefsCore->ioPlayerData->SetScaleFake(newScale);
    if (snakeRefsCore->snakeModule)
        snakeRefsCore->snakeModule->minDistanceToHead += k * minDistanceToHeadIncrement;
    if (SnakeModule_MoveHeadOnly* headOnly = snakeRefsCore->snakeModule_MoveHeadOnly)
        headOnly->spawnDistance += k * headOnly->spawnDistanceIncrement;
    if (!IsLocalPlayer()) return;
    if (ManagersRefs* refs = snakeRefsCore->managersRefs)
        if (refs->invincibilityVFXModule) refs->invincibilityVFXModule->SetScale(vx::Vector3::one() * newScale);
    // The counter sums the camera travel so far; once it reaches the maximum, the snake can go on
    // growing while the camera stays at its distance.
    if (cameraTranslationCounter < maxCameraDistance) {
        const float d = k * cameraZTranslationIncrement;
        if (CameraFollowZarnik* follow = CameraFollowZarnik::instance) follow->TranslateInLocalSpace(0, 0, d);
        cameraTranslationCounter += d;
    }
}

void SnakeSizeModule::AddBodyPart()
{
    SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    if (!module || module->bodyParts.empty()) return;
    // The new part starts exactly on the current tail, which is why at least the head must exist.
    AddBodyPart(module->bodyParts.back()->position());
}

void SnakeSizeModule::AddBodyPart(const vx::Vector3& newBodyPartPosition)
{
    SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    if (!module || module->bodyParts.empty() || !snakeRefsCore->bodyTemplate) return;
    const vx::Transform* last = module->bodyParts.back();

    // With maxLength 200, a capacity below 201 leads to one reserve of 208. After that the test
    // stays false unless maxLength is raised, because cutting the body does not shrink a vector's
    // capacity.
    if (module->bodyParts.capacity() < size_t(maxLength) + 1) {
        // Room for the whole body at once, so growing in play never reallocates the lists.
        const size_t room = size_t(std::max(maxLength, 0)) + 8;
        module->bodyParts.reserve(room);
        module->snakeBodyParts.reserve(room);
        module->bodyPoses.Reserve(room);
        transform().ReserveChildren(room + 8);
    }
    vx::GameObject& part = vx::Pool::Spawn(*snakeRefsCore->bodyTemplate, last->position(), last->rotation());
    part.transform().SetParent(&transform(), true);
    part.transform().SetPosition(newBodyPartPosition);

    SnakeBodyPart* bodyPart = part.GetComponent<SnakeBodyPart>();
    if (!bodyPart) bodyPart = &part.AddComponent<SnakeBodyPart>();
    // Taken before the part is appended, so the current size is the index it will get. Index,
    // owner and collider state are set on each spawn, so a reused object does not keep those of an
    // earlier body.
    bodyPart->indexInArray = int(module->bodyParts.size());
    bodyPart->snakeRefsCore = snakeRefsCore;
    if (bodyPart->colliderMine) bodyPart->colliderMine->SetEnabled(true);

    if (SnakeSkinModule* skin = snakeRefsCore->snakeSkinModule) skin->UpdateBodyPartWithSkinParams(*bodyPart);

    // The head's scale is the reference, so a part added to a grown snake matches the rest at
    // once.
    const float scale = GetSnakeScale();
    part.transform().SetLocalScale(vx::Vector3(scale, scale, scale));
    module->bodyParts.push_back(&part.transform());
    module->snakeBodyParts.push_back(bodyPart);
    // Binding expects the part to be the last entry of the list already, so it has to follow the
    // push_back.
    module->BindBodyPart(part.transform());
}

int SnakeSizeModule::GetSnakeLength() const
{
    const SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    // The head is counted too, so a snake with a head and four parts has length 5, and maxLength
    // includes the head.
    return module ? int(module->bodyParts.size()) : 0;
}

float SnakeSizeModule::GetSnakeScale() const
{
    const SnakeModule* module = snakeRefsCore ? snakeRefsCore->snakeModule : nullptr;
    return module && !module->bodyParts.empty() ? module->bodyParts[0]->localScale().x : 1.0f;
}

float SnakeSizeModule::AddSnakeScale(float scaleToAdd)
{
    const float scale = GetSnakeScale() + scaleToAdd;
    SetSnakeScale_NEVER_CALL_EXTERNALLY(scale);
    return scale;
}

// Does not record the scale in the player data; growth and reset, the two paths that lead here,
// each do that themselves.
void SnakeSizeModule::SetSnakeScale_NEVER_CALL_EXTERNALLY(float snakeScale)
{
    if (!snakeRefsCore) return;
    const vx::Vector3 s{snakeScale, snakeScale, snakeScale};
    if (snakeRefsCore->snakeModule)
        for (vx::Transform* entry : snakeRefsCore->snakeModule->bodyParts)
            entry->SetLocalScale(s);
    if (snakeRefsCore->openHeadTriggerTransform) snakeRefsCore->openHeadTriggerTransform->SetLocalScale(s);
}

void SnakeSizeModule::CreateEnergy()
{
    if (!snakeRefsCore || !snakeRefsCore->snakeModule || !EnergySpawnManager::instance) return;
    const std::vector<vx::Transform*>& parts = snakeRefsCore->snakeModule->bodyParts;
    // Clearing keeps the memory reserved at wake, so the list is refilled without allocating while
    // the body is within maxLength.
    energyPositions.clear();
    for (size_t i = size_t(std::max(energySpawnStartIndex, 0)); i < parts.size(); ++i)
        energyPositions.push_back(parts[i]->position());
    if (energyPositions.empty()) return;
    EnergySpawnManager::instance->SpawnEnergyRandomizePosition(true, energyPositions);
}

void SnakeSizeModule::CutAllPartsFrom(int startIndexIncluded)
{
    if (!snakeRefsCore || !snakeRefsCore->snakeModule) return;
    SnakeModule& movement = *snakeRefsCore->snakeModule;
    // This is also the number of entries that remain: a start of 3 keeps the head and two parts,
    // hence two poses, since the head has none in the buffer.
    const size_t start = size_t(std::max(startIndexIncluded, 0));
    if (start >= movement.bodyParts.size()) return;
    // The tail leaves the pose buffer first, from the back, so nothing in it shifts.
    if (movement.BodyPosesInOrder())
        movement.bodyPoses.Truncate(start > 0 ? start - 1 : 0);
    for (size_t i = start; i < movement.bodyParts.size(); ++i) {
        vx::GameObject& part = movement.bodyParts[i]->gameObject();
        vx::Pool::Recycle(part);
    }
    // The lists shrink only after the loop, which still needs the pointers to recycle the objects.
    movement.bodyParts.resize(start);
    if (movement.snakeBodyParts.size() > start) movement.snakeBodyParts.resize(start);
}

// Drops one level 1 energy at each part about to be cut, so it must read the positions before the
// cut. The cut happens even when there is no spawner or template.
void SnakeSizeModule::CutAllPartsFromAndCreateEnergy(int startIndexIncluded)
{
    if (!snakeRefsCore || !snakeRefsCore->snakeModule) return;
    const std::vector<vx::Transform*>& parts = snakeRefsCore->snakeModule->bodyParts;
    if (EnergySpawnManager* spawner = EnergySpawnManager::instance)
        if (const vx::Prefab* small = spawner->TemplateForLevel(1))
            for (size_t i = size_t(std::max(startIndexIncluded, 0)); i < parts.size(); ++i)
                spawner->SpawnEnergy(parts[i]->position(), *small, 1, false);
    CutAllPartsFrom(startIndexIncluded);
    // A cut from 0 takes the head as well, leaving nothing to move, so the whole snake object is
    // switched off.
    if (startIndexIncluded == 0) gameObject().SetActive(false);
}

void SnakeSizeModule::DestroyPlayerAndCreateEnergy(bool createEnergy, bool resetSizeAndAllParams)
{
    // Energy comes first because it reads the positions of parts that the cut recycles. With
    // respawnSize 5, entries 0 to 4 survive, and the reset then records a length of 5.
    if (createEnergy) CreateEnergy();
    CutAllPartsFrom(respawnSize);
    if (resetSizeAndAllParams) ResetSnakeSizeAndAllParamsAndPoints();
}

void SnakeSizeModule::ResetSnakeSizeAndAllParamsAndPoints()
{
    if (!snakeRefsCore) return;
    // Uses the real part count, which drops any fraction left from earlier growth; a cut therefore
    // has to come before this call.
    if (snakeRefsCore->ioPlayerData) snakeRefsCore->ioPlayerData->SetLengthFake(float(GetSnakeLength()));
    ResetScale_Camera_BodyPartsDistance();
    // Going through SetSpeed also brings the boost speed back in line with the base speed.
    if (snakeRefsCore->snakeModule) snakeRefsCore->snakeModule->SetSpeed(speedAwake);
    speedPointsCounter = 0;
    if (snakeRefsCore->snakeKillModule) snakeRefsCore->snakeKillModule->ResetKillCount();
    if (snakeRefsCore->ioPlayerData) snakeRefsCore->ioPlayerData->SetPoints(0);
    if (snakeRefsCore->snakeModule)
        for (SnakeBodyPart* part : snakeRefsCore->snakeModule->snakeBodyParts)
            if (part && part->colliderMine) part->colliderMine->SetEnabled(true);
    if (snakeRefsCore->SnakeDestroyerModule) snakeRefsCore->SnakeDestroyerModule->CancelInvinsible();
    if (snakeRefsCore->snakeAIModule) snakeRefsCore->snakeAIModule->ResetAIVars();
}

void SnakeSizeModule::ResetScale_Camera_BodyPartsDistance()
{
    if (!snakeRefsCore) return;
    SetSnakeScale_NEVER_CALL_EXTERNALLY(1);
    if (snakeRefsCore->ioPlayerData) snakeRefsCore->ioPlayerData->SetScaleFake(1);
    scalePointsCounter = 0;
    // Growth added to both spacings step by step, so they are restored from the copies made at
    // wake instead of being subtracted back.
    if (SnakeModule* movement = snakeRefsCore->snakeModule)
        movement->minDistanceToHead = movement->minDistanceToHeadAwake;
    if (SnakeModule_MoveHeadOnly* headOnly = snakeRefsCore->snakeModule_MoveHeadOnly)
        headOnly->spawnDistance = headOnly->spawnDistanceAwake;
    if (!IsLocalPlayer()) return;
    if (ManagersRefs* refs = snakeRefsCore->managersRefs)
        if (refs->invincibilityVFXModule) refs->invincibilityVFXModule->SetScale(vx::Vector3::one());
    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance) follow->ResetOffsetAndReposition();
    // Cleared together with the camera offset; a leftover total would make the camera stop short
    // of its maximum distance in the next round of growth.
    cameraTranslationCounter = 0;
}

} // namespace vexlo
