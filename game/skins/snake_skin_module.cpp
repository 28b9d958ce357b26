/*
 * Puts a skin on one snake and changes the skin of computer snakes that clash with the local
 * player or the ground. Every way of picking a skin here (random draw, shop, stepping through the
 * list, test skin, duplicate check) ends in ApplySkin, which passes the skin's values to the
 * modules reached through snakeRefsCore. When the local player changes skin, ApplySkin finishes by
 * raising an event that enabled snakes listen to, and a ground change leads them to the same
 * check.
 */
#include "game/skins/snake_skin_module.h"

#include "engine/log/log.h"
#include "engine/pool/pool.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/core/managers_refs.h"
#include "game/core/snake_events.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/options/color_vision.h"
#include "game/options/player_options.h"
#include "game/pickups/ground_skin.h"
#include "game/presentation/snake_eating_vfx.h"
#include "game/skins/shop_skin_source.h"
#include "game/skins/snake_eyes_module.h"
#include "game/skins/snake_outline_module.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

void SnakeSkinModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
}

void SnakeSkinModule::OnEnable()
{
    // Both events need the check, because a clash can come from either side: the player takes on
    // this snake's look, or the ground changes under it. The ids are kept because OnDisable
    // removes the listeners by them, and the lambdas hold a raw this.
    playerSkinListener =
        SnakeEvents::LocalPlayerChangedSkin.Add([this] { OnUpdateSkinToPreventDuplicates(); }, this);
    groundListener =
        GroundSkinEvents::GroundSkinChanged.Add([this] { OnUpdateSkinToPreventDuplicates(); }, this);
}

void SnakeSkinModule::OnDisable()
{
    SnakeEvents::LocalPlayerChangedSkin.Remove(playerSkinListener);
    GroundSkinEvents::GroundSkinChanged.Remove(groundListener);
}

SnakeSkinsListSO* SnakeSkinModule::List() const
{
    // A non-null list also proves that snakeRefsCore is set, which ApplySkinRandom relies on when
    // it calls IsAI.
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    return refs ? refs->snakeSkinsListSO : nullptr;
}

void SnakeSkinModule::ApplySkin(const SnakeSkinSO* skin)
{
    if (!skin || !snakeRefsCore) return;
    SnakeRefsCore& core = *snakeRefsCore;
    // Set before the body is touched, because UpdateBodyPartWithSkinParams reads this field and
    // would otherwise paint the parts in the previous skin.
    selectedSkin = skin;

    // Spacing: a snake that has grown keeps what growth added on top of the skin's base.
    if (SnakeModule_MoveHeadOnly* headOnly = core.snakeModule_MoveHeadOnly) {
        // The growth must be read before the base is overwritten. With a base of 1.0 grown to 1.4,
        // a new base of 1.2 gives 1.6.
        const float grown = headOnly->spawnDistance - headOnly->spawnDistanceAwake;
        headOnly->spawnDistanceAwake = skin->spawnDistance;
        headOnly->spawnDistance = skin->spawnDistance + grown;
        headOnly->spawnDistanceIncrement = skin->spawnDistanceIncrement;
    }
    if (SnakeModule* movement = core.snakeModule) {
        const float grown = movement->minDistanceToHead - movement->minDistanceToHeadAwake;
        movement->minDistanceToHeadAwake = skin->minDistanceToHead;
        movement->minDistanceToHead = skin->minDistanceToHead + grown;
    }
    if (core.snakeSizeModule)
        core.snakeSizeModule->minDistanceToHeadIncrement = skin->minDistanceToHeadIncrement;
    if (SnakeEatingVFX* pulse = core.snakeEatingVFX) {
        pulse->ApplySkinParams(*skin);
        // The skins' body template draws its mesh at its part's own scale.
        pulse->bodyStartScale = vx::Vector3::one();
    }

    if (useSkinNames && core.IsAI() && !core.IsMenuSnake() && core.ioPlayerData)
        core.ioPlayerData->playerName = skin->skinAIName;

    // The head goes before the outline and eyes steps, so those run once the new model is in
    // place.
    ReplaceHeadModel(*skin);
    RedressBody(*skin);

    // The record's colour is what the scoreboard, the leader arrow and kill texts show.
    if (core.ioPlayerData)
        core.ioPlayerData->playerColor =
            ColorVisionPalette::MapColor(PlayerOptionsStore::Current().colorVision, skin->color);
    if (core.IsLocalPlayer()) ColourProgressBar(*skin);
    if (SnakeOutlineModule* outline = core.snakeOutlineModule) {
        outline->enableOutline = skin->showHeadOutline;
        outline->UpdateOutline();
    }
    if (SnakeEyesModule* eyes = core.snakeEyesModule) eyes->ApplySkinParams(*skin);
    // Raised last, so listeners that compare themselves with the player already find the new
    // selectedSkin. A snake that is not the local player raises nothing here, so its own change of
    // skin does not start another round.
    if (core.IsLocalPlayer()) SnakeEvents::LaunchLocalPlayerChangedSkin();
}

