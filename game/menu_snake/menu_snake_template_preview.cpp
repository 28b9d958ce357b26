/*
 * Shows one menu-snake template at a time and steps through the list in a ring. Start and both
 * buttons end in createMenuSnake, whose coroutine replaces the shown copy over two frame waits;
 * isChange is raised for that time and holds further clicks off. The templates come from the
 * Storage instance, looked up afresh at each use.
 */
#include "game/menu_snake/menu_snake_template_preview.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace vexlo {

const vx::Prefab* Storage::getMenuSnakeTemplate(int idx) const
{
    if (menuSnakeTemplates.empty()) return nullptr;
    if (idx < 0 || size_t(idx) >= menuSnakeTemplates.size()) return menuSnakeTemplates.front();
    return menuSnakeTemplates[size_t(idx)];
}

int MenuSnakeTemplatePreview::TemplateCount() const
{
    const Storage* storage = Storage::Instance();
    return storage ? int(storage->menuSnakeTemplates.size()) : 0;
}

void MenuSnakeTemplatePreview::Start()
{
    createMenuSnake();
}

void MenuSnakeTemplatePreview::Update()
{
    if (prevButton && prevButton->activeSelf() != GUI_ON) prevButton->SetActive(GUI_ON);
    if (nextButton && nextButton->activeSelf() != GUI_ON) nextButton->SetActive(GUI_ON);
}

void MenuSnakeTemplatePreview::createMenuSnake()
{
    // Raised before the coroutine starts, so a click cannot move actualMenuSnake between the
    // destroy and the new copy.
    isChange = true;
    StartCoroutine(Swap());
}

vx::Routine MenuSnakeTemplatePreview::Swap()
{
    if (actualSnake) {
        gameObject().world().Destroy(*actualSnake);
        actualSnake = nullptr;
    }
    co_await vx::NextFrame();
    const Storage* storage = Storage::Instance();
    // With no storage or an empty list nothing is placed; actualSnake stays null and the flag
    // below is still cleared.
    if (const vx::Prefab* prefab = storage ? storage->getMenuSnakeTemplate(actualMenuSnake) : nullptr) {
        actualSnake = &vx::Instantiate(*prefab, sceneWorld);
        actualSnake->transform().SetLocalPosition(vx::Vector3::zero());
    }
    co_await vx::NextFrame();
    isChange = false;
}

void MenuSnakeTemplatePreview::PrevClicked()
{
    const int n = TemplateCount();
    if (isChange || n == 0) return;
    // With three templates the steps run 2, 1, 0, then 2 again.
    actualMenuSnake = actualMenuSnake <= 0 ? n - 1 : actualMenuSnake - 1;
    createMenuSnake();
}

void MenuSnakeTemplatePreview::NextClicked()
{
    const int n = TemplateCount();
    if (isChange || n == 0) return;
    actualMenuSnake = actualMenuSnake >= n - 1 ? 0 : actualMenuSnake + 1;
    createMenuSnake();
}

} // namespace vexlo
