/*
 * Turns the command line into a running game: the platform parses its options first, the bot
 * option is taken from what remains, and anything then left over ends the program with a usage
 * message and exit code 2.
 */
#include "app/game.h"
#include "race/race_bot.h"

#include <platform/app.h>

#include <algorithm>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    std::string error;
    platform::AppConfig config = platform::parseAppOptions(argc, argv, rest, error);
    config.installedAssetDir = QUORVANE_ASSETS_FROM_BIN;
    std::optional<quorvane::BotSkill> botSkill;
    if (auto bot = std::find(rest.begin(), rest.end(), "--bot"); bot != rest.end()) {
        // With --bot as the last word there is no name to read, so the skill stays empty and the
        // next line reports it.
        botSkill = bot + 1 != rest.end() ? quorvane::botSkillNamed(*(bot + 1)) : std::nullopt;
        if (!botSkill) error = "--bot takes " + quorvane::botSkillNames();
        rest.erase(bot, std::min(bot + 2, rest.end()));
    }
    if (!error.empty() || !rest.empty()) {
        std::cerr << "quorvane: " << (error.empty() ? "unknown option " + rest.front() : error) << "\n"
                  << "usage: quorvane [--headless] [--script FILE] [--seed N] [--frames N] [--data-dir DIR]\n"
                     "                [--assets DIR] [--platform NAME] [--offline] [--fullscreen]\n"
                     "                [--bot SKILL] [--frame-times] [--leaderboard URL] [--player-name NAME]\n"
                     "SKILL: "
                  << quorvane::botSkillNames() << "\n";
        return 2;
    }
    quorvane::Game game(config);
    // Declared after game, so it is destroyed first, while the app it was given still exists.
    std::optional<quorvane::RaceBot> bot;
    if (botSkill) bot.emplace(game.app(), *botSkill, config.seed.value_or(1));
    return game.app().run();
}
