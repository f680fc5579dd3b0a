/*
 * Builds display objects for callers, supplying the textures, fonts and clock that the runtime
 * holds, and names images and sprites after the file they came from.
 */
#include <platform/runtime.h>

namespace platform {

namespace {

// The size is read before the texture is moved into the image; a null texture gives an image of
// size 0 by 0.
std::shared_ptr<Image> imageOf(std::shared_ptr<Texture> texture, const std::string& file) {
    const float w = texture ? static_cast<float>(texture->width) : 0.0f;
    const float h = texture ? static_cast<float>(texture->height) : 0.0f;
    auto image = std::make_shared<Image>(std::move(texture), w, h);
    image->name = file;
    return image;
}

}  // namespace

std::shared_ptr<Image> Runtime::newImage(const std::string& file) const {
    return imageOf(textures.get(file), file);
}

std::shared_ptr<Image> Runtime::newMirroredImage(const std::string& file) const {
    // A non-null mirrored texture is used with xScale left alone; only when there is none does the
    // flip come from a negative xScale.
    if (auto mirrored = textures.getMirrored(file)) return imageOf(std::move(mirrored), file);
    auto image = newImage(file);  // mirrored as it is drawn instead
    image->xScale = -1;
    return image;
}

std::shared_ptr<Text> Runtime::newText(std::string text, std::string font, float size) const {
    return std::make_shared<Text>(fonts, std::move(text), std::move(font), size);
}

std::shared_ptr<Sprite> Runtime::newSprite(const std::string& sheetFile, int frameWidth, int frameHeight,
                                           int frameCount, std::vector<SpriteSequence> sequences) const {
    SpriteSheet sheet{textures.get(sheetFile), frameWidth, frameHeight, frameCount};
    auto sprite = std::make_shared<Sprite>(std::move(sheet), std::move(sequences), clock);
    sprite->name = sheetFile;
    return sprite;
}

}  // namespace platform
