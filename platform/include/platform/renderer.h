#pragma once

#include <platform/affine.h>
#include <platform/color.h>
#include <platform/texture.h>

#include <array>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_FPoint;
struct SDL_Texture;
struct SDL_Color;

namespace platform {

class Clock;
class SoftwareBlend;
class SoftwareTurn;

// Draws in content units through a root transform (the letterbox, or a capture's scale).
class Renderer {
public:
    Renderer(SDL_Renderer* sdl, const Clock& clock);

    SDL_Renderer* sdl() const { return sdl_; }
    const Clock& clock() const { return clock_; }
    const Affine& root() const { return root_; }
    void setRoot(const Affine& root) { root_ = root; }
    float pixelScale() const;  // device pixels per content unit
    // Turns pictures through `turn` on the software renderer instead of SDL's own three passes.
    void turnWith(SoftwareTurn* turn) { turn_ = software_ ? turn : nullptr; }
    // Blends upright copies through `blend` on the software renderer instead of SDL's blitters.
    void blendWith(SoftwareBlend* blend) { blend_ = software_ ? blend : nullptr; }

    void fillQuad(const Affine& t, float w, float h, Color color);
    // Whether that fill would overwrite every pixel of the target (within the clip).
    bool fillHidesTarget(const Affine& t, float w, float h, Color color) const;
    void strokeQuad(const Affine& t, float w, float h, float lineWidth, Color color);
    void fillCircle(const Affine& t, float radius, Color color);
    void strokeCircle(const Affine& t, float radius, float lineWidth, Color color);
    // Draws the source rectangle (sx, sy, sw, sh in texture pixels) into the w x h box.
    void texturedQuad(const Affine& t, const Texture& texture, float sx, float sy, float sw, float sh, float w, float h,
                      Color tint);

    // Clip to a rectangle in content units (axis-aligned in the root); nested clips intersect.
    void pushClip(float x, float y, float w, float h);
    void popClip();

private:
    void submit(const std::vector<Vec2>& points, const std::vector<int>& indices, Color color, const Texture* texture,
                const std::vector<Vec2>& uv);
    bool copyRotated(const Affine& t, const Texture& texture, float sx, float sy, float sw, float sh, float w, float h,
                     Color tint);
    struct Upright;
    void copyPart(const Upright& copy, SDL_Rect part, bool overwrite);
    void copyBlended(const Upright& copy, int from, int to);
    void copyAround(const Upright& copy, SDL_Rect part, const PixelBox& solid);
    void copyTurned(const Texture& texture, SDL_Rect src, SDL_FRect dst, float angle, bool mirrored, SDL_Color c);
    void copyUpright(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, bool mirrored);
    void copyCells(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, bool mirrored, bool fullOpacity);
    bool cutToShown(const Texture& texture, SDL_Rect& src, SDL_FRect& dst, SDL_FPoint& centre, bool mirrored) const;
    bool onTarget(const SDL_FRect& box, float angleDegrees) const;
    bool onTarget(const Affine& t, float w, float h) const;
    static void setModulation(SDL_Texture* texture, SDL_Color color);
    static void setBlending(const Texture& texture, bool overwrite);
    void trimOverhang(SDL_Rect& src, SDL_FRect& dst) const;
    bool samePath(const SDL_FRect& dst) const;
    void applyClip();
    SDL_Renderer* sdl_;
    bool software_ = false;
    SoftwareTurn* turn_ = nullptr;
    SoftwareBlend* blend_ = nullptr;
    const Clock& clock_;
    Affine root_;
    std::vector<std::array<int, 4>> clips_;
};

}  // namespace platform
