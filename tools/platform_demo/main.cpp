// A scene of test content for the engine: shapes, pictures, text, a sprite, a button, a tween.
//   build/tools/platform_demo/platform_demo --headless --script demo.script
#include <platform/app.h>
#include <platform/widgets.h>

#include <iostream>

namespace {

// Builds its whole content in create(); after that only the tween, the sprite and the button's
// callback are at work. The app is held by reference, so it has to outlive the scene.
class DemoScene : public platform::Scene {
public:
    explicit DemoScene(platform::App& app) : app_(app) {}

    void create(const platform::SceneParams&) override {
        auto& rt = app_.runtime();
        app_.setBackground(platform::Color::rgb255(63, 216, 255));
        // The view has to share ownership of what is inserted, since these local pointers go when
        // create() returns.
        auto ground = std::make_shared<platform::Rect>(480.0f, 40.0f);
        ground->setPosition(240, 300);
        ground->fill = platform::Color::rgb255(90, 160, 60);
        view().insert(ground);
        auto sun = std::make_shared<platform::Circle>(30.0f);
        sun->setPosition(420, 60);
        sun->fill = platform::Color::rgb255(255, 220, 60);
        sun->stroke = platform::Color::rgb255(200, 120, 0);
        sun->strokeWidth = 3;
        view().insert(sun);
        auto tilted = std::make_shared<platform::Rect>(80.0f, 30.0f);
        tilted->setPosition(90, 230);
        tilted->rotation = -20;
        tilted->fill = platform::Color::rgb255(200, 60, 60);
        view().insert(tilted);
        auto wheel = rt.newImage("X0velg0.png");
        wheel->setPosition(240, 210);
        view().insert(wheel);
        auto mirrored = rt.newImage("X0kar0.png");
        mirrored->setPosition(360, 180);
        // The minus sign mirrors the picture left to right while 0.5 halves its width; yScale
        // halves the height without flipping it.
        mirrored->xScale = -0.5f;
        mirrored->yScale = 0.5f;
        view().insert(mirrored);
        auto title = rt.newText("Engine test scene", "Boncegro FF 4F", 28);
        title->setPosition(240, 30);
        title->fill = platform::kBlack;
        view().insert(title);
        auto wrapped =
            rt.newText("Wrapped text in a box 200 wide, aligned left, in the casual face.", "GoodDog Plain", 16);
        wrapped->setWrapWidth(200);
        wrapped->setAlign(platform::TextAlign::left);
        // With the anchor at the left edge, x = 20 is where the text box starts, so its 200 units
        // reach to x = 220.
        wrapped->anchorX = 0;
        wrapped->setPosition(20, 80);
        view().insert(wrapped);
        auto ball = rt.newSprite("balsheet.png", 75, 75, 13, {{"normalRun", 1, 13, 433, 0}});
        ball->setPosition(60, 160);
        ball->play();
        view().insert(ball);
        platform::ImageButtonDef def;
        def.normal = "home.png";
        def.pressed = "homeover.png";
        def.onRelease = [this](const platform::TouchEvent&) { std::cout << "demo: button released" << std::endl; };
        auto button = std::make_shared<platform::ImageButton>(rt, def);
        button->placeTopLeft(440, 280);
        view().insert(button);
        platform::TweenDef spin;
        spin.timeMs = 2000;
        spin.rotation = -360;
        // Turning -360 degrees in 2000 ms averages 180 degrees/s. The handle goes to untilHide(),
        // which ties the tween to the time the scene is shown.
        untilHide() += app_.tweens().to(wheel, spin);
    }

private:
    platform::App& app_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    std::string error;
    platform::AppConfig config = platform::parseAppOptions(argc, argv, rest, error);
    // Bad options come back as text in error, so this test stands before the App is built from
    // config.
    if (!error.empty()) {
        std::cerr << "platform_demo: " << error << "\n";
        return 2;
    }
    platform::App app(config);
    // The name has to be defined before gotoScene() asks for it. The lambda may hold app by
    // reference because app lives in main() until run() has returned.
    app.scenes().define("demo", [&app] { return std::make_unique<DemoScene>(app); });
    app.scenes().gotoScene("demo");
    return app.run();
}
