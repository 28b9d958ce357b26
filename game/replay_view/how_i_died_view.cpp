/*
 * Replays the end of the recorder's history as a flat map of dots and bars, centred on the
 * player's head. Open fixes the time window, picks the snakes and draws the first frame; Update
 * then advances a looping clock and calls Draw, which finds the two rows around the replay time
 * and places every image between them. The images are built once and reused, so each draw must
 * also hide what it does not use. Slot order in drawn carries meaning: the player is last and the
 * killer, if any, just before. Row numbers count back from the newest row, so a larger number is
 * older.
 */
#include "game/replay_view/how_i_died_view.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/replay_view/how_i_died_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace vexlo {

namespace {

constexpr int kPoints = SnakeHistorySample::kMaxPoints;
// Handed to Place as the anchor, which makes positions offsets from the middle of the view area.
const vx::Vector2 kMiddle(0.5f, 0.5f);

vx::Image& MakeImage(vx::Transform& parent, const char* name, const char* sprite)
{
    vx::Image& image = vx::UI::CreateImage(name, parent);
    image.sprite = sprite;
    image.raycastTarget = false;
    // Starts hidden, so nothing shows at a default position before Draw has placed it.
    image.SetEnabled(false);
    return image;
}

vx::Text& MakeLabel(vx::Transform& parent, const char* name, const vx::Color& color)
{
    vx::Text& text = vx::UI::CreateText(name, parent);
    text.fontSize = 34;
    text.alignment = vx::TextAnchor::MiddleCenter;
    // A name wider than the 420-unit box runs past it instead of wrapping to a second line.
    text.horizontalOverflow = vx::HorizontalWrapMode::Overflow;
    text.color = color;
    text.raycastTarget = false;
    text.gameObject().GetComponent<vx::RectTransform>()->Place(kMiddle, {420, 50});
    text.SetEnabled(false);
    return text;
}

} // namespace

// An empty name with a head contact reads "A snake got you: your heads met". Without a killer the
// other two arguments are ignored.
std::string HowIDiedView::CauseText(const std::string& killerName, bool metKillerHead, bool hasKiller)
{
    if (!hasKiller) return kNoKillerText;
    const std::string name = killerName.empty() ? std::string("A snake") : killerName;
    return name + (metKillerHead ? " got you: your heads met" : " got you: you ran into its body");
}

bool HowIDiedView::Open()
{
    // Everything Open relies on is checked before any state changes, so a false return leaves the
    // view as it was. HasReplay also promises at least two rows and a valid player index, which
    // the code below uses unchecked.
    if (!recorder || !recorder->HasReplay() || !viewArea || !canvasObject) return false;
    if (!built) BuildElements();
    const SnakePositionHistory& history = recorder->History();
    endTime = history.TimeFromNewest(0);
    oldestRow = 0;
    // Steps back while the next older row is still inside the window. With endTime 20 and
    // secondsShown 3, it stops at the oldest row stamped 17 or later, or at the oldest row there
    // is.
    while (oldestRow + 1 < history.RowCount() &&
           history.TimeFromNewest(oldestRow + 1) >= endTime - secondsShown)
        ++oldestRow;
    startTime = history.TimeFromNewest(oldestRow);
    // Needs oldestRow, because closeness is judged over the window only.
    ChooseSnakes();
    const HowIDiedDeath& death = recorder->LastDeath();
    if (causeLabel)
        causeLabel->text = CauseText(death.killerName, death.metKillerHead, death.killerIndex >= 0);
    if (killerNameLabel) killerNameLabel->text = death.killerName;
    clock = 0;
    replayTime = startTime;
    open = true;
    canvasObject->SetActive(true);
    // Drawn at once, so the canvas does not appear with the images of an earlier replay.
    Draw(replayTime);
    return true;
}

void HowIDiedView::Close()
{
    open = false;
    if (canvasObject) canvasObject->SetActive(false);
}

void HowIDiedView::Update()
{
    if (!open) return;
    // The row numbers fixed in Open point into the recorder's live history, which a new life
    // clears, so the replay must not stay open into the next life.
    if (lossScreen && !lossScreen->IsShown()) {
        Close();
        return;
    }
    // Unscaled time keeps the replay moving while game time is slowed or stopped.
    clock += vx::Time::unscaledDeltaTime();
    const float duration = endTime - startTime;
    const float rate = playbackRate > 0 ? playbackRate : 1.0f;
    // With a 3 s window, a rate of 0.5 and a hold of 1 s, the motion takes 6 s, the last frame
    // stays until 7 s, and then the clock starts again from 0. The min below is what holds that
    // last frame.
    if (clock > duration / rate + holdSeconds) clock = 0;
    replayTime = startTime + std::min(clock * rate, duration);
    Draw(replayTime);
}