void SnakeSkinModule::ReplaceHeadModel(const SnakeSkinSO& skin)
{
    SnakeRefsCore& core = *snakeRefsCore;
    SnakeHeadModule* head = core.snakeHeadModule;
    // Without a head, a parent or a template the old model and headMaterial stay as they are.
    if (!head || !head->skinParent || !skin.headTemplate) return;
    vx::Vector3 localPosition = vx::Vector3::zero();
    vx::Quaternion localRotation = vx::Quaternion::identity();
    if (vx::Transform* old = head->skinTransform) {
        // The rim belongs to this snake, not to the copy that goes back to the pool.
        if (auto* oldRefs = old->gameObject().GetComponent<SnakeSkin_3DModelHeadRefs>())
            if (oldRefs->headMeshRenderer) {
                oldRefs->headMeshRenderer->outline = false;
                if (core.snakeOutlineModule && core.snakeOutlineModule->outline == oldRefs->headMeshRenderer)
                    core.snakeOutlineModule->outline = nullptr;
            }
        // Read before the old model is recycled, since the pool may then hand it out again. The
        // new model takes over this placement; a first model gets zero and identity.
        localPosition = old->localPosition();
        localRotation = old->localRotation();
        // A replaced copy goes back to its pool (browsing skins would otherwise leave one
        // inactive head per browse); the head template's own model just switches off.
        if (vx::Pool::IsPooled(old->gameObject()))
            vx::Pool::Recycle(old->gameObject());
        else
            old->gameObject().SetActive(false);
    }
    vx::GameObject& model = vx::Pool::Spawn(*skin.headTemplate, head->skinParent->position(),
                                            head->skinParent->rotation(), head->skinParent);
    model.transform().SetLocalPosition(localPosition);
    model.transform().SetLocalRotation(localRotation);
    auto* refs = model.GetComponent<SnakeSkin_3DModelHeadRefs>();
    // Scale follows the new template instead of the old model, so heads of different sizes keep
    // their own proportions.
    if (refs) model.transform().SetLocalScale(refs->templateLocalScale);
    head->skinTransform = &model.transform();

    // Must run before headMaterial is read below, or that field would record whatever material the
    // spawned copy came with. The null body part limits the call to the head.
    UpdateHeadTemplateWithSkin(skin, refs, nullptr);
    if (!refs || !refs->headMeshRenderer) {
        vx::Log::Error("No 3D model head refs or no mesh renderer ref");
        headMaterial = nullptr;
    } else {
        headMaterial = refs->headMeshRenderer->sharedMaterial();
    }
    // Stored even when null, so the core does not keep pointing at the refs of the model just
    // replaced.
    core.snakeSkin_3DModelHeadRefs = refs;
    // The head's own part points at the visible model, so effects on the head find its renderer.
    if (head->snakeBodyPart && refs && refs->headMeshRenderer)
        head->snakeBodyPart->bodyMeshRenderer = refs->headMeshRenderer;
}

