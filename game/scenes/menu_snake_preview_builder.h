#pragma once
// The menu-snake preview scene: a camera, a floor and the preview stepping through one
// menu-snake template per skin with "PREV" and "NEXT".

#include "game/scenes/game_scene_values.h"

#include <deque>

namespace vx {
class Runtime;
struct Prefab;
} // namespace vx

namespace vexlo {

class SnakeSkinsListSO;

class MenuSnakePreviewBuilder
{
public:
    /// One template per skin: the skin's head model and a curved body in its pattern.
    static void MakeTemplates(const SnakeSkinsListSO& skins, const GameSceneValues& values,
                              std::deque<vx::Prefab>& out);
    /// Builds the scene into the current runtime; `templates` must outlive it.
    static void Build(vx::Runtime& runtime, const GameSceneValues& values,
                      const std::deque<vx::Prefab>& templates);
};

} // namespace vexlo
