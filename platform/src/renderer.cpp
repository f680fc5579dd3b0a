#include <platform/renderer.h>

#include <platform/software_blend.h>
#include <platform/software_turn.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr int kCircleSegments = 40;

SDL_Color toSdl(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

std::vector<Vec2> quadCorners(const Affine& t, float w, float h) {
    return {t.apply({0, 0}), t.apply({w, 0}), t.apply({w, h}), t.apply({0, h})};
}

const std::vector<int> kQuadIndices{0, 1, 2, 0, 2, 3};
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, const Clock& clock) : sdl_(sdl), clock_(clock) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

float Renderer::pixelScale() const {
    return std::sqrt(std::abs(root_.a * root_.d - root_.b * root_.c));
}

void Renderer::submit(const std::vector<Vec2>& points, const std::vector<int>& indices, Color color,
                      const Texture* texture, const std::vector<Vec2>& uv) {
    if (color.a <= 0) return;
    const SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = root_.apply(points[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = c;
        vertices[i].tex_coord = uv.empty() ? SDL_FPoint{0, 0} : SDL_FPoint{uv[i].x, uv[i].y};
    }
    SDL_RenderGeometry(sdl_, texture ? texture->texture : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void Renderer::fillQuad(const Affine& t, float w, float h, Color color) {
    const Affine m = root_ * t;
    if (m.b == 0 && m.c == 0) {  // axis-aligned: the renderer's own rectangle fill is faster
        if (color.a <= 0) return;
        const SDL_Color c = toSdl(color);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
        const float x0 = m.tx, y0 = m.ty, x1 = m.a * w + m.tx, y1 = m.d * h + m.ty;
        const SDL_FRect rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
        // An opaque fill overwrites: blended at full opacity it comes out the same, slower.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(sdl_, &rect);
        if (c.a == 255) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        return;
    }
    submit(quadCorners(t, w, h), kQuadIndices, color, nullptr, {});
}

// Only the opaque, axis-aligned fill above overwrites. A pixel more at the far edges leaves room
// for a renderer that cuts a rectangle's corner and size to whole pixels.
bool Renderer::fillHidesTarget(const Affine& t, float w, float h, Color color) const {
    if (toSdl(color).a != 255) return false;
    const Affine m = root_ * t;
    if (m.b != 0 || m.c != 0) return false;
    std::array<int, 4> target{0, 0, 0, 0};
    if (clips_.empty()) {
        SDL_Rect viewport;
        SDL_RenderGetViewport(sdl_, &viewport);
        target = {0, 0, viewport.w, viewport.h};
    } else {
        target = clips_.back();
    }
    const float x0 = std::min(m.tx, m.a * w + m.tx), x1 = std::max(m.tx, m.a * w + m.tx);
    const float y0 = std::min(m.ty, m.d * h + m.ty), y1 = std::max(m.ty, m.d * h + m.ty);
    return x0 <= static_cast<float>(target[0]) && y0 <= static_cast<float>(target[1]) &&
           x1 >= static_cast<float>(target[2] + 1) && y1 >= static_cast<float>(target[3] + 1);
}

void Renderer::strokeQuad(const Affine& t, float w, float h, float lineWidth, Color color) {
    const float lw = lineWidth;
    // Four bands centred on the edges.
    fillQuad(t * Affine::translate(-lw / 2, -lw / 2), w + lw, lw, color);
    fillQuad(t * Affine::translate(-lw / 2, h - lw / 2), w + lw, lw, color);
    fillQuad(t * Affine::translate(-lw / 2, lw / 2), lw, h - lw, color);
    fillQuad(t * Affine::translate(w - lw / 2, lw / 2), lw, h - lw, color);
}

void Renderer::fillCircle(const Affine& t, float radius, Color color) {
    std::vector<Vec2> points{t.apply({0, 0})};
    std::vector<int> indices;
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        points.push_back(t.apply({radius * std::cos(a), radius * std::sin(a)}));
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    submit(points, indices, color, nullptr, {});
}

void Renderer::strokeCircle(const Affine& t, float radius, float lineWidth, Color color) {
    std::vector<Vec2> points;
    std::vector<int> indices;
    const float inner = radius - lineWidth / 2, outer = radius + lineWidth / 2;
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        points.push_back(t.apply({inner * std::cos(a), inner * std::sin(a)}));
        points.push_back(t.apply({outer * std::cos(a), outer * std::sin(a)}));
        if (i > 0) {
            const int k = 2 * i;
            indices.insert(indices.end(), {k - 2, k - 1, k + 1, k - 2, k + 1, k});
        }
    }
    submit(points, indices, color, nullptr, {});
}

void Renderer::texturedQuad(const Affine& t, const Texture& texture, float sx, float sy, float sw, float sh, float w,
                            float h, Color tint) {
    if (texture.width <= 0 || texture.height <= 0 || !onTarget(t, w, h) || !texture.ready()) return;
    if (copyRotated(t, texture, sx, sy, sw, sh, w, h, tint)) return;
    const auto tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    const float u0 = sx / tw, v0 = sy / th, u1 = (sx + sw) / tw, v1 = (sy + sh) / th;
    setBlending(texture, false);
    submit(quadCorners(t, w, h), kQuadIndices, tint, &texture, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
}

// Changing a texture's modulation flushes the renderer's queue: change it only when it differs.
void Renderer::setModulation(SDL_Texture* texture, SDL_Color c) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    if (a != c.a) SDL_SetTextureAlphaMod(texture, c.a);
}

// Rows that are opaque, copied upright at full opacity, overwrite what is behind them; turned,
// a picture's corners are not part of it, and at part opacity it must blend.
void Renderer::setBlending(const Texture& texture, bool overwrite) {
    const SDL_BlendMode wanted = overwrite ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture.texture, &mode);
    if (mode != wanted) SDL_SetTextureBlendMode(texture.texture, wanted);
}

// Whether any of a w x h box under t lies on the target, before its picture is made ready:
// a picture nobody sees is never decoded.
bool Renderer::onTarget(const Affine& t, float w, float h) const {
    const Affine m = root_ * t;
    const Vec2 corners[] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl_, &viewport);
    return x1 > 0 && y1 > 0 && x0 < static_cast<float>(viewport.w) && y0 < static_cast<float>(viewport.h);
}

