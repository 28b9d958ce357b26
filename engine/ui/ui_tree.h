#pragma once
// The walk every UI pass shares (hit tests, drawing, button look-ups): root canvases bottom
// first, each tree in hierarchy order (parents before children, earlier siblings first), so
// later visits draw on top. Inactive objects and disabled nested canvases end their branch;
// canvas groups fold into the inherited state.

#include <functional>
#include <vector>

namespace vx {

class Canvas;
class GameObject;
class Graphic;

struct UIVisit
{
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;   // root canvas of the tree
    float alpha = 1;            // product of the enclosing canvas groups' alpha
    bool interactable = true;   // every enclosing canvas group is interactable
    bool blocksRaycasts = true; // every enclosing canvas group blocks raycasts
};

/// Calls `visit` for every active UI object of every enabled root canvas, in drawing order.
void VisitUITree(const std::function<void(const UIVisit&)>& visit);

struct UIElement
{
    Graphic* graphic = nullptr;
    UIVisit state;
};

/// Enabled graphics in drawing order (bottom first).
void CollectUIElements(std::vector<UIElement>& out);

} // namespace vx
