#include "engine/ui/ui_tree.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace vx {
namespace {

void Walk(GameObject& object, UIVisit state, bool isRoot, const std::function<void(const UIVisit&)>& visit)
{
    if (!object.activeSelf()) return;
    // Kind lookups instead of type tests: this walk runs for every hit test, several a frame.
    if (!isRoot)
        if (const auto* nested = static_cast<const Canvas*>(object.FirstOfKind(KindCanvas));
            nested && !nested->enabled())
            return;
    const auto* g = static_cast<const CanvasGroup*>(object.FirstOfKind(KindCanvasGroup));
    if (g && g->enabled()) {
        if (g->ignoreParentGroups) {
            state.alpha = g->alpha;
            state.interactable = g->interactable;
            state.blocksRaycasts = g->blocksRaycasts;
        } else {
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        }
    }
    state.object = &object;
    visit(state);
    const auto& children = object.transform().Children();
    // Index loop: a visitor may add children (they are visited if added after this point).
    for (size_t i = 0; i < children.size(); ++i)
        Walk(children[i]->gameObject(), state, false, visit);
}

} // namespace

void VisitUITree(const std::function<void(const UIVisit&)>& visit)
{
    // Every frame's hit test walks the tree: the outermost walk reuses one list, a walk started
    // from inside a visitor gets its own.
    static std::vector<Canvas*> shared;
    static int depth = 0;
    std::vector<Canvas*> nestedList;
    std::vector<Canvas*>& canvases = depth == 0 ? shared : nestedList;
    struct Depth
    {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } inWalk;
    Canvas::RootCanvasesInDrawOrder(canvases);
    for (Canvas* c : canvases) {
        if (!c->gameObject().activeInHierarchy()) continue;
        UIVisit state;
        state.canvas = c;
        // Groups above the canvas object still apply.
        for (const Transform* t = c->transform().parent(); t; t = t->parent()) {
            const GameObject& above = t->gameObject();
            const auto* g = static_cast<const CanvasGroup*>(above.FirstOfKind(KindCanvasGroup));
            if (!g || !g->enabled()) continue;
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) break;
        }
        Walk(c->gameObject(), state, true, visit);
    }
}

void CollectUIElements(std::vector<UIElement>& out)
{
    VisitUITree([&out](const UIVisit& v) {
        auto* g = static_cast<Graphic*>(v.object->FirstOfKind(KindGraphic));
        if (g && g->enabled()) out.push_back(UIElement{g, v});
    });
}

} // namespace vx
