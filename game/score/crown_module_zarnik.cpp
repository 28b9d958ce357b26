/*
 * Spins a crown and switches its golden and silver variants, each made of up to two objects.
 * Showing a variant also records this instance as the last one shown, and destruction withdraws it
 * from those records.
 */
#include "game/score/crown_module_zarnik.h"

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace vexlo {

namespace {
void SetPair(vx::GameObject* a, vx::GameObject* b, bool active)
{
    if (a) a->SetActive(active);
    if (b) b->SetActive(active);
}
// A missing object does not count against the pair: with only one set, that one decides. With both
// null the answer is false, and with one active and one inactive it is false too.
bool Shown(const vx::GameObject* a, const vx::GameObject* b)
{
    return (a || b) && (!a || a->activeSelf()) && (!b || b->activeSelf());
}
} // namespace

void CrownModuleZarnik::Update()
{
    // Scaling by deltaTime keeps the spin speed independent of the frame rate.
    transform().SetLocalRotation(transform().localRotation() *
                                 vx::Quaternion::Euler(0, rotationSpeed * vx::Time::deltaTime(), 0));
}

void CrownModuleZarnik::OnDestroy()
{
    // Each pointer is cleared only if it still names this instance, so destroying an old crown
    // leaves a newer one's record intact.
    if (lastActiveInstance == this) lastActiveInstance = nullptr;
    if (lastShownGoldenCrown == this) lastShownGoldenCrown = nullptr;
    if (lastShownSilverCrown == this) lastShownSilverCrown = nullptr;
}

void CrownModuleZarnik::ShowGoldenCrown()
{
    SetPair(goldenCrown1, goldenCrown2, true);
    lastShownGoldenCrown = this;
}

void CrownModuleZarnik::HideGoldenCrown()
{
    // The last-shown pointer stays as it is, so it can name a crown that is now hidden.
    SetPair(goldenCrown1, goldenCrown2, false);
}

void CrownModuleZarnik::ShowSilverCrown()
{
    SetPair(silverCrown1, silverCrown2, true);
    lastShownSilverCrown = this;
}

void CrownModuleZarnik::HideSilverCrown()
{
    SetPair(silverCrown1, silverCrown2, false);
}

bool CrownModuleZarnik::IsGoldenShown() const
{
    return Shown(goldenCrown1, goldenCrown2);
}

bool CrownModuleZarnik::IsSilverShown() const
{
    return Shown(silverCrown1, silverCrown2);
}

} // namespace vexlo