// Whether any of the box, turned about its centre, lies on the render target. The software
// renderer turns and scales a copy before it clips it, so a copy beside the target costs as much
// as one on it.
bool Renderer::onTarget(const SDL_FRect& box, float angleDegrees) const {
    const float a = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const float halfW = (box.w * c + box.h * s) / 2, halfH = (box.w * s + box.h * c) / 2;
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl_, &viewport);
    return cx + halfW > 0 && cy + halfH > 0 && cx - halfW < static_cast<float>(viewport.w) &&
           cy - halfH < static_cast<float>(viewport.h);
}

// An upright copy whose source rows each cover whole target rows, copied in parts.
struct Renderer::Upright {
    const Texture& texture;
    SDL_Rect src;
    SDL_FRect dst;
    bool mirrored;
    float rowHeight;
    bool fullOpacity;
};

bool Renderer::copyRotated(const Affine& t, const Texture& texture, float sx, float sy, float sw, float sh, float w,
                           float h, Color tint) {
    // A rotation with scale (and perhaps a mirror) is what the renderer copies fastest; only a
    // skewed quad needs the general triangle path.
    const Affine m = root_ * t;
    const float colX = std::hypot(m.a, m.b), colY = std::hypot(m.c, m.d);
    if (colX == 0 || colY == 0 || std::abs(m.a * m.c + m.b * m.d) > 1e-3f * colX * colY) return false;
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    const float angle = std::atan2(-m.c, m.d) * 180.0f / std::numbers::pi_v<float>;
    const Vec2 centre = m.apply({w / 2, h / 2});
    const float dw = w * colX, dh = h * colY;
    const SDL_FRect dst{centre.x - dw / 2, centre.y - dh / 2, dw, dh};
    const SDL_Rect src{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw), static_cast<int>(sh)};
    const SDL_Color c = toSdl(tint);
    if (c.a == 0 || !onTarget(dst, angle)) return true;
    copyTurned(texture, src, dst, angle, mirrored, c);
    return true;
}