void HowIDiedView::LateUpdate()
{
    const bool show = recorder && recorder->HasReplay();
    // The button follows HasReplay alone, and SetActive is called only when the state really
    // changes.
    if (openButton && openButton->activeSelf() != show) openButton->SetActive(show);
}

void HowIDiedView::BuildElements()
{
    built = true;
    vx::Transform& parent = viewArea->gameObject().transform();
    // The rings first: a halo under the heads they mark, never a veil over them.
    playerRing = &MakeImage(parent, "HowIDiedPlayerRing", "ring");
    playerRing->color = playerRingColor;
    killerRing = &MakeImage(parent, "HowIDiedKillerRing", "ring");
    killerRing->color = killerRingColor;
    // Creation order decides what covers what. Within a slot the bars come before the dots, so
    // dots cover the joints, and later slots lie over earlier ones, which ChooseSnakes counts on.
    for (DrawnSnake& d : drawn) {
        d.segments.reserve(kPoints - 1);
        d.dots.reserve(kPoints);
        // There is one bar fewer than dots, since bar j - 1 joins points j - 1 and j.
        for (int j = 0; j + 1 < kPoints; ++j)
            d.segments.push_back(&MakeImage(parent, "HowIDiedSegment", "bar"));
        for (int j = 0; j < kPoints; ++j)
            d.dots.push_back(&MakeImage(parent, "HowIDiedDot", "dot"));
        // dots[0], the head, is made last, so it is drawn over its neck.
        std::reverse(d.dots.begin(), d.dots.end());
    }
    // Made after all the bodies, like the labels, so that no snake covers it.
    contactMark = &MakeImage(parent, "HowIDiedContact", "dot");
    contactMark->color = vx::Color(killerRingColor.r, killerRingColor.g, killerRingColor.b, 0.6f);
    youLabel = &MakeLabel(parent, "HowIDiedYou", playerRingColor);
    youLabel->text = kYouText;
    killerNameLabel = &MakeLabel(parent, "HowIDiedKillerName", killerRingColor);
    clockText.reserve(32);
}

void HowIDiedView::ChooseSnakes()
{
    const SnakePositionHistory& history = recorder->History();
    const HowIDiedDeath& death = recorder->LastDeath();
    // Every other snake by how near its head came to the player's head in the window.
    std::vector<std::pair<float, int>> nearest;
    for (int s = 0; s < history.SnakeCount(); ++s) {
        if (s == death.playerIndex || s == death.killerIndex) continue;
        float best = -1;
        for (int r = 0; r <= oldestRow; ++r) {
            // Both heads are taken from the same row, so the distance is between places held at
            // the same moment, not between paths that crossed at different times.
            const SnakeHistorySample& mine = history.SampleFromNewest(death.playerIndex, r);
            const SnakeHistorySample& theirs = history.SampleFromNewest(s, r);
            if (mine.pointCount == 0 || theirs.pointCount == 0) continue;
            const float d = vx::Vector2::Distance(mine.points[0], theirs.points[0]);
            if (best < 0 || d < best) best = d;
        }
        // A negative best means the two snakes never had points in the same row, and such a snake
        // is not a candidate.
        if (best >= 0) nearest.emplace_back(best, s);
    }
    // Pairs sort by distance and then by roster index, so equal distances still give a fixed
    // order.
    std::sort(nearest.begin(), nearest.end());
    // Slots are held back for the player and, if there is one, the killer, however far away the
    // killer was. With six slots and a killer, at most four others would be drawn.
    const int reserved = death.killerIndex >= 0 ? 2 : 1;
    const int others = std::min(int(nearest.size()), kMaxDrawnSnakes - reserved);
    // Drawn in slot order: the farthest first, then the killer, the player on top.
    drawnCount = 0;
    for (int i = others - 1; i >= 0; --i)
        drawn[size_t(drawnCount++)].rosterIndex = nearest[size_t(i)].second;
    if (death.killerIndex >= 0) drawn[size_t(drawnCount++)].rosterIndex = death.killerIndex;
    drawn[size_t(drawnCount++)].rosterIndex = death.playerIndex;
    // Draw visits only the first drawnCount slots, so images left on by an earlier replay with
    // more snakes have to be hidden here.
    for (int i = drawnCount; i < kMaxDrawnSnakes; ++i) {
        drawn[size_t(i)].rosterIndex = -1;
        for (vx::Image* image : drawn[size_t(i)].dots)
            image->SetEnabled(false);
        for (vx::Image* image : drawn[size_t(i)].segments)
            image->SetEnabled(false);
    }
}

