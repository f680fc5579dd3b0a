#include "garage/preview_rider.h"

#include "core/rig/race_world.h"
#include "core/save_record.h"

#include <string>

namespace quorvane {
namespace {

namespace physics = platform::physics;

struct Sheet {
    RigPart part;
    PartKind kind;
    const char* file;
    int frameWidth, frameHeight, frames;
};

constexpr std::array<Sheet, 7> kSheets{{
    {RigPart::rim, PartKind::rim, "velgsheet.png", 100, 100, 30},
    {RigPart::frontWheel, PartKind::frontWheel, "voorwielsheet.png", 40, 40, 21},
    {RigPart::lowerArm, PartKind::arm, "oarmsheet.png", 85, 38, 18},
    {RigPart::upperArm, PartKind::arm, "barmsheet.png", 39, 90, 18},
    {RigPart::head, PartKind::head, "hoofdsheet.png", 135, 135, 24},
    {RigPart::torso, PartKind::arm, "torsosheet.png", 112, 102, 18},
    {RigPart::chair, PartKind::chair, "karsheet.png", 240, 160, 24},
}};

constexpr float kShadowY = 280;

std::size_t slotOf(RigPart part) {
    return static_cast<std::size_t>(part);
}

std::shared_ptr<platform::Sprite> makeSprite(const platform::Runtime& runtime, const Sheet& sheet) {
    platform::SpriteSequence normalRun{"normalRun", 1, sheet.frames, 1000};
    auto sprite = runtime.newSprite(sheet.file, sheet.frameWidth, sheet.frameHeight, sheet.frames, {normalRun});
    sprite->setSequence("normalRun");
    sprite->play();
    sprite->pause();
    return sprite;
}

void buildGround(physics::World& world) {
    physics::BodyDef ground;
    ground.position = {0, 305};
    ground.shape = physics::Box{1000, 30};
    ground.friction = 3;
    world.createBody(ground);
}

}  // namespace

PreviewRider::PreviewRider(const platform::Runtime& runtime, const std::vector<int>& outfit)
    : world_(std::make_unique<physics::World>(raceWorldDef())) {
    world_->pause();
    buildGround(*world_);
    for (const Sheet& sheet : kSheets) sprite(sheet.part) = makeSprite(runtime, sheet);

    RigDef def;
    def.makeLook = [this](RigPart part) { return std::static_pointer_cast<platform::DisplayObject>(sprite(part)); };
    def.offset = kOffset;
    def.rearDensity.reset();
    def.rearFriction = 0;
    // The race's density, not 10: at 10 the front wheel would weigh 14 kg against the 4 kg of
    // the rest of the rig, and falling the 70 units from where it is built to the ground it
    // swings the chair over onto the rider's face, 136 units from its place. At 0.5 the rig
    // lands and stands nose-down by 22 degrees, as the race's does.
    def.frontDensity = 0.5f;
    def.frontFriction = 1;
    def.chairDensity.reset();
    def.balanceDensity.reset();
    def.elbowLimit = false;
    def.limbsTouchGround = true;
    def.shoulderDrawnFirst = true;
    def.stand = RigStand{};
    rig_ = buildRig(*world_, runtime, def);
    view_ = rig_.view;
    view_->name = "preview";
    // Two shadows under the rear wheel, drawn between the axle and the hub; they stay put.
    for (int i = 0; i < 2; ++i) {
        auto shadow = runtime.newImage("schaduw.png");
        shadow->setPosition(rig_layout::kRearAxle.x + kOffset, kShadowY);
        view_->insertAt(1, shadow);
    }
    wear(outfit);
}

void PreviewRider::run() {
    world_->setContinuous(false);
    world_->run();
}

void PreviewRider::fixHub() {
    rig_.hub->setType(physics::BodyType::Static);
}

std::shared_ptr<platform::Sprite>& PreviewRider::sprite(RigPart part) {
    return sprites_.at(slotOf(part));
}

void PreviewRider::wear(const std::vector<int>& outfit) {
    for (const Sheet& sheet : kSheets) sprite(sheet.part)->setFrame(at1(outfit, static_cast<int>(sheet.kind)));
}

void PreviewRider::tryOn(PartKind kind, int item) {
    for (const Sheet& sheet : kSheets) {
        if (sheet.kind == kind) sprite(sheet.part)->setFrame(item);
    }
}

int PreviewRider::shownItem(RigPart part) const {
    return sprites_.at(slotOf(part))->frame();
}

}  // namespace quorvane