void Renderer::copyTurned(const Texture& texture, SDL_Rect src, SDL_FRect dst, float angle, bool mirrored,
                          SDL_Color c) {
    setModulation(texture.texture, c);
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    if (angle != 0) {
        SDL_FPoint centre{dst.w / 2, dst.h / 2};
        if (!cutToShown(texture, src, dst, centre, mirrored)) return;
        setBlending(texture, false);
        if (!mirrored && turn_) {
            const bool turned = turn_->copy(texture, src, dst, angle);
            applyClip();  // the turn may have read a picture back through a target of its own
            if (turned) return;
        }
        SDL_RenderCopyExF(sdl_, texture.texture, &src, &dst, angle, &centre, flip);
        return;
    }
    SDL_FPoint centre{};
    if (!texture.opaque() && !cutToShown(texture, src, dst, centre, mirrored)) return;
    // Upright: the clear rows are left out, the opaque ones overwrite, the rest blend; split in
    // parts only where each source row covers whole target rows, or the parts would round apart.
    const float rowHeight = dst.h / static_cast<float>(src.h);
    const bool wholeRows = rowHeight == std::floor(rowHeight) && dst.y == std::floor(dst.y);
    if (wholeRows && !texture.opaque() && texture.cells.known() && !software_) {
        copyCells(texture, src, dst, mirrored, c.a == 255);
        return;
    }
    if (!wholeRows || texture.opaque()) {
        SDL_Rect part = src;
        SDL_FRect onto = dst;
        if (flip == SDL_FLIP_NONE) trimOverhang(part, onto);
        setBlending(texture, texture.opaque() && c.a == 255);
        copyUpright(texture, part, onto, mirrored);
        return;
    }
    const int end = src.y + src.h;
    const int shown = std::clamp(texture.rows.shownFrom, src.y, end);
    const int opaque = c.a == 255 ? std::clamp(texture.rows.opaqueFrom, shown, end) : end;
    const Upright copy{texture, src, dst, flip == SDL_FLIP_HORIZONTAL, rowHeight, c.a == 255};
    copyBlended(copy, shown, opaque);
    copyPart(copy, {src.x, opaque, src.w, end - opaque}, true);
}

namespace {

struct CellRun {
    int from, to;
    CellMap::Kind kind;
};

// Columns [from, to) in runs of cells alike. A copy costs a draw call, and more when it changes
// the blending: a short opaque run, or a short clear one between others, blends with its
// neighbours (blended, a clear pixel leaves the target as it was, an opaque one overwrites it).
template <typename KindAt>
std::vector<CellRun> cellRuns(int from, int to, KindAt kindAt) {
    constexpr int size = CellMap::kSize, shortest = 4 * size;
    std::vector<CellRun> runs;
    for (int x = from; x < to; x = std::min(to, (x / size + 1) * size)) {
        const CellMap::Kind kind = kindAt(x);
        const int end = std::min(to, (x / size + 1) * size);
        if (!runs.empty() && runs.back().kind == kind) {
            runs.back().to = end;
        } else {
            runs.push_back({x, end, kind});
        }
    }
    if (runs.size() < 2) return runs;
    std::vector<CellRun> merged;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        CellRun run = runs[i];
        const bool inside = i > 0 && i + 1 < runs.size();
        if (run.to - run.from < shortest && (run.kind == CellMap::opaque || inside)) run.kind = CellMap::partial;
        if (!merged.empty() && merged.back().kind == run.kind) {
            merged.back().to = run.to;
        } else {
            merged.push_back(run);
        }
    }
    return merged;
}

}  // namespace

// Band by band of cell rows alike, runs of cells alike: the clear ones are left out, the opaque
// ones overwrite (at full opacity), the rest blend. Each band covers whole target rows.
void Renderer::copyCells(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, bool mirrored,
                         bool fullOpacity) {
    const CellMap& cells = texture.cells;
    constexpr int size = CellMap::kSize;
    const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    const int right = src.x + src.w, bottom = src.y + src.h;
    auto kindAt = [&](int x, int row) {
        const CellMap::Kind kind = cells.at(x / size, row);
        return kind == CellMap::opaque && !fullOpacity ? CellMap::partial : kind;
    };
    auto sameRows = [&](int a, int b) {
        for (int x = src.x; x < right; x = (x / size + 1) * size) {
            if (kindAt(x, a) != kindAt(x, b)) return false;
        }
        return true;
    };
    for (int row = src.y / size; row * size < bottom;) {
        int last = row;
        while ((last + 1) * size < bottom && sameRows(row, last + 1)) ++last;
        const int y0 = std::max(src.y, row * size), y1 = std::min(bottom, (last + 1) * size);
        for (const CellRun& run : cellRuns(src.x, right, [&](int x) { return kindAt(x, row); })) {
            if (run.kind == CellMap::clear) continue;
            // Mirrored, the picture's left edge lands on the copy's right.
            const int skipX = mirrored ? right - run.to : run.from - src.x;
            const SDL_Rect part{run.from, y0, run.to - run.from, y1 - y0};
            const SDL_FRect onto{dst.x + static_cast<float>(skipX) * kx, dst.y + static_cast<float>(y0 - src.y) * ky,
                                 static_cast<float>(run.to - run.from) * kx, static_cast<float>(y1 - y0) * ky};
            setBlending(texture, run.kind == CellMap::opaque);
            SDL_RenderCopyExF(sdl_, texture.texture, &part, &onto, 0, nullptr, flip);
        }
        row = last + 1;
    }
}

