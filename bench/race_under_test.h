#pragma once
// The game booted headless for the race benchmarks, and a race (the perfect bot at the wheel)
// recorded frame by frame, so that its physics can be replayed on the bare Box2D world.
#include "app/game.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <platform/app.h>

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

namespace bench {

using namespace quorvane;

struct Race {
    const char* scene;
    int levelId;
};
inline constexpr Race kLevel1{"level1", 1};         // the career's first race: four rigs
inline constexpr Race kDeath{"level1metspin", 22};  // the player and the spider
inline constexpr Race kDrag{"dragrace", 0};         // the player alone

class RaceUnderTest {
public:
    explicit RaceUnderTest(Race which, bool draw = false) : which_(which) {
        std::random_device entropy;
        data_ = std::filesystem::temp_directory_path() / ("quorvane-race-bench-" + std::to_string(entropy()));
        platform::AppConfig config;
        config.headless = true;
        config.audio = false;  // as the headless game runs
        config.drawEveryFrame = draw;
        config.assetDir = QUORVANE_ASSET_DIR;
        config.dataDir = data_;
        config.seed = 1;
        config.network = false;
        app_ = std::make_unique<platform::App>(config);
        game_ = std::make_unique<Game>(*app_);
        bot_ = std::make_unique<RaceBot>(*app_, BotSkill::perfect, 1);
    }
    ~RaceUnderTest() {
        bot_.reset();
        game_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    RaceUnderTest(const RaceUnderTest&) = delete;
    RaceUnderTest& operator=(const RaceUnderTest&) = delete;

    // The race scene built, its world not yet stepped.
    void build() {
        game_->context().globals.selectedLevel = which_.levelId;
        if (dynamic_cast<RaceScene*>(app_->scenes().current())) {
            app_->scenes().gotoScene("levelselect");  // discards the last race
            app_->advanceFrames(1);
        }
        app_->scenes().gotoScene(which_.scene);
        app_->advanceFrames(1);
    }
    // Frames until the world has taken `frames` steps of a frame; false if the race ended first.
    bool untilStepped(std::uint64_t frames) {
        while (world().stats().frames < frames && !over()) app_->advanceFrames(1);
        return !over();
    }
    bool over() const {
        const auto* race = raceOnScreen(app_->scenes());
        return race && race->progress() != RaceProgress::racing;
    }
    RaceScene& race() { return dynamic_cast<RaceScene&>(*app_->scenes().current()); }
    platform::physics::World& world() { return race().world(); }
    platform::App& app() { return *app_; }

private:
    Race which_;
    std::filesystem::path data_;
    std::unique_ptr<platform::App> app_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<RaceBot> bot_;
};

// FNV-1a over the bits of every body's place and motion.
inline std::uint64_t worldState(const b2World& world) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 at = body->GetPosition(), speed = body->GetLinearVelocity();
        for (float value : {at.x, at.y, body->GetAngle(), speed.x, speed.y, body->GetAngularVelocity()}) {
            hash ^= std::bit_cast<std::uint32_t>(value);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// Every revolute joint of the world: the race drives its racers through their motors.
inline std::vector<b2RevoluteJoint*> pivotsOf(b2World& world) {
    std::vector<b2RevoluteJoint*> pivots;
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() == e_revoluteJoint) pivots.push_back(static_cast<b2RevoluteJoint*>(joint));
    }
    return pivots;
}

struct MotorSetting {
    float speed;  // rad/s, as Box2D holds it
    float maxTorque;
};

// What the race sets on the world between steps: its racers' motors, and the racers it holds
// still once they have run off the end of the world.
struct FrameSettings {
    std::vector<MotorSetting> motors;
    std::vector<bool> held;  // by body, in the world's order
};

// The settings of every frame a race stepped its world, from the first step to the finish, and
// the world's state at the end. Box2D steps nothing but the bodies and joints, so the same
// settings on the same freshly built world give the same race, bit for bit.
struct MotorRecording {
    std::vector<FrameSettings> frames;
    std::uint64_t endState = 0;
};

inline std::vector<b2Body*> bodiesOf(b2World& world) {
    std::vector<b2Body*> bodies;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
    return bodies;
}

// The world's parts that a replay sets.
struct Controls {
    explicit Controls(b2World& world) : pivots(pivotsOf(world)), bodies(bodiesOf(world)) {}
    std::vector<b2RevoluteJoint*> pivots;
    std::vector<b2Body*> bodies;

    FrameSettings now() const {
        FrameSettings settings;
        for (const b2RevoluteJoint* pivot : pivots)
            settings.motors.push_back({pivot->GetMotorSpeed(), pivot->GetMaxMotorTorque()});
        for (const b2Body* body : bodies) settings.held.push_back(body->GetType() == b2_staticBody);
        return settings;
    }
    void set(const FrameSettings& settings) const {
        for (std::size_t i = 0; i < pivots.size(); ++i) {
            pivots[i]->SetMotorSpeed(settings.motors[i].speed);
            pivots[i]->SetMaxMotorTorque(settings.motors[i].maxTorque);
        }
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (settings.held[i]) bodies[i]->SetType(b2_staticBody);  // a held racer is never let go
        }
    }
};

// Steps the world once as a frame of the race does, set as recorded.
inline void replayFrame(b2World& world, const platform::physics::WorldDef& def, const Controls& controls,
                        const FrameSettings& settings) {
    controls.set(settings);
    const float step = def.frameSeconds / static_cast<float>(def.subStepsPerFrame);
    for (int s = 0; s < def.subStepsPerFrame; ++s) world.Step(step, def.velocityIterations, def.positionIterations);
}

// Sits on the ground body as its follower: the world hands it the ground's place right after the
// steps of every frame, when the world still holds what those steps ran with.
class MotorRecorder : public platform::Transformable {
public:
    MotorRecorder(platform::physics::World& world, MotorRecording& out)
        : world_(world), controls_(*world.raw()), out_(out), seenFrames_(world.stats().frames) {}
    void setTransform(float, float, float) override {
        if (world_.stats().frames == seenFrames_) return;
        seenFrames_ = world_.stats().frames;
        out_.frames.push_back(controls_.now());
    }

private:
    platform::physics::World& world_;
    Controls controls_;
    MotorRecording& out_;
    std::uint64_t seenFrames_;
};

inline platform::physics::Body* groundOf(platform::physics::World& world) {
    for (b2Body* body = world.raw()->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_staticBody && !body->GetJointList())
            return reinterpret_cast<platform::physics::Body*>(body->GetUserData().pointer);
    }
    return nullptr;
}

inline MotorRecording recordRace(Race which) {
    RaceUnderTest race(which);
    race.build();
    MotorRecording recording;
    auto recorder = std::make_shared<MotorRecorder>(race.world(), recording);
    if (platform::physics::Body* ground = groundOf(race.world())) ground->follow(recorder);
    while (!race.over()) race.app().frame();
    recording.endState = worldState(*race.world().raw());
    return recording;
}

}  // namespace bench
