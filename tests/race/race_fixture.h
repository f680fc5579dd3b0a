#pragma once

#include "game_fixture.h"

#include "app/game.h"
#include "race/race_bot.h"
#include "race/race_scene.h"
#include "race/wheelchair_racer.h"

namespace quorvane_test {

// The game booted headless with a race entered. Frames are not drawn, which a race does not need.
class RaceTest : public GameTest {
protected:
    void SetUp() override {
        platform::AppConfig config = headlessConfig(data.path());
        app = std::make_unique<platform::App>(config);
    }

    void enterRace(const quorvane::SaveRecord& record = {}, int levelId = 1) { enterScene(record, "level1", levelId); }
    // The game booted with `record` saved, then the race scene `name` entered.
    void enterScene(const quorvane::SaveRecord& record, const std::string& name, int levelId = 0) {
        writeSettings(record);
        boot(quorvane::defineAllScenes);
        globals().selectedLevel = levelId;
        goTo(name);
    }
    quorvane::RaceScene& race() { return dynamic_cast<quorvane::RaceScene&>(*current()); }
    const quorvane::TimingDrive& drive() { return race().drive(); }
    float motorSpeed() { return race().player().motor->motorSpeed(); }
    const quorvane::Rig& opponentRig(std::size_t i) {
        return dynamic_cast<const quorvane::WheelchairRacer&>(*race().opponents().racers().at(i).racer).rig();
    }

    // Runs the frames until the start signal has been given.
    void untilStartSignal() {
        for (int i = 0; i < 400 && drive().state() == quorvane::DriveState::waiting; ++i) frames(1);
        ASSERT_EQ(drive().state(), quorvane::DriveState::ready);
    }
    void pushDriveZone() {
        down(300, 160);
        frames(1);
        up(300, 160);
    }
    // Runs the frames until the timing wheel stands at `angle`, then taps.
    void tapAt(int angle) {
        for (int i = 0; i < 80 && drive().wheelAngle() != angle; ++i) frames(1);
        ASSERT_EQ(drive().wheelAngle(), angle);
        pushDriveZone();
    }
    // Lets one tap window close untapped, so that the turn counts as missed.
    void skipTurn() {
        for (int i = 0; i < 80 && drive().tappedThisTurn(); ++i) frames(1);
        for (int i = 0; i < 80 && drive().wheelAngle() > 180; ++i) frames(1);
        for (int i = 0; i < 80 && drive().wheelAngle() <= 180; ++i) frames(1);
    }
    // Taps in the next frame whose angle rates as wanted, once the tap window is open.
    void tapRated(quorvane::TapRating rating) {
        for (int i = 0; i < 200; ++i) {
            const int angle = drive().wheelAngle();
            const bool open = !drive().tappedThisTurn();
            const bool wanted = rating == quorvane::TapRating::perfect ? angle == 360
                                : rating == quorvane::TapRating::good  ? angle >= 330 && angle != 360
                                                                       : angle > 200 && angle < 320;
            if (open && wanted) {
                pushDriveZone();
                return;
            }
            frames(1);
        }
        FAIL() << "no frame for the wanted tap";
    }
    void firstPush() {
        untilStartSignal();
        pushDriveZone();
    }
    // Moves bodies along the track, keeping their shape.
    template <typename Bodies>
    static void shiftBodies(const Bodies& bodies, float dx) {
        for (auto* body : bodies) {
            const platform::Vec2 at = body->position();
            body->setTransform({at.x + dx, at.y}, body->angleDegrees());
        }
    }
    static void shiftRig(const quorvane::Rig& rig, float dx) { shiftBodies(rig.bodies(), dx); }
    // "Quit race" on the pause card, opened by back unless it is open.
    void quitRace() {
        if (!find("pause.quit")) key("back");
        const auto quit = find("pause.quit");
        ASSERT_TRUE(quit);
        tap(quit->x, quit->y);
    }
    // Holds the world still and puts the player's rear wheel at `x`.
    void putPlayerAt(float x) {
        race().world().pause();
        shiftRig(race().player(), x - race().player().rearX());
    }
};

// A record with one slot boost equipped and owned.
inline quorvane::SaveRecord withSlotBoost(int boost) {
    quorvane::SaveRecord record;
    quorvane::at1(record.ownedBoosts, boost) = 1;
    quorvane::at1(record.outfit, 6) = boost;
    return record;
}

}  // namespace quorvane_test