// Outside its shown box a picture is clear, and a clear pixel blended leaves the target as it was:
// only the box (and one clear pixel round it, so that no edge rounds onto a shown one) is copied,
// turned about the same point. False if nothing of it shows. Not on the software renderer, which
// turns a copy's own pixels before it places them: there a cut copy would turn about a new grid.
bool Renderer::cutToShown(const Texture& texture, SDL_Rect& src, SDL_FRect& dst, SDL_FPoint& centre,
                          bool mirrored) const {
    if (software_) return true;
    const ShownBox& box = texture.shown;
    const int x0 = std::max(src.x, box.x - 1), x1 = std::min(src.x + src.w, box.x + box.w + 1);
    const int y0 = std::max(src.y, box.y - 1), y1 = std::min(src.y + src.h, box.y + box.h + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);
    // Mirrored, the picture's left edge lands on the copy's right.
    const int skipX = mirrored ? src.x + src.w - x1 : x0 - src.x;
    const SDL_FRect cut{dst.x + static_cast<float>(skipX) * kx, dst.y + static_cast<float>(y0 - src.y) * ky,
                        static_cast<float>(x1 - x0) * kx, static_cast<float>(y1 - y0) * ky};
    centre = {centre.x + dst.x - cut.x, centre.y + dst.y - cut.y};
    src = {x0, y0, x1 - x0, y1 - y0};
    dst = cut;
    return true;
}

void Renderer::copyPart(const Upright& copy, SDL_Rect part, bool overwrite) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect& src = copy.src;
    const SDL_FRect& dst = copy.dst;
    const bool wholeWidth = part.w == src.w;
    const float columnWidth = dst.w / static_cast<float>(src.w);
    SDL_FRect onto{wholeWidth ? dst.x : dst.x + static_cast<float>(part.x - src.x) * columnWidth,
                   dst.y + static_cast<float>(part.y - src.y) * copy.rowHeight,
                   wholeWidth ? dst.w : static_cast<float>(part.w) * columnWidth,
                   static_cast<float>(part.h) * copy.rowHeight};
    if (!copy.mirrored) trimOverhang(part, onto);
    setBlending(copy.texture, overwrite);
    copyUpright(copy.texture, part, onto, copy.mirrored);
}

