#pragma once

#include <platform/assets.h>
#include <platform/clock.h>
#include <platform/input.h>
#include <platform/scheduler.h>
#include <platform/tween.h>

#include <memory>
#include <string>

namespace platform {

// The engine services a scene or widget builds with. Owned by the app; outlives every scene.
struct Runtime {
    const Clock& clock;
    Scheduler& scheduler;
    Tweens& tweens;
    TouchRouter& touches;
    TextureLibrary& textures;
    const FontLibrary& fonts;

    // Factories for display objects in the asset folder's pictures and fonts.
    std::shared_ptr<Image> newImage(const std::string& file) const;
    // The picture mirrored left to right, drawn as fast as a plain one (see TextureLibrary).
    std::shared_ptr<Image> newMirroredImage(const std::string& file) const;
    std::shared_ptr<Text> newText(std::string text, std::string font, float size) const;
    std::shared_ptr<Sprite> newSprite(const std::string& sheetFile, int frameWidth, int frameHeight, int frameCount,
                                      std::vector<SpriteSequence> sequences) const;
};

}  // namespace platform
