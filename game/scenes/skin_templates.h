#pragma once
// SkinTemplates: the head models of every skin and the body part all skins share.

#include "engine/scene/prefab.h"
#include "game/scenes/game_scene_values.h"

#include <deque>

namespace vexlo {

class SnakeSkinsListSO;
class SnakeSkinSO;

/// One head model per skin (its shape, head material and two eyes, each a white ball with a
/// dark pupil) and one body part template; skins differ in materials only, so changing a skin
/// re-dresses a body instead of rebuilding it.
class SkinTemplates
{
public:
    std::deque<vx::Prefab> heads;
    vx::Prefab body;
    /// One complete menu snake per skin, for the menu-snake preview scene.
    std::deque<vx::Prefab> menuSnakes;

    /// Builds the templates for every skin of `skins` and points each skin at its own.
    void Bind(SnakeSkinsListSO& skins, const GameSceneValues& values);

    static vx::Prefab MakeHeadModel(const SnakeSkinSO& skin, const GameSceneValues& values);
};

} // namespace vexlo
