// After a lap of every track, plays many races in one process, headless, with random input: the three bot skills, taps
// and drags anywhere, back keys and jumps between scenes. After each race it checks that the record in memory is within
// its ranges, that the file on disk is whole, that no temporary file is left, and that flags and counts only rose; at
// the end, that resident memory stayed flat.

#include "app/game.h"
#include "core/level_catalogue.h"
#include "core/scene_names.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <platform/app.h>
#include <platform/json_store.h>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace scene = quorvane::scene;
using quorvane::SaveRecord;

struct Options {
    int races = 200;
    std::uint32_t seed = 1;
    double maxGrowthMb = 2;  // between race 10 and the last; negative: not checked
    int warmUpRaces = 100;   // random races after the lap of every track, before counting
    fs::path dataDir;
};

constexpr std::array kSkills{quorvane::BotSkill::perfect, quorvane::BotSkill::good, quorvane::BotSkill::sloppy};
constexpr std::array kScenes{scene::menu,  scene::levelselect, scene::shop1,         scene::powerups, scene::opties,
                             scene::bingo, scene::ads2,        scene::level1metspin, scene::dragrace, scene::level1};
constexpr double kFrameMs = 1000.0 / 30;
constexpr double kLongestRaceMs = 150'000;
constexpr int kSpinRaceId = 22;
constexpr int kSpinRace = 21, kDragRace = 22;

