/*
 * Turns the UI draw list into a flat vector of quads and draws them with a single shader that
 * computes shapes, glyphs and partial fills per pixel. Gather sends text items to AddText and the
 * others to AddImage, which tries AddSkinIcon first; all append in list order, and that order is
 * what puts later items on top. The glyph atlas is taken after the text has been processed, so the
 * batch carries the glyphs its quads refer to. Submit reads the batch and the GL objects made by
 * Init, not the UI itself.
 */
#include "app/render/ui_pass.h"

#include "app/render/skin_icons.h"
#include "app/render/sprite_shapes.h"
#include "game/scenes/game_data.h"
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vexlo::render {

namespace {

// Places a corner by walking fractions of the two axes from the origin in pixels, which also
// covers rotated elements, then maps pixels to clip space: (960, 540) on a 1920 x 1080 screen
// lands at (0, 0). The uv box is also passed on flat and uninterpolated, because radial fills keep
// their pivot and angles in it.
const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aFrame;  // origin, x axis
layout(location = 2) in vec4 aAxisY;  // y axis, shape, shape parameter
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vCorner;
out vec2 vSize;
flat out vec2 vShape;
out vec4 vColor;
flat out vec4 vUvBox;
flat out vec4 vFill;
out vec2 vUv;
void main() {
    vec2 p = aFrame.xy + aFrame.zw * aCorner.x + aAxisY.xy * aCorner.y;
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vCorner = aCorner;
    vSize = vec2(length(aFrame.zw), length(aAxisY.xy));
    vShape = aAxisY.zw;
    vColor = aColor;
    vUvBox = aUv;
    vFill = aFill;
    // Atlas rows run top-down while the quad's y runs up.
    vUv = vec2(mix(aUv.x, aUv.z, aCorner.x), mix(aUv.w, aUv.y, aCorner.y));
}
)";

// The shape functions return a signed distance in pixels, negative inside, and Cover turns it into
// an edge one pixel wide: 0 gives half coverage, -0.5 full and 0.5 none. Taking min of two
// distances joins shapes, max intersects them, and max with a negated distance cuts one away. The
// numbers tested in main must match SpriteShape; 0, the plain rectangle, matches no branch and
// keeps alpha at 1. Filled runs first and uses vFill.x as the kind: 0 whole, 1 horizontal, 2
// vertical, 3 radial. A horizontal amount of 0.25 keeps the left quarter, or the right one when
// vFill.z is 1.
const char* kFragment = R"(
in vec2 vCorner;
in vec2 vSize;
flat in vec2 vShape;
in vec4 vColor;
flat in vec4 vUvBox;
flat in vec4 vFill;
in vec2 vUv;
uniform sampler2D uAtlas;
out vec4 fragColor;

float Cover(float d) { return clamp(0.5 - d, 0.0, 1.0); }

float RoundedBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Box(vec2 p, vec2 b) { return RoundedBox(p, b, 0.0); }

// Isosceles triangle with its apex at the origin and its base at y = q.y.
float Triangle(vec2 p, vec2 q) {
    p.x = abs(p.x);
    vec2 a = p - q * clamp(dot(p, q) / dot(q, q), 0.0, 1.0);
    vec2 b = p - q * vec2(clamp(p.x / q.x, 0.0, 1.0), 1.0);
    float s = -sign(q.y);
    vec2 d = min(vec2(dot(a, a), s * (p.x * q.y - p.y * q.x)), vec2(dot(b, b), s * (p.y - q.y)));
    return -sqrt(d.x) * sign(d.y);
}

float Crown(vec2 p, vec2 b) {
    float d = Box(p - vec2(0.0, -0.7 * b.y), vec2(b.x, 0.3 * b.y));
    d = min(d, Triangle(vec2(p.x, b.y - p.y), vec2(0.32 * b.x, 1.5 * b.y)));
    d = min(d, Triangle(vec2(p.x + 0.68 * b.x, 0.7 * b.y - p.y), vec2(0.32 * b.x, 1.2 * b.y)));
    d = min(d, Triangle(vec2(p.x - 0.68 * b.x, 0.7 * b.y - p.y), vec2(0.32 * b.x, 1.2 * b.y)));
    return d;
}

// Two stacked downward wedges, offset sideways.
float Bolt(vec2 p, vec2 b) {
    float d = Triangle(vec2(p.x - 0.15 * b.x, p.y + 0.3 * b.y), vec2(0.5 * b.x, 1.3 * b.y));
    return min(d, Triangle(vec2(p.x + 0.15 * b.x, p.y + b.y), vec2(0.5 * b.x, 1.3 * b.y)));
}

// Three quarters of a ring, its open end at the top right carrying an arrowhead.
float Turn(vec2 p, vec2 b) {
    float m = min(b.x, b.y), r = 0.62 * m;
    float ring = abs(length(p) - r) - 0.15 * m;
    ring = max(ring, -Box(p - vec2(0.5 * m), vec2(0.5 * m)));
    return min(ring, Triangle(vec2(p.y - r, 0.45 * m - p.x), vec2(0.32 * m, 0.45 * m)));
}

// A horseshoe, legs down (upright it would read as the crown beside the leader's arrow).
float Magnet(vec2 p, vec2 b) {
    p.y = -p.y;
    float m = min(b.x, b.y), r = 0.55 * m, t = 0.2 * m;
    vec2 c = vec2(0.0, -0.15 * m);
    float arc = max(abs(length(p - c) - r) - t, p.y - c.y);
    vec2 leg = vec2(t, 0.4 * m);
    float legs = min(Box(p - vec2(-r, c.y + leg.y), leg), Box(p - vec2(r, c.y + leg.y), leg));
    return min(arc, legs);
}

// A padlock: a rounded body in the lower part and a shackle ring above it.
float Padlock(vec2 p, vec2 b) {
    float body = RoundedBox(p - vec2(0.0, -0.3 * b.y), vec2(0.8 * b.x, 0.55 * b.y), 0.12 * b.x);
    vec2 q = p - vec2(0.0, 0.25 * b.y);
    float ring = abs(length(q) - 0.45 * b.x) - 0.12 * b.x;
    ring = max(ring, -q.y);
    return min(body, ring);
}

// A speaker facing right: a box and a cone widening from it, in the left part of the icon.
float Speaker(vec2 p, float m) {
    float body = Box(p - vec2(-0.55 * m, 0.0), vec2(0.18 * m, 0.25 * m));
    float cone = max(Triangle(vec2(p.y, p.x + 0.75 * m), vec2(0.6 * m, 0.8 * m)), -(p.x + 0.45 * m));
    return min(body, cone);
}

// The speaker with two sound waves: arcs round the cone's mouth, within 45 degrees of it.
float SpeakerOn(vec2 p, vec2 b) {
    float m = min(b.x, b.y);
    vec2 q = p - vec2(-0.05 * m, 0.0);
    float wedge = (abs(q.y) - q.x) * 0.7071;
    float waves = min(abs(length(q) - 0.45 * m), abs(length(q) - 0.75 * m)) - 0.07 * m;
    return min(Speaker(p, m), max(waves, wedge));
}

// The speaker with a cross where the waves would be.
float SpeakerOff(vec2 p, vec2 b) {
    float m = min(b.x, b.y);
    vec2 q = p - vec2(0.5 * m, 0.0);
    vec2 a = vec2(q.x + q.y, q.y - q.x) * 0.7071;
    float cross = min(Box(a, vec2(0.3 * m, 0.07 * m)), Box(a, vec2(0.07 * m, 0.3 * m)));
    return min(Speaker(p, m), cross);
}

bool Filled() {
    float kind = vFill.x, amount = vFill.y;
    if (kind < 0.5) return true;
    if (kind < 1.5) return vFill.z < 0.5 ? vCorner.x <= amount : vCorner.x >= 1.0 - amount;
    if (kind < 2.5) return vFill.z < 0.5 ? vCorner.y <= amount : vCorner.y >= 1.0 - amount;
    // Radial: the sector swept from the start angle (vUvBox.z) by up to |sweep| (vUvBox.w),
    // clockwise for a negative sweep, around the pivot (vUvBox.xy, fractions of the rect).
    vec2 v = (vCorner - vUvBox.xy) * vSize;
    if (dot(v, v) < 1e-6) return amount > 0.0;
    float turned = (atan(v.y, v.x) - vUvBox.z) * sign(vUvBox.w);
    turned = mod(turned, 6.2831853);
    return turned <= amount * abs(vUvBox.w) + 1e-4;
}

void main() {
    if (!Filled()) discard;
    int shape = int(vShape.x + 0.5);
    vec2 b = vSize * 0.5;
    vec2 p = vCorner * vSize - b;
    float alpha = 1.0;
    if (shape == 1) {
        alpha = Cover(RoundedBox(p, b, min(min(b.x, b.y) * 0.45, 32.0)));
    } else if (shape == 2) {
        alpha = Cover((length(p / max(b, vec2(1e-3))) - 1.0) * min(b.x, b.y));
    } else if (shape == 3) {
        float d = (length(p / max(b, vec2(1e-3))) - 1.0) * min(b.x, b.y);
        float t = vShape.y;
        alpha = max(Cover(abs(d + t * 0.5) - t * 0.5), 0.2 * Cover(d));
    } else if (shape == 4) {
        // Half a screen pixel of smoothing, in distance units at this glyph's scale.
        float w = 0.5 * 0.0837 / max(vShape.y, 1e-3);
        float dist = texture(uAtlas, vUv).r;
        alpha = smoothstep(0.502 - w, 0.502 + w, dist);
    } else if (shape == 5) {
        alpha = Cover(Triangle(vec2(p.x, b.y - p.y), vec2(b.x, 2.0 * b.y)));
    } else if (shape == 6) {
        alpha = Cover(Crown(p, b));
    } else if (shape == 7) {
        alpha = Cover(Bolt(p, b));
    } else if (shape == 8) {
        alpha = Cover(Turn(p, b));
    } else if (shape == 9) {
        alpha = Cover(Magnet(p, b));
    } else if (shape == 10) {
        alpha = Cover(Padlock(p, b));
    } else if (shape == 11) {
        alpha = Cover(SpeakerOn(p, b));
    } else if (shape == 12) {
        alpha = Cover(SpeakerOff(p, b));
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

constexpr float kPi = 3.14159265f;

void SetColor(float out[4], const vx::Color& c)
{
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// Pivot (fractions of the rect) and clockwise start angle of a radial fill.
void RadialStart(vx::FillMethod method, int origin, float pivot[2], float& start, float& sweep)
{
    // Keeps the table index within 0 to 3; an origin of 5 acts as 1.
    origin &= 3;
    if (method == vx::FillMethod::Radial90) {
        // The pivots go round the corners from bottom left through top left, top right and bottom
        // right. Each start angle runs along one edge, so a clockwise quarter turn covers the
        // rectangle: origin 0 goes from pi/2 (up) to 0 (right).
        const float px[4] = {0, 0, 1, 1}, py[4] = {0, 1, 1, 0};
        const float a[4] = {kPi / 2, 0, -kPi / 2, kPi};
        pivot[0] = px[origin];
        pivot[1] = py[origin];
        start = a[origin];
        sweep = kPi / 2;
    } else if (method == vx::FillMethod::Radial180) {
        // The pivot is the middle of the bottom, left, top or right edge; origin 0 sweeps from pi
        // (left) over the top to 0 (right).
        const float px[4] = {0.5f, 0, 0.5f, 1}, py[4] = {0, 0.5f, 1, 0.5f};
        const float a[4] = {kPi, kPi / 2, 0, -kPi / 2};
        pivot[0] = px[origin];
        pivot[1] = py[origin];
        start = a[origin];
        sweep = kPi;
    } else {
        // A full turn about the centre, where the origin only picks the starting direction: down,
        // right, up or left.
        const float a[4] = {-kPi / 2, 0, kPi / 2, kPi};
        pivot[0] = pivot[1] = 0.5f;
        start = a[origin];
        sweep = 2 * kPi;
    }
}

} // namespace

bool UiPass::Init(bool es, std::string& error)
{
    if (!shader.Build("ui", kVertex, kFragment, es, error)) return false;
    if (!font.Init(vx::Font::Default().bytes(), error)) return false;
    const float quad[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    // The offsets follow shader locations 1 to 5. Each is read as four floats, so axisX must
    // directly follow origin in UiQuad, and shape must directly follow axisY.
    batch.Init(quad, sizeof(UiQuad),
               {offsetof(UiQuad, origin), offsetof(UiQuad, axisY), offsetof(UiQuad, color),
                offsetof(UiQuad, uv), offsetof(UiQuad, fill)});
    return true;
}

// Returns true once the id names a known skin, even if the rectangle is too flat to draw, so
// AddImage falls back to a shape only when no skin was found.
bool UiPass::AddSkinIcon(const vx::UIDrawItem& item, std::vector<UiQuad>& quads)
{
    if (!SkinIconDiscs(item.sprite, GameData::Get().snakeSkins, discs)) return false;
    const vx::Vector2 o = item.corners[0];
    // Corner 0 is the origin, corner 3 the end of the x axis and corner 1 the end of the y axis.
    const vx::Vector2 x = item.corners[3] - o;
    const vx::Vector2 y = item.corners[1] - o;
    const float side = std::min(x.magnitude(), y.magnitude());
    if (side <= 0) return true;
    const vx::Vector2 ux = x.normalized(), uy = y.normalized();
    for (const IconDisc& d : discs) {
        // Centres stretch with the rectangle but radii follow its shorter side, which keeps the
        // discs round: on a 200 x 100 image a radius of 0.15 becomes 15 pixels, drawn as a 30
        // pixel square.
        const float r = d.radius * side;
        const vx::Vector2 c = o + x * d.center.x + y * d.center.y;
        const vx::Vector2 corner = c - (ux + uy) * r;
        UiQuad q{};
        q.origin[0] = corner.x;
        q.origin[1] = corner.y;
        q.axisX[0] = ux.x * 2 * r;
        q.axisX[1] = ux.y * 2 * r;
        q.axisY[0] = uy.x * 2 * r;
        q.axisY[1] = uy.y * 2 * r;
        q.shape[0] = float(int(SpriteShape::Circle));
        SetColor(q.color, TintIcon(d.color, item.color));
        quads.push_back(q);
    }
    return true;
}

void UiPass::AddImage(const vx::UIDrawItem& item, std::vector<UiQuad>& quads)
{
    if (AddSkinIcon(item, quads)) return;
    UiQuad q{};
    const vx::Vector2 o = item.corners[0];
    const vx::Vector2 x = item.corners[3] - o;
    const vx::Vector2 y = item.corners[1] - o;
    q.origin[0] = o.x;
    q.origin[1] = o.y;
    q.axisX[0] = x.x;
    q.axisX[1] = x.y;
    q.axisY[0] = y.x;
    q.axisY[1] = y.y;
    SpriteShape shape = ShapeForSprite(item.sprite);
    q.shape[0] = float(int(shape));
    // The ring's thickness in pixels: 6 for a shorter side of 100, while a side of 20 would give
    // 1.2 and is raised to 2.
    q.shape[1] = std::max(2.0f, 0.12f * 0.5f * std::min(x.magnitude(), y.magnitude()));
    SetColor(q.color, item.color);
    if (item.imageType == vx::ImageType::Filled) {
        q.fill[1] = item.fillAmount;
        q.fill[2] = float(item.fillOrigin);
        q.fill[3] = item.fillClockwise ? 1 : 0;
        if (item.fillMethod == vx::FillMethod::Horizontal) {
            q.fill[0] = 1;
        } else if (item.fillMethod == vx::FillMethod::Vertical) {
            q.fill[0] = 2;
        } else {
            // An image does not sample the atlas, so its uv slots are free to carry the pivot,
            // start angle and signed sweep.
            q.fill[0] = 3;
            float start = 0, sweep = 0;
            RadialStart(item.fillMethod, item.fillOrigin, q.uv, start, sweep);
            // Clockwise turns toward smaller angles; counter-clockwise starts where the
            // clockwise sweep would end.
            q.uv[2] = item.fillClockwise ? start : start - sweep;
            // For Radial90 at origin 0, clockwise gives start pi/2 and sweep -pi/2;
            // counter-clockwise gives start 0 and sweep pi/2.
            q.uv[3] = item.fillClockwise ? -sweep : sweep;
        }
        // The shader's comparisons include the boundary, so an empty fill could still light pixels
        // there; no quad is added instead.
        if (item.fillAmount <= 0) return;
    }
    quads.push_back(q);
}

void UiPass::AddText(const vx::UIDrawItem& item, std::vector<UiQuad>& quads)
{
    if (item.fontSizePixels <= 0) return;
    const vx::Vector2 o = item.corners[0];
    vx::Vector2 xAxis = (item.corners[3] - o).normalized();
    vx::Vector2 yAxis = (item.corners[1] - o).normalized();
    // A zero-width or zero-height rectangle still has a direction: the element's rotation.
    if (xAxis.sqrMagnitude() < 0.5f) {
        float r = item.rotation * kPi / 180;
        xAxis = {std::cos(r), std::sin(r)};
    }
    // A unit vector has squared length 1 and a failed one about 0, so 0.5 tells them apart. The
    // fallback is the x axis turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    if (yAxis.sqrMagnitude() < 0.5f) yAxis = {-xAxis.y, xAxis.x};
    // Glyph boxes are stored at the atlas's base size; text at half that size gets k = 0.5.
    const float k = item.fontSizePixels / FontAtlas::kBaseSize;
    for (const vx::TextLine& line : item.lines)
        for (const vx::TextGlyph& g : line.glyphs) {
            const Glyph& glyph = font.Get(g.codePoint);
            // Skipping a glyph does not shift the ones after it, since each carries its own x from
            // the layout.
            if (!glyph.visible) continue;
            const vx::Vector2 pen = o + xAxis * (line.x + g.x) + yAxis * line.baseline;
            // The atlas box is y-down from the baseline: its bottom edge is y1.
            const vx::Vector2 bottomLeft = pen + xAxis * (glyph.x0 * k) - yAxis * (glyph.y1 * k);
            UiQuad q{};
            q.origin[0] = bottomLeft.x;
            q.origin[1] = bottomLeft.y;
            const vx::Vector2 w = xAxis * ((glyph.x1 - glyph.x0) * k);
            const vx::Vector2 h = yAxis * ((glyph.y1 - glyph.y0) * k);
            q.axisX[0] = w.x;
            q.axisX[1] = w.y;
            q.axisY[0] = h.x;
            q.axisY[1] = h.y;
            q.shape[0] = float(int(SpriteShape::Glyph));
            // The shader divides its smoothing width by this scale, so halving the text size
            // doubles the width in distance units and the edge stays equally soft on screen.
            q.shape[1] = k;
            SetColor(q.color, item.color);
            q.uv[0] = glyph.u0;
            q.uv[1] = glyph.v0;
            q.uv[2] = glyph.u1;
            q.uv[3] = glyph.v1;
            quads.push_back(q);
        }
}

// Returns the number of items that are not nearly transparent, not the number of quads: a
// ten-letter text counts once, and an item that yields no quad still counts.
int UiPass::Gather(UiBatch& out)
{
    vx::UI::CollectDrawList(items);
    out.quads.clear();
    int drawn = 0;
    for (const vx::UIDrawItem& item : items) {
        if (item.color.a <= 0.001f) continue;
        ++drawn;
        if (item.kind == vx::UIDrawKind::Text)
            AddText(item, out.quads);
        else
            AddImage(item, out.quads);
    }
    // The submit may run while the next frame bakes glyphs, so it gets a copy of the atlas.
    out.atlasChanged = font.TakeChanges(out.atlas);
    return drawn;
}

void UiPass::Submit(const UiBatch& ui, int width, int height)
{
    // Done before the empty check, so that a frame without quads still delivers its atlas changes.
    if (ui.atlasChanged) font.Upload(ui.atlas);
    if (ui.quads.empty()) return;
    shader.Use();
    glUniform2f(shader.Uniform("uScreen"), float(width), float(height));
    glUniform1i(shader.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font.texture());
    // All quads lie at the same depth and rely on draw order, so the depth test is off. Culling is
    // off because a mirrored element reverses its winding.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the factors zero and one leave the framebuffer's own
    // alpha unchanged.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    batch.Draw(ui.quads.data(), ui.quads.size());
    glDisable(GL_BLEND);
    FrameDrawStats().drawCalls++;
    // Each quad counts as an instance, although the batch draws them as one triangle list.
    FrameDrawStats().instances += int(ui.quads.size());
}

} // namespace vexlo::render
