#include "app/game.h"
#include "core/startup.h"

#include <platform/app.h>

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    std::string error;
    platform::AppConfig config = platform::parseAppOptions(argc, argv, rest, error);
    if (!error.empty() || !rest.empty()) {
        std::cerr << "quorvane: " << (error.empty() ? "unknown option " + rest.front() : error) << "\n"
                  << "usage: quorvane [--headless] [--script FILE] [--seed N] [--frames N] [--data-dir DIR]\n"
                     "                [--assets DIR] [--platform NAME] [--offline] [--fullscreen]\n";
        return 2;
    }
    platform::App app(config);
    quorvane::GameContext game(app);
    quorvane::defineAllScenes(game);
    quorvane::StartUp startUp(game);
    startUp.run();
    return app.run();
}
