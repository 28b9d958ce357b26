#pragma once
// The menu-snake preview scene: a stand-alone scene for looking at menu-snake templates one at
// a time, stepping with "PREV" and "NEXT".

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {
class GameObject;
class Transform;
struct Prefab;
} // namespace vx

namespace vexlo {

/// Holds the templates the preview steps through (registered when created).
class Storage : public vx::Behaviour
{
public:
    static inline Storage* _inst = nullptr;
    std::vector<const vx::Prefab*> menuSnakeTemplates;

    void Awake() override { _inst = this; }
    void OnDestroy() override
    {
        if (_inst == this) _inst = nullptr;
    }
    static Storage* Instance() { return _inst; }
    /// The template at `idx`; an index below 0 or past the end gives the first. Null for an
    /// empty list.
    const vx::Prefab* getMenuSnakeTemplate(int idx) const;
};

/// Shows template `actualMenuSnake` under `sceneWorld`. A swap destroys the shown copy, waits a
/// frame, places the new copy at the local origin, waits a frame more; steps asked for during a
/// swap are ignored. "PREV" steps back (0 wraps to the last), "NEXT" forward (the last to 0).
class MenuSnakeTemplatePreview : public vx::Behaviour
{
public:
    vx::Transform* sceneWorld = nullptr;
    int actualMenuSnake = 0;
    bool GUI_ON = true;
    vx::GameObject* actualSnake = nullptr;
    bool isChange = false;
    /// The two buttons (shown while GUI_ON); the scene builder places them.
    vx::GameObject* prevButton = nullptr;
    vx::GameObject* nextButton = nullptr;

    void Start() override;
    void Update() override;
    void createMenuSnake();
    /// The buttons' actions; nothing during a swap.
    void PrevClicked();
    void NextClicked();

private:
    vx::Routine Swap();
    int TemplateCount() const;
};

} // namespace vexlo