// Finds the first row, going from old to new, that is not earlier than time. For rows at 10.0,
// 10.1, 10.2 and 10.3 (numbers 3 to 0) and time 10.15, newer is 1, older is 2 and blend is 0.5. A
// time past the last row keeps newer at 0, with blend clamped to 1.
void HowIDiedView::RowsAround(float time, int& older, int& newer, float& blend) const
{
    const SnakePositionHistory& history = recorder->History();
    newer = 0;
    for (int r = oldestRow; r >= 0; --r) {
        if (history.TimeFromNewest(r) >= time) {
            newer = r;
            break;
        }
    }
    // At the window's start newer is already oldestRow, so both numbers are the same and the equal
    // times give a blend of 1 instead of a division by zero.
    older = std::min(newer + 1, oldestRow);
    const float t0 = history.TimeFromNewest(older);
    const float t1 = history.TimeFromNewest(newer);
    blend = t1 > t0 ? vx::Mathf::Clamp01((time - t0) / (t1 - t0)) : 1.0f;
}

vx::Vector2 HowIDiedView::PlayerHeadAt(int older, int newer, float blend) const
{
    const SnakePositionHistory& history = recorder->History();
    const int player = recorder->LastDeath().playerIndex;
    const SnakeHistorySample& a = history.SampleFromNewest(player, older);
    const SnakeHistorySample& b = history.SampleFromNewest(player, newer);
    // Blends only when the player has points in both rows; otherwise it takes the row that has
    // them, so the view does not slide towards an unused point.
    if (a.pointCount > 0 && b.pointCount > 0) return vx::Vector2::Lerp(a.points[0], b.points[0], blend);
    return b.pointCount > 0 ? b.points[0] : a.points[0];
}

void HowIDiedView::PlaceMark(vx::Image* image, vx::Vector2 local, float size)
{
    if (!image) return;
    // The whole mark has to fit: a view 600 wide and a mark of 40 allow offsets up to 280. The
    // width serves for both axes, so the view area is treated as a square. A mark larger than the
    // view gets a negative limit and stays hidden.
    const float half = (viewArea->sizeDelta.x - size) * 0.5f;
    const bool inside = std::abs(local.x) <= half && std::abs(local.y) <= half;
    image->SetEnabled(inside);
    if (inside) image->gameObject().GetComponent<vx::RectTransform>()->Place(kMiddle, {size, size}, local);
}

void HowIDiedView::Draw(float time)
{
    int older = 0, newer = 0;
    float blend = 0;
    RowsAround(time, older, newer, blend);
    const vx::Vector2 centre = PlayerHeadAt(older, newer, blend);
    // UI units per world unit: a view 720 wide showing 36 world units gives 20.
    const float scale = viewArea->sizeDelta.x / (viewWorldSize > 0 ? viewWorldSize : 36.0f);
    for (int i = 0; i < drawnCount; ++i)
        DrawSnake(drawn[size_t(i)], older, newer, blend, centre, scale);

    // The marks follow the heads of the player (always the last slot) and of the killer.
    const HowIDiedDeath& death = recorder->LastDeath();
    const SnakeHistorySample& player = recorder->History().SampleFromNewest(death.playerIndex, newer);
    // A radius of 0.5 at scale 20 gives 0.5 * 2 * 20 * 2.4 = 48; the floor of 40 keeps the ring
    // visible around a small snake.
    const float playerRingSize = std::max(player.radius * 2 * scale * 2.4f, 40.0f);
    PlaceMark(playerRing, vx::Vector2::zero(), playerRingSize);
    // Each name goes on the side of its ring away from the other head, so the two never overlap.
    vx::Vector2 killerAt;
    float killerSize = 0;
    bool killerShown = false;
    if (death.killerIndex >= 0 && drawnCount >= 2) {
        // Relies on ChooseSnakes putting the killer just before the player. Position and size are
        // read from the head dot that DrawSnake has just placed, so this must follow the drawing
        // loop. A head outside the view is disabled, which hides the ring and the name too.
        const DrawnSnake& killer = drawn[size_t(drawnCount - 2)];
        const vx::Image* head = killer.dots.empty() ? nullptr : killer.dots[0];
        if (head && head->enabled()) {
            const vx::RectTransform* rect = head->gameObject().GetComponent<vx::RectTransform>();
            killerAt = rect->anchoredPosition();
            killerSize = std::max(rect->sizeDelta.x * 2.2f, 44.0f);
            killerShown = true;
        }
    }
    const bool killerBelow = killerShown && killerAt.y < 0;
    if (youLabel) {
        youLabel->SetEnabled(true);
        const float offset = playerRingSize * 0.5f + 28;
        youLabel->gameObject().GetComponent<vx::RectTransform>()->SetAnchoredPosition(
            vx::Vector2(0, killerBelow ? offset : -offset));
    }
    killerRing->SetEnabled(false);
    killerNameLabel->SetEnabled(killerShown);
    if (killerShown) {
        PlaceMark(killerRing, killerAt, killerSize);
        const float offset = killerSize * 0.5f + 28;
        killerNameLabel->gameObject().GetComponent<vx::RectTransform>()->SetAnchoredPosition(
            killerAt + vx::Vector2(0, killerBelow ? -offset : offset));
    }
    const bool atDeath = time >= endTime;
    // Hidden first on every draw, so the mark goes away when the replay loops back to its start.
    contactMark->SetEnabled(false);
    if (atDeath && death.killerIndex >= 0)
        PlaceMark(contactMark, (death.contactPoint - centre) * scale,
                  std::max(player.radius * 2 * scale * 1.6f, 30.0f));

    if (clockLabel) {
        char buffer[32];
        // Time is shown relative to the death: 2.5 s before it reads "-2.5 s".
        std::snprintf(buffer, sizeof buffer, "%.1f s", double(time - endTime));
        clockText.assign(buffer);
        if (clockLabel->text != clockText) clockLabel->text = clockText;
    }
}

