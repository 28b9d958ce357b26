#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

namespace vx {

GameObject::GameObject(World& world, std::string name) : ownerWorld(&world), objectName(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int l)
{
    if (l < 0 || l > 31 || l == objectLayer) return;
    objectLayer = l;
    if (ownerWorld->onLayerChanged) ownerWorld->onLayerChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t phases)
{
    Component& c = *component;
    c.owner = this;
    const uint8_t hooksBefore = componentHooks;
    componentHooks |= phases;
    componentKinds |= c.Kinds();
    components.push_back(std::move(component));
    ownerWorld->OnComponentAttached(c, phases);
    if (componentHooks != hooksBefore && ownerWorld->onHooksChanged) ownerWorld->onHooksChanged(*this);
}

void GameObject::SetActive(bool value)
{
    if (activeSelfFlag == value) return;
    activeSelfFlag = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy()
{
    Transform* parent = transformComponent->parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchyFlag : true;
    bool now = activeSelfFlag && parentActive;
    if (now == activeInHierarchyFlag) return;
    activeInHierarchyFlag = now;
    if (now) {
        // Parents first: this object's components wake before its children's.
        ownerWorld->OnActivationChanged(*this, true);
        if (!activeInHierarchyFlag) return; // a callback deactivated us again
    } else {
        ownerWorld->OnActivationChanged(*this, false);
    }
    // By index, without a copy: activation is hot for pooled objects. A callback that
    // reparents a child only makes the walk see the list as it is now.
    const auto& kids = transformComponent->Children();
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->gameObject().RefreshActiveInHierarchy();
}

void Behaviour::SetEnabled(bool value)
{
    if (enabledSelf == value) return;
    enabledSelf = value;
    if (owner) owner->world().NotifyEnabledChanged(*this, value);
}

} // namespace vx