void Renderer::copyUpright(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, bool mirrored) {
    if (!mirrored && blend_ && blend_->copy(texture.texture, src, dst)) return;
    SDL_RenderCopyExF(sdl_, texture.texture, &src, &dst, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// Rows [from, to), blended. A frame's clear window is left out and its sides' solid parts
// overwrite, where each source column covers whole target columns.
void Renderer::copyBlended(const Upright& copy, int from, int to) {
    const SDL_Rect& src = copy.src;
    const PixelBox& hole = copy.texture.frame.window;
    const auto& sides = copy.texture.frame.sides;
    const int left = std::max(hole.x, src.x), right = std::min(hole.x + hole.w, src.x + src.w);
    const int top = std::max(hole.y, from), bottom = std::min(hole.y + hole.h, to);
    const float columnWidth = copy.dst.w / static_cast<float>(src.w);
    if (left >= right || top >= bottom || columnWidth != std::floor(columnWidth) || copy.mirrored ||
        !samePath(copy.dst)) {
        copyPart(copy, {src.x, from, src.w, to - from}, false);
        return;
    }
    copyAround(copy, {src.x, from, src.w, top - from}, sides[0]);
    copyAround(copy, {src.x, top, left - src.x, bottom - top}, sides[1]);
    copyAround(copy, {right, top, src.x + src.w - right, bottom - top}, sides[2]);
    copyAround(copy, {src.x, bottom, src.w, to - bottom}, sides[3]);
}

// A part blended but for the opaque box in it, which overwrites at full opacity.
void Renderer::copyAround(const Upright& copy, SDL_Rect part, const PixelBox& solid) {
    const int x0 = std::max(solid.x, part.x), x1 = std::min(solid.x + solid.w, part.x + part.w);
    const int y0 = std::max(solid.y, part.y), y1 = std::min(solid.y + solid.h, part.y + part.h);
    if (x0 >= x1 || y0 >= y1 || !copy.fullOpacity) {
        copyPart(copy, part, false);
        return;
    }
    copyPart(copy, {part.x, part.y, part.w, y0 - part.y}, false);
    copyPart(copy, {part.x, y0, x0 - part.x, y1 - y0}, false);
    copyPart(copy, {x0, y0, x1 - x0, y1 - y0}, true);
    copyPart(copy, {x1, y0, part.x + part.w - x1, y1 - y0}, false);
    copyPart(copy, {part.x, y1, part.w, part.y + part.h - y1}, false);
}

// Whether the parts of a copy into dst take the renderer's path that the whole copy takes. The
// software renderer blends a copy that lies on the target with other arithmetic than one that
// reaches past it, which it scales onto a picture of its own first.
bool Renderer::samePath(const SDL_FRect& dst) const {
    if (!software_) return true;
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl_, &viewport);
    return dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(viewport.w) &&
           dst.y + dst.h <= static_cast<float>(viewport.h);
}

namespace {

// Whole source pixels [from, from + count) that cover target pixels [at, at + size) of a target
// `extent` wide, `scale` target pixels each, cut down to the ones on the target plus one more
// on each side that reached past it. The target pixel a source pixel lands on stays the same.
void trimAxis(int& from, int& count, float& at, float& size, int extent) {
    const int x0 = static_cast<int>(at), width = static_cast<int>(size);  // as the software renderer rounds
    const int scale = count > 0 ? width / count : 0;
    if (scale < 2 || (scale & (scale - 1)) != 0 || width != scale * count) return;
    int first = 0, last = count;
    if (x0 < 0) first = std::clamp(-x0 / scale - 1, 0, count);
    if (x0 + width > extent) last = std::clamp((extent - x0) / scale + 1, first, count);
    from += first;
    count = last - first;
    at = static_cast<float>(x0 + first * scale);
    size = static_cast<float>(count * scale);
}

}  // namespace

// SDL's software renderer scales a copy that reaches past the target whole onto a picture of
// its own before it clips it: a 2000-pixel scenery copy costs as much as two screens. Cut to
// the part on the target, still reaching past the same edges, it takes the same path and comes
// out the same pixel for pixel: each source pixel covers the same whole target pixels (a
// scale of a power of two is exact in the stretcher's fixed point).
void Renderer::trimOverhang(SDL_Rect& src, SDL_FRect& dst) const {
    if (!software_) return;
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl_, &viewport);
    trimAxis(src.x, src.w, dst.x, dst.w, viewport.w);
    trimAxis(src.y, src.h, dst.y, dst.h, viewport.h);
}

void Renderer::pushClip(float x, float y, float w, float h) {
    const Vec2 a = root_.apply({x, y}), b = root_.apply({x + w, y + h});
    std::array<int, 4> r{
        static_cast<int>(std::floor(std::min(a.x, b.x))), static_cast<int>(std::floor(std::min(a.y, b.y))),
        static_cast<int>(std::ceil(std::max(a.x, b.x))), static_cast<int>(std::ceil(std::max(a.y, b.y)))};
    if (!clips_.empty()) {
        const auto& o = clips_.back();
        r = {std::max(r[0], o[0]), std::max(r[1], o[1]), std::min(r[2], o[2]), std::min(r[3], o[3])};
    }
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const auto& r = clips_.back();
    const SDL_Rect rect{r[0], r[1], std::max(r[2] - r[0], 0), std::max(r[3] - r[1], 0)};
    SDL_RenderSetClipRect(sdl_, &rect);
}

}  // namespace platform