void HowIDiedView::DrawSnake(DrawnSnake& d, int older, int newer, float blend, vx::Vector2 centre,
                             float scale)
{
    const SnakePositionHistory& history = recorder->History();
    const SnakeHistorySample& a = history.SampleFromNewest(d.rosterIndex, older);
    const SnakeHistorySample& b = history.SampleFromNewest(d.rosterIndex, newer);
    // Blending pairs point j with point j, which is meaningful only when both rows have the same
    // number of points. A head that moved farther than teleportDistance is not blended either, or
    // the body would sweep across the map between the two places.
    const bool blended = a.pointCount > 0 && a.pointCount == b.pointCount &&
                         vx::Vector2::Distance(a.points[0], b.points[0]) <= teleportDistance;
    // Without blending, the nearer row is shown as it is. If the snake has no points in that row,
    // n is 0 and the loop below hides all its images.
    const SnakeHistorySample& only = blend < 0.5f ? a : b;
    const int n = blended ? a.pointCount : only.pointCount;
    const float radius = blended ? a.radius + (b.radius - a.radius) * blend : only.radius;
    const vx::Color color = blended ? b.color : only.color;
    const float thickness = std::max(radius * 2 * scale, 6.0f);
    // A point is drawn when its whole dot fits in the view area.
    const float half = (viewArea->sizeDelta.x - thickness * 1.3f) * 0.5f;

    vx::Vector2 previous;
    bool previousInside = false;
    for (int j = 0; j < kPoints; ++j) {
        vx::Image* dot = d.dots[size_t(j)];
        vx::Image* segment = j > 0 ? d.segments[size_t(j - 1)] : nullptr;
        if (j >= n) {
            // The images may still be on from a frame in which the snake had more points.
            dot->SetEnabled(false);
            if (segment) segment->SetEnabled(false);
            continue;
        }
        const vx::Vector2 world = blended ? vx::Vector2::Lerp(a.points[size_t(j)], b.points[size_t(j)], blend)
                                          : only.points[size_t(j)];
        const vx::Vector2 local = (world - centre) * scale;
        const bool inside = std::abs(local.x) <= half && std::abs(local.y) <= half;
        dot->color = color;
        dot->SetEnabled(inside);
        if (inside)
            dot->gameObject().GetComponent<vx::RectTransform>()->Place(
                kMiddle, vx::Vector2::one() * (j == 0 ? thickness * 1.3f : thickness), local);
        if (segment) {
            const vx::Vector2 step = local - previous;
            // A bar needs both of its ends in view, and a step of half a unit or less is skipped
            // because its direction would mean little and the dots already overlap there.
            const bool shown = inside && previousInside && step.magnitude() > 0.5f;
            segment->SetEnabled(shown);
            if (shown) {
                segment->color = color;
                vx::RectTransform* rect = segment->gameObject().GetComponent<vx::RectTransform>();
                // The bar is as long as the step, centred halfway along it and turned to its
                // angle: a step of (30, 40) gives a length of 50 at about 53 degrees.
                rect->Place(kMiddle, {step.magnitude(), thickness}, (local + previous) * 0.5f);
                const float degrees = vx::Mathf::Atan2(step.y, step.x) * vx::Mathf::Rad2Deg;
                segment->gameObject().transform().SetLocalRotation(vx::Quaternion::Euler(0, 0, degrees));
            }
        }
        // Updated for points outside the view as well, so the next bar is always measured from its
        // true neighbour and never bridges a hidden stretch.
        previous = local;
        previousInside = inside;
    }
}

} // namespace vexlo