void SnakeSkinModule::RedressBody(const SnakeSkinSO& skin)
{
    SnakeRefsCore& core = *snakeRefsCore;
    bodyPartMaterial = skin.materialType_bodyMaterial;
    if (!bodyPartMaterial) {
        vx::Log::Error(" bodyMeshRenderer reference is not set on this body part, snake name =" +
                       (skin.headTemplate ? skin.headTemplate->name : std::string()));
    }
    SnakeModule* movement = core.snakeModule;
    SnakeSizeModule* size = core.snakeSizeModule;
    // Compared before the next line overwrites core.bodyTemplate, after which the two could not
    // differ. A skin without a body template keeps the current one and only changes materials.
    const bool newTemplate = skin.bodyTemplate && core.bodyTemplate != skin.bodyTemplate;
    if (skin.bodyTemplate) core.bodyTemplate = skin.bodyTemplate;
    if (!movement || !size) return;

    if (!newTemplate) {
        // Same body template: the parts stay, only their looks change.
        for (size_t i = 1; i < movement->snakeBodyParts.size(); ++i)
            if (SnakeBodyPart* part = movement->snakeBodyParts[i]) UpdateBodyPartWithSkinParams(*part);
        return;
    }
    // A new template: cut the parts and add as many again, each where its predecessor was, so
    // the body keeps its length and its curve.
    const int length = size->GetSnakeLength();
    // Positions are copied out before the cut because they belong to the parts being removed. A
    // length of 5 saves the positions of parts 1 to 4, the cut leaves part 0, and four additions
    // bring the length back to 5. The vector is a member so that its capacity is reused.
    partPositions.clear();
    for (int i = 1; i < length; ++i)
        partPositions.push_back(movement->bodyParts[size_t(i)]->position());
    size->CutAllPartsFrom(1);
    for (const vx::Vector3& p : partPositions)
        size->AddBodyPart(p);
}

void SnakeSkinModule::ColourProgressBar(const SnakeSkinSO& skin) const
{
    OneMethodGUILevelProgressBar* bar = OneMethodGUILevelProgressBar::instance;
    if (!bar) return;
    const vx::Color color =
        ColorVisionPalette::MapColor(PlayerOptionsStore::Current().colorVision, skin.color);
    if (bar->progresBarImage) bar->progresBarImage->color = color;
    if (bar->progressBarImageBackground) {
        // The background has the same hue and saturation at half the brightness, so a value of 0.8
        // becomes 0.4. Alpha is set by hand because the HSV values do not carry it.
        float h = 0, s = 0, v = 0;
        vx::Color::RGBToHSV(color, h, s, v);
        vx::Color back = vx::Color::HSVToRGB(h, s, v * 0.5f);
        back.a = 1;
        bar->progressBarImageBackground->color = back;
    }
}

void SnakeSkinModule::ApplySkinRandom()
{
    SnakeSkinsListSO* list = List();
    if (!list) return;
    // The first draw already keeps clear of the player's look and the ground, so no computer
    // snake starts as the player's twin and waits for the player's next skin change.
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    const SnakeSkinModule* player = refs && refs->localPlayer ? refs->localPlayer->snakeSkinModule : nullptr;
    // Stays null when this snake is the player, which must not be made to avoid its own current
    // skin.
    const SnakeSkinSO* playerSkin = player && player != this ? player->selectedSkin : nullptr;
    const GroundSkin* ground =
        refs && refs->groundSkinsModule ? refs->groundSkinsModule->lastSelectedSkin : nullptr;
    // One known side is enough, since the draw accepts null for the other. An empty list yields
    // null, which ApplySkin ignores.
    if (localPlayerUniqueSkinEnabled && snakeRefsCore->IsAI() && (playerSkin || ground))
        ApplySkin(list->GetRandomUniqueSkin_FromPlayer_FromGround(playerSkin, ground));
    else
        ApplySkin(list->GetRandomUniqueSkin());
}

void SnakeSkinModule::ApplySelectedShopSkin(bool onlyApplyIfChanged)
{
    const SnakeSkinSO* skin = SelectedShopSkin(snakeRefsCore ? snakeRefsCore->managersRefs : nullptr);
    if (!skin) return;
    // Compares the asset and not the look, so a different skin of the same colour is still
    // applied.
    if (onlyApplyIfChanged && skin == selectedSkin) return;
    ApplySkin(skin);
}