double pagesToMb(long pages) {
    return static_cast<double>(pages) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program holds of the heap, apart from what the allocator keeps free in its pages:
// when resident memory grows and this does not, the growth is fragmentation, not something kept.
double heapInUseMb() {
#ifdef __GLIBC__
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return pagesToMb(resident);
}

// What may only rise: flags that are set once, the open areas, the best values, the race count.
std::vector<long long> risingValues(const SaveRecord& r) {
    std::vector<long long> values{r.levels, r.racesStarted};
    for (const auto* list : {&r.ownedRims, &r.ownedArms, &r.ownedHeads, &r.ownedFrontWheels, &r.ownedChairs,
                             &r.ownedBoosts, &r.levelsWon, &r.bestSpeed, &r.bestWeight, &r.bestGrip})
        values.insert(values.end(), list->begin(), list->end());
    return values;
}

class Soak {
public:
    Soak(const Options& options, platform::App& app, quorvane::GameContext& game)
        : options_(options), app_(app), game_(game), random_(options.seed) {}

    int run();

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    void startRace(int kind);
    void randomRace();
    void warmUp();
    void play(double ms);
    void randomInput();
    void afterRace();
    void check(const std::string& race);
    double settledMb();
    void problem(const std::string& race, const std::string& what);

    const Options& options_;
    platform::App& app_;
    quorvane::GameContext& game_;
    std::mt19937 random_;
    std::optional<quorvane::RaceBot> bot_;
    std::vector<long long> rising_;
    int errors_ = 0;
};

// As level select does, the race scenes left behind go first, so the race is built afresh.
// kind 0 to 20: that career level in the start-up's order, 21 the spin race, 22 the drag race.
void Soak::startRace(int kind) {
    for (const char* race : {scene::level1, scene::level1metspin, scene::dragrace}) app_.scenes().removeScene(race);
    bot_.emplace(app_, kSkills[static_cast<std::size_t>(pick(0, 2))], static_cast<std::uint32_t>(random_()));
    const auto ids = quorvane::levelWriteOrder();
    if (kind == kDragRace) {
        app_.scenes().gotoScene(scene::dragrace);
    } else if (kind == kSpinRace) {
        game_.globals.selectedLevel = kSpinRaceId;
        app_.scenes().gotoScene(scene::level1metspin);
    } else {
        game_.globals.selectedLevel = ids[static_cast<std::size_t>(kind)];
        app_.scenes().gotoScene(scene::level1);
    }
}

// Mostly career levels, as a player plays; now and then the spin race or the drag race.
void Soak::randomRace() {
    const int roll = pick(0, 29);
    startRace(roll <= 20 ? roll : roll <= 24 ? kSpinRace : kDragRace);
    afterRace();
}

// A lap of every track and some random races first: every picture is loaded once and then kept,
// and the parts, heads and outfits that random play reaches should be in memory before memory is
// measured.
void Soak::warmUp() {
    for (int kind = 0; kind <= kDragRace; ++kind) {
        startRace(kind);
        afterRace();
        check("warm-up lap " + std::to_string(kind + 1));
    }
    for (int race = 1; race <= options_.warmUpRaces; ++race) {
        randomRace();
        check("warm-up race " + std::to_string(race));
    }
    std::cout << "warmed up: " << settledMb() << " MB resident" << std::endl;
}

// Now and then a player's touch, drag or back key among the bot's taps.
void Soak::randomInput() {
    const float x = static_cast<float>(pick(0, 479)), y = static_cast<float>(pick(0, 319));
    switch (pick(1, 3000)) {  // per frame: a tap every 3 s, a drag every 10 s, a back key every 100 s
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            app_.injectTouch(platform::TouchPhase::began, x, y, 7);
            app_.advanceFrames(1);
            app_.injectTouch(platform::TouchPhase::ended, x, y, 7);
            break;
        case 11:
        case 12:
        case 13:
            app_.injectTouch(platform::TouchPhase::began, x, y, 8);
            for (int step = 1; step <= 5; ++step)
                app_.injectTouch(platform::TouchPhase::moved, x + float(step * pick(-20, 20)), y, 8);
            app_.injectTouch(platform::TouchPhase::ended, x, y, 8);
            break;
        case 14:
            if (app_.scenes().currentName() == scene::menu) break;  // there it closes the game
            app_.injectKey("back", platform::KeyPhase::down);
            app_.injectKey("back", platform::KeyPhase::up);
            break;
        default:
            break;
    }
}

void Soak::play(double ms) {
    for (double t = 0; t < ms; t += kFrameMs) {
        randomInput();
        app_.advanceFrames(1);
    }
}

// The race runs until it ends or the player leaves it; then the finish photo, the arrow or a
// jump, and a little play on whatever screen follows.
void Soak::afterRace() {
    for (double t = 0; t < kLongestRaceMs; t += 1000) {
        play(1000);
        const auto* race = quorvane::raceOnScreen(app_.scenes());
        if (!race || race->progress() != quorvane::RaceProgress::racing) break;
    }
    play(1500);
    if (pick(1, 2) == 1) app_.scenes().gotoScene(kScenes[static_cast<std::size_t>(pick(0, int(kScenes.size()) - 1))]);
    play(pick(500, 4000));
    bot_.reset();
    app_.scenes().gotoScene(scene::menu);
    app_.advanceMs(1000);
}

void Soak::problem(const std::string& race, const std::string& what) {
    ++errors_;
    std::cout << race << ": " << what << std::endl;
}

void Soak::check(const std::string& race) {
    for (const auto& line : quorvane::rangeProblems(game_.myGameSettings)) problem(race, "record in memory: " + line);
    const platform::LoadResult stored = app_.store().load(quorvane::kSettingsFile);
    if (stored.status != platform::LoadStatus::ok) {
        problem(race, "the record file does not load");
    } else {
        for (const auto& line : quorvane::repairRecord(stored.table).repairs) problem(race, "record file: " + line);
    }
    for (const auto& entry : fs::directory_iterator(app_.store().dataDir())) {
        if (entry.path().filename().string().starts_with(".")) problem(race, "left behind: " + entry.path().string());
    }
    const std::vector<long long> now = risingValues(game_.myGameSettings);
    for (std::size_t i = 0; i < now.size() && i < rising_.size(); ++i) {
        if (now[i] < rising_[i]) problem(race, "a value that only rises fell, entry " + std::to_string(i));
    }
    rising_ = now;
}

// Resident memory with only the menu built, so that it does not swing with the screen left last.
double Soak::settledMb() {
    for (const char* scene : kScenes) {
        if (std::string_view(scene) != scene::menu) app_.scenes().removeScene(scene);
    }
    app_.advanceFrames(1);
#ifdef __GLIBC__
    // Freed memory glibc keeps for later is no leak: hand it back first, so that only what is
    // still in use counts (a race late in the run otherwise leaves a one-off step of a few MB).
    malloc_trim(0);
#endif
    return residentMb();
}

int Soak::run() {
    rising_ = risingValues(game_.myGameSettings);
    warmUp();
    // The lowest of ten races, so that one picture more or less alive at the moment of measuring
    // does not count: races 1 to 10 against the last ten.
    std::vector<double> resident;
    for (int race = 1; race <= options_.races && !app_.quitRequested(); ++race) {
        randomRace();
        check("race " + std::to_string(race));
        resident.push_back(settledMb());
        if (race % 10 == 0 || race == options_.races)
            std::cout << "race " << race << ": " << resident.back() << " MB resident, " << heapInUseMb()
                      << " MB of heap in use, " << errors_ << " errors" << std::endl;
    }
    if (app_.quitRequested()) problem("end", "the game quit");
    if (resident.empty()) return 1;
    const std::size_t window = std::min<std::size_t>(10, resident.size());
    const double memoryAt10 = *std::min_element(resident.begin(), resident.begin() + long(window));
    const double last = *std::min_element(resident.end() - long(window), resident.end());
    const double growth = last - memoryAt10;
    std::cout << "soak: " << options_.races << " races, " << errors_ << " errors, resident " << memoryAt10
              << " MB at race 10, " << last << " MB at the last (" << (growth >= 0 ? "+" : "") << growth << " MB)"
              << std::endl;
    const bool grew = options_.maxGrowthMb >= 0 && growth > options_.maxGrowthMb;
    if (grew) std::cout << "soak: memory grew by more than " << options_.maxGrowthMb << " MB" << std::endl;
    return errors_ == 0 && !grew ? 0 : 1;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--races") {
            options.races = std::atoi(value.c_str());
        } else if (name == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (name == "--max-growth-mb") {
            options.maxGrowthMb = std::atof(value.c_str());
        } else if (name == "--warm-up") {
            options.warmUpRaces = std::atoi(value.c_str());
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.races > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr
            << "usage: quorvane-soak [--races N] [--warm-up N] [--seed N] [--max-growth-mb MB] [--data-dir DIR]\n";
        return 2;
    }
    const fs::path dataDir = options.dataDir.empty()
                                 ? fs::temp_directory_path() / ("quorvane-soak-" + std::to_string(::getpid()))
                                 : options.dataDir;
    platform::AppConfig config;
    config.headless = true;
    // As on a device, a picture's pixels are held from the moment a scene asks for it. Headless
    // they would wait for its first draw, which only a finish photo makes: every picture first
    // photographed late in the run would count as growth.
    config.decoding = platform::Decoding::ahead;
    config.assetDir = QUORVANE_ASSET_DIR;
    config.dataDir = dataDir;
    config.seed = options.seed;
    int result = 1;
    {
        quorvane::Game game(config);
        game.app().advanceMs(7000);  // past the splash
        result = Soak(options, game.app(), game.context()).run();
    }
    if (options.dataDir.empty()) fs::remove_all(dataDir);
    return result;
}