void SnakeSkinModule::UpdateBodyPartWithSkinParams(SnakeBodyPart& part) const
{
    if (!selectedSkin || selectedSkin->type != SnakeSkinSO::typeEnum::material || !part.bodyMeshRenderer)
        return;
    // The pattern depends on indexInArray, so a new part needs its index before this call.
    const vx::MaterialPtr& m = selectedSkin->BodyMaterialFor(part.indexInArray);
    if (part.bodyMeshRenderer->sharedMaterial() != m) part.bodyMeshRenderer->SetSharedMaterial(m);
}

void SnakeSkinModule::UpdateHeadTemplateWithSkin(const SnakeSkinSO& skin, SnakeSkin_3DModelHeadRefs* headRefs,
                                                 SnakeBodyPart* bodyPart)
{
    if (skin.type != SnakeSkinSO::typeEnum::material || !headRefs || !headRefs->headMeshRenderer) return;
    headRefs->headMeshRenderer->SetSharedMaterial(skin.materialType_headMaterial);
    // Gives the part the first body material whatever its index; patterned parts go through
    // UpdateBodyPartWithSkinParams.
    if (bodyPart && bodyPart->bodyMeshRenderer)
        bodyPart->bodyMeshRenderer->SetSharedMaterial(skin.materialType_bodyMaterial);
}

void SnakeSkinModule::OnUpdateSkinToPreventDuplicates()
{
    if (!localPlayerUniqueSkinEnabled || !snakeRefsCore || !snakeRefsCore->IsAI() ||
        snakeRefsCore->IsMenuSnake())
        return;
    ChangeSkinIfSameAsLocalPlayer();
}

void SnakeSkinModule::ChangeSkinIfSameAsLocalPlayer()
{
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    SnakeSkinsListSO* list = List();
    if (!refs || !list || !refs->groundSkinsModule || !refs->localPlayer ||
        !refs->localPlayer->snakeSkinModule)
        return;
    const GroundSkin* ground = refs->groundSkinsModule->lastSelectedSkin;
    const SnakeSkinSO* playerSkin = refs->localPlayer->snakeSkinModule->selectedSkin;
    // Until both the player and the ground have a skin there is nothing to compare, and the snake
    // keeps its own.
    if (!ground || !playerSkin || !selectedSkin) return;
    if (!SnakeSkinsListSO::LooksLikePlayerOrGround(*selectedSkin, playerSkin,
                                                   ground->colorToPreventVisibility))
        return;
    ApplySkin(list->GetRandomUniqueSkin_FromPlayer_FromGround(playerSkin, ground));
}

void SnakeSkinModule::Trailer_NextSkin()
{
    SnakeSkinsListSO* list = List();
    if (!list || list->list.empty()) return;
    const int n = int(list->list.size());
    // The starting value of -1 makes the first step land on 0. With 5 skins, index 4 gives (4 + 1
    // + 5) % 5 = 0. The index moves only in these two stepping methods, so it does not follow
    // skins applied in other ways.
    trailer_LastSelectedSkinIndex_NotReliable = (trailer_LastSelectedSkinIndex_NotReliable + 1 + n) % n;
    ApplySkin(&list->list[size_t(trailer_LastSelectedSkinIndex_NotReliable)]);
}

void SnakeSkinModule::Trailer_PreviousSkin()
{
    SnakeSkinsListSO* list = List();
    if (!list || list->list.empty()) return;
    const int n = int(list->list.size());
    // The remainder of a negative number is negative in C++, hence the second n. With 5 skins,
    // index 0 gives -1, then 4.
    trailer_LastSelectedSkinIndex_NotReliable = ((trailer_LastSelectedSkinIndex_NotReliable - 1) % n + n) % n;
    ApplySkin(&list->list[size_t(trailer_LastSelectedSkinIndex_NotReliable)]);
}

void SnakeSkinModule::TestApplyTestSkin()
{
    ApplySkin(testSkin);
}

} // namespace vexlo
