// The balance report: how the rig behaves, and how bots of three skills fare in every career level
// with the standard outfit and with the best outfit money can buy, beside the opponents' times;
// then a whole career played by the perfect bot, buying what its prizes pay for. `humans`: how
// players with a person's timing fare where the career asks most of them; `calibration`: what
// the timing calibration gives back to a player whose taps land late.
//
//   build-<you>/tools/balance/race_balance [rig|spider|levels [SLOT]|drag|career]   (no argument: these five)
//   build-<you>/tools/balance/race_balance humans [SEEDS [SLOT]] | calibration [SEEDS]   (QUORVANE_JOBS processes,
//   default 4)
//
// Markdown on standard output. It takes a few minutes: every race runs in the real scene.

#include "core/level_catalogue.h"
#include "core/outfit_catalogue.h"
#include "core/part_kinds.h"
#include "race/performance.h"
#include "race/time_trial_rules.h"
#include "race_harness.h"
#include "rig_probe.h"
#include "spider_probe.h"
#include "race/timing_calibration.h"

#include <platform/app.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace quorvane::balance {
namespace {

constexpr std::array kSkills{BotSkill::perfect, BotSkill::good, BotSkill::sloppy};
constexpr std::array<std::uint32_t, 3> kSeeds{1, 2, 3};
constexpr int kDeathSlot = 22;

// The fastest item of the rows the shop lets be chosen with `areasOpen`.
int fastest(PartKind kind, int areasOpen, int minGrip = 0) {
    SaveRecord open;
    open.levels = areasOpen;
    int best = 1;
    for (int i = 1; i <= selectableRows(open, kind); ++i) {
        if (outfitdata::stat(kind, Stat::grip, i) < minGrip) continue;
        if (outfitdata::stat(kind, Stat::speed, i) > outfitdata::stat(kind, Stat::speed, best)) best = i;
    }
    return best;
}

// The fastest item of every kind the shop offers with `areasOpen`, money no object; on ice a
// rim with the grip the track asks for. The record has those areas open and the fresh money.
SaveRecord bestOutfitWith(int areasOpen, bool icy) {
    SaveRecord r;
    r.levels = areasOpen;
    r.money = 10'000'000;
    for (PartKind kind : kPartKinds) buyItem(r, kind, fastest(kind, areasOpen));
    if (icy) {
        const int frontGrip = outfitdata::stat(PartKind::frontWheel, Stat::grip, at1(r.outfit, 4));
        buyItem(r, PartKind::rim, fastest(PartKind::rim, areasOpen, 60 - frontGrip));
    }
    r.money = SaveRecord{}.money;
    return r;
}

// As if every area were open.
SaveRecord bestOutfit(bool icy) {
    SaveRecord r = bestOutfitWith(kAreaCount, icy);
    r.levels = SaveRecord{}.levels;
    return r;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

std::string opponentTimes(const RaceRun& run) {
    std::string out;
    for (const auto& t : run.opponentSeconds) out += (out.empty() ? "" : " / ") + (t ? seconds(*t) : std::string("-"));
    return out;
}

// The app whose asset catalogue the probes build their parts from.
platform::AppConfig probeConfig() {
    platform::AppConfig config;
    config.headless = true;
    config.assetDir = QUORVANE_ASSET_DIR;
    config.dataDir = std::filesystem::temp_directory_path();
    return config;
}

void rigSection() {
    platform::App app(probeConfig());
    std::cout << "## The rig on a flat track (standard parts)\n\n"
                 "| case | rest angle | settles after | speed reached | steepest wheelie | pitched forward on a stop | "
                 "widest joint gap |\n"
                 "|---|---|---|---|---|---|---|\n";
    const std::vector<RigProbeCase> cases{
        {"light (W 10), 600/s", 0.19f, 600},
        {"light (W 10), 900/s", 0.19f, 900},
        {"light (W 10), 1200/s", 0.19f, 1200},
        {"light (W 10), 1500/s", 0.19f, 1500},
        {"middle (W 50), 1500/s", 0.55f, 1500},
        {"light (W 10), 2000/s", 0.19f, 2000},
        {"heavy (W 100), 600/s", 1.0f, 600},
        {"heavy (W 100), 1200/s", 1.0f, 1200},
        {"heavy (W 100), 2000/s", 1.0f, 2000},
        {"opponent 3 (torque 10000), 2000/s", 0.5f, 2000, 10000},
        {"light, elbow stop at 0 degrees, 900/s", 0.19f, 900, 1000, 0},
    };
    for (const auto& probe : cases) {
        const RigProbeResult r = probeRig(app.runtime(), probe);
        std::printf("| %s | %.1f° | %.1f s | %.0f %% | %.1f° | %s | %.2f |\n", probe.name.c_str(), r.restAngleDeg,
                    r.settleSeconds, 100 * r.speedShare, r.wheelieDeg, r.pitchedOnBrake ? "yes" : "no", r.maxStretch);
    }
    std::cout << "\n";
}

void spiderSection() {
    platform::App app(probeConfig());
    std::cout << "## Death on a flat track, its profile over the 75000 units of its race\n\n"
                 "| case | widest joint gap | fastest body spin | steepest tilt | farthest leg part | speed reached | "
                 "time | turns of the stiffest leg | widest stride |\n"
                 "|---|---|---|---|---|---|---|---|---|\n";
    const std::vector<SpiderProbeCase> cases{
        {"as raced: knees turn freely", {}},
        {"with the knee limits of the design", {true}},
    };
    for (const auto& probe : cases) {
        const SpiderProbeResult r = probeSpider(app.runtime(), probe);
        std::printf("| %s | %.2f | %.0f°/s | %.1f° | %.0f | %.0f %% | %.1f s | %.0f %% | %.0f |\n", probe.name.c_str(),
                    r.widestJointGap, r.fastestBodySpin, r.steepestTilt, r.farthestPart, 100 * r.speedShare, r.seconds,
                    100 * r.legTurnShare, r.widestStride);
    }
    std::cout << "\n";
}

void levelsSection(int onlySlot) {
    std::cout << "## Every level, three bots, three seeds each\n\n"
                 "Place per seed (F = fell), mean race time of the finished runs, falls out of 3, "
                 "opponents' times (seed 1) by their start signal.\n\n"
                 "| slot | id | outfit | S | bot | places | time | falls | opponents "
                 "|\n|---|---|---|---|---|---|---|---|---|\n";
    for (int slot = 1; slot <= kDeathSlot; ++slot) {
        if (onlySlot != 0 && slot != onlySlot) continue;
        const int id = *idOfSlot(slot);
        for (const bool best : {false, true}) {
            const SaveRecord record = best ? bestOutfit(isIcySlot(slot)) : SaveRecord{};
            const int speedTotal = performanceOf(record, isIcySlot(slot)).speedTotal;
            for (BotSkill skill : kSkills) {
                std::string places;
                double total = 0;
                int finished = 0, falls = 0;
                std::string opponents;
                for (std::uint32_t seed : kSeeds) {
                    const RaceRun run = runRace({id, record, skill, seed});
                    places += run.fell ? "F" : run.finished ? std::to_string(run.place) : "-";
                    falls += run.fell ? 1 : 0;
                    if (run.finished) {
                        total += run.raceSeconds;
                        ++finished;
                    }
                    if (seed == kSeeds.front()) opponents = opponentTimes(run);
                }
                std::printf("| %d | %d | %s | %d | %s | %s | %s | %d | %s |\n", slot, id, best ? "best" : "standard",
                            speedTotal, nameOf(skill), places.c_str(),
                            finished ? seconds(total / finished).c_str() : "-", falls, opponents.c_str());
                std::fflush(stdout);
            }
        }
    }
    std::cout << "\n";
}

// The drag race with the standard outfit and the best: the times of three bots, three seeds each.
void dragSection() {
    std::cout << "## The drag race, three bots, three seeds each\n\n"
                 "Time per seed (F = fell), with the prize the mean time pays.\n\n"
                 "| outfit | S | bot | times | mean | prize |\n|---|---|---|---|---|---|\n";
    for (const bool best : {false, true}) {
        const SaveRecord record = best ? bestOutfit(false) : SaveRecord{};
        for (BotSkill skill : kSkills) {
            std::string times;
            double total = 0;
            int finished = 0;
            for (std::uint32_t seed : kSeeds) {
                RaceSetup setup{0, record, skill, seed};
                setup.scene = "dragrace";
                const RaceRun run = runRace(setup);
                times += (times.empty() ? "" : " / ") + (run.finished ? seconds(run.raceSeconds) : "F");
                if (run.finished) {
                    total += run.raceSeconds;
                    ++finished;
                }
            }
            const double mean = finished ? total / finished : 0;
            std::printf("| %s | %d | %s | %s | %s | %s |\n", best ? "best" : "standard",
                        performanceOf(record, false).speedTotal, nameOf(skill), times.c_str(),
                        finished ? seconds(mean).c_str() : "-",
                        finished ? std::to_string(dragPrize(mean * 1000)).c_str() : "-");
            std::fflush(stdout);
        }
    }
    std::cout << "\n";
}

// Spends the money as the shop lets a player, on the rows that carry a knob, on the outfit of
// the highest speed total it can have: owned items cost nothing, and among outfits of equal
// speed the cheapest wins. For ice only a rim with grip enough for any front wheel will do,
// and the money waits until one can be had.
void shop(SaveRecord& r, bool icy) {
    constexpr int kIceRimGrip = 52;
    constexpr long long kStep = 50;  // every price is a multiple of 50
    const long long budget = std::max<long long>(0, r.money) / kStep;
    struct Choice {
        int speed = -1;
        long long cost = 0;
        std::array<int, 5> items{};
    };
    std::vector<Choice> best(static_cast<std::size_t>(budget + 1));
    best.at(0).speed = 0;
    for (PartKind kind : kPartKinds) {
        const auto k = static_cast<std::size_t>(kind) - 1;
        std::vector<Choice> next(best.size());
        for (std::size_t spent = 0; spent < best.size(); ++spent) {
            if (best[spent].speed < 0) continue;
            for (int i = 1; i <= outfitdata::itemCount(kind); ++i) {
                if (icy && kind == PartKind::rim && outfitdata::stat(kind, Stat::grip, i) < kIceRimGrip) continue;
                const bool owned = isOwned(r, kind, i);
                if (i > selectableRows(r, kind)) break;
                const auto cost = static_cast<std::size_t>(owned ? 0 : outfitdata::stat(kind, Stat::cost, i) / kStep);
                if (spent + cost >= next.size()) continue;
                Choice c = best[spent];
                c.speed += outfitdata::stat(kind, Stat::speed, i);
                c.items.at(k) = i;
                Choice& slot = next[spent + cost];
                if (c.speed > slot.speed) slot = c;
            }
        }
        best = std::move(next);
    }
    const Choice* pick = nullptr;
    for (const Choice& c : best) {
        if (c.speed >= 0 && (!pick || c.speed > pick->speed)) pick = &c;
    }
    if (!pick) return;
    for (PartKind kind : kPartKinds) {
        const int item = pick->items.at(static_cast<std::size_t>(kind) - 1);
        if (isOwned(r, kind, item)) {
            at1(r.outfit, static_cast<int>(kind)) = item;
        } else {
            buyItem(r, kind, item);
        }
    }
}

// On ice: the fastest rim with enough grip, bought if it must be and can be.
void gripUp(SaveRecord& r) {
    const int frontGrip = outfitdata::stat(PartKind::frontWheel, Stat::grip, at1(r.outfit, 4));
    if (outfitdata::stat(PartKind::rim, Stat::grip, at1(r.outfit, 1)) + frontGrip >= 60) return;
    int pick = 0;
    for (int i = 1; i <= outfitdata::itemCount(PartKind::rim); ++i) {
        if (outfitdata::stat(PartKind::rim, Stat::grip, i) + frontGrip < 60) continue;
        if (!isOwned(r, PartKind::rim, i) && !canBuy(r, PartKind::rim, i)) continue;
        if (pick == 0 ||
            outfitdata::stat(PartKind::rim, Stat::speed, i) > outfitdata::stat(PartKind::rim, Stat::speed, pick))
            pick = i;
    }
    if (pick == 0) return;
    if (isOwned(r, PartKind::rim, pick)) {
        at1(r.outfit, 1) = pick;
    } else {
        buyItem(r, PartKind::rim, pick);
    }
}

// The won level that pays the most for a first place: where a stuck player earns his money.
int richestWonId(const SaveRecord& r) {
    int best = 1;
    for (int slot = 1; slot <= 21; ++slot) {
        const int id = *idOfSlot(slot);
        if (at1(r.levelsWon, slot) == 1 && levelById(id)->prizeMoney[0] > levelById(best)->prizeMoney[0]) best = id;
    }
    return best;
}

void careerSection() {
    constexpr int kMostRaces = 40;  // per level, replays included
    std::cout
        << "## A career played by the perfect bot, to the end against Death\n\n"
           "After every race it spends its money on the fastest outfit it can have; on ice it first makes sure of "
           "grip. After a lost race it wins the best-paying race it has won before once more, then tries again.\n\n"
           "| slot | id | S | tries | replays | time | opponents | geld after |\n|---|---|---|---|---|---|---|---|\n";
    SaveRecord record;
    std::uint32_t seed = 1;
    for (int slot = 1; slot <= kDeathSlot; ++slot) {
        const int id = *idOfSlot(slot);
        int tries = 0, replays = 0;
        for (;;) {
            if (isIcySlot(slot)) gripUp(record);
            const int speedTotal = performanceOf(record, isIcySlot(slot)).speedTotal;
            const RaceRun run = runRace({id, record, BotSkill::perfect, ++seed});
            ++tries;
            record = run.recordAfter;
            const bool wonIt = run.finished && run.place == 1;
            shop(record, isIcySlot(wonIt ? slot + 1 : slot));
            if (wonIt) {
                std::printf("| %d | %d | %d | %d | %d | %s | %s | %lld |\n", slot, id, speedTotal, tries, replays,
                            seconds(run.raceSeconds).c_str(), opponentTimes(run).c_str(),
                            static_cast<long long>(record.money));
                break;
            }
            if (tries + replays >= kMostRaces) {
                std::printf("| %d | %d | %d | %d | %d | - | %s | %lld |\n\nThe career stops here.\n", slot, id,
                            speedTotal, tries, replays, opponentTimes(run).c_str(),
                            static_cast<long long>(record.money));
                return;
            }
            record = runRace({richestWonId(record), record, BotSkill::perfect, ++seed}).recordAfter;
            ++replays;
            shop(record, isIcySlot(slot));
        }
        std::fflush(stdout);
    }
    std::cout << "\nThe whole career is won.\n";
}

// Where the career asks most of a player: its first race, the last race of each area (the first
// area's is its only race), Death.
struct Stage {
    std::string name;
    int slot;
    int areasOpen;  // while the stage is raced: what the shop offers then
};

std::vector<Stage> careerStages() {
    std::vector<Stage> stages{{"level 1", 1, 1}};
    for (int area = 1; area <= 6; ++area) {
        const int finalSlot = *slotOfId(idsOfArea(area).back());
        if (finalSlot != stages.front().slot)
            stages.push_back({"area " + std::to_string(area) + " final", finalSlot, area});
    }
    stages.push_back({"Death", kDeathSlot, *areaOfSlot(kDeathSlot)});
    return stages;
}

constexpr std::array kHumans{BotSkill::novice, BotSkill::casual, BotSkill::practised, BotSkill::expert};

// The assists as a player who was offered them would set them: the wide timing window and the
// opponents at 90 %.
SaveRecord withOfferedAssists(SaveRecord record) {
    record.assistTiming = AssistTiming::wide;
    record.assistPace = 90;
    return record;
}

// As offered, with the opponents at 80 % instead.
SaveRecord withSlowestPace(SaveRecord record) {
    record = withOfferedAssists(record);
    record.assistPace = 80;
    return record;
}

// What a career pays a player who wins each of its levels once: the first places' prizes.
long long careerPrizeMoney() {
    long long sum = 0;
    for (int slot = 1; slot < kDeathSlot; ++slot) sum += levelById(*idOfSlot(slot))->prizeMoney[0];
    return sum;
}

// The fastest outfit that the career's prize money buys when the stage is raced.
SaveRecord outfitWithinPrizeMoney(const Stage& stage) {
    SaveRecord r;
    r.levels = stage.areasOpen;
    r.money = careerPrizeMoney();
    shop(r, isIcySlot(stage.slot));
    return r;
}

int jobsToUse() {
    const char* jobs = std::getenv("QUORVANE_JOBS");
    const int n = jobs ? std::atoi(jobs) : 4;
    return std::clamp(n, 1, 64);
}

// One row of a table: a player with a record (its outfit and settings) on a level, over seeds.
struct Row {
    std::string stage, outfit;
    int slot = 1;
    SaveRecord record;
    BotSkill skill = BotSkill::novice;
    std::string player;
    double lateByMs = 0;
    std::vector<SaveRecord> recordPerSeed;  // when the settings differ by seed (a calibration each)
};

Row rowOf(const Stage& stage, const std::string& outfit, const SaveRecord& record, BotSkill skill,
          const std::string& player, double lateByMs = 0) {
    Row row;
    row.stage = stage.name;
    row.outfit = outfit;
    row.slot = stage.slot;
    row.record = record;
    row.skill = skill;
    row.player = player;
    row.lateByMs = lateByMs;
    return row;
}

struct Tally {
    int wins = 0, falls = 0, finished = 0, opponentsIn = 0;
    double seconds = 0, opponentSeconds = 0;
};

// Every row's races at once, spread over the processes.
std::vector<Tally> runRows(const std::vector<Row>& rows, int seeds) {
    std::vector<RaceSetup> setups;
    for (const Row& row : rows) {
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto s = static_cast<std::size_t>(seed - 1);
            RaceSetup setup{*idOfSlot(row.slot), row.recordPerSeed.empty() ? row.record : row.recordPerSeed.at(s),
                            row.skill, static_cast<std::uint32_t>(seed)};
            setup.lateByMs = row.lateByMs;
            setups.push_back(setup);
        }
    }
    const std::vector<RaceOutcome> outcomes = runRacesInParallel(setups, jobsToUse());
    std::vector<Tally> tallies(rows.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        Tally& t = tallies[i / static_cast<std::size_t>(seeds)];
        const RaceOutcome& o = outcomes[i];
        t.wins += o.finished && o.place == 1 ? 1 : 0;
        t.falls += o.fell ? 1 : 0;
        if (o.finished) {
            ++t.finished;
            t.seconds += o.raceSeconds;
        }
        if (o.fastestOpponentSeconds > 0) {
            ++t.opponentsIn;
            t.opponentSeconds += o.fastestOpponentSeconds;
        }
    }
    return tallies;
}

void printRows(const std::vector<Row>& rows, const std::vector<Tally>& tallies, int seeds) {
    std::cout << "| stage | slot | outfit | S | player | wins | falls | mean time | fastest opponent |\n"
                 "|---|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Tally& t = tallies[i];
        std::printf("| %s | %d | %s | %d | %s | %d/%d | %d | %s | %s |\n", row.stage.c_str(), row.slot,
                    row.outfit.c_str(), performanceOf(row.record, isIcySlot(row.slot)).speedTotal, row.player.c_str(),
                    t.wins, seeds, t.falls, t.finished ? seconds(t.seconds / t.finished).c_str() : "-",
                    t.opponentsIn ? seconds(t.opponentSeconds / t.opponentsIn).c_str() : "-");
    }
    std::cout << "\n";
}

void humansSection(int seeds, int onlySlot) {
    std::cout << "## Players with a person's timing\n\n"
              << "Wins (first place) out of " << seeds
              << " seeds, falls, the mean time of the finished races and the fastest opponent's mean time (of the "
                 "races it finished while watched). Each tap misses the best moment by a "
                 "normal error (ms): novice +25 ± 60, casual +10 ± 45, practised 0 ± 30, expert 0 ± 18; they let "
                 "4, 2, 1 and 0.5 % of the turns go by, and react to the start in 450 ± 80, 400 ± 60, 330 ± 40 and "
                 "280 ± 30 ms. \"best\" is the fastest outfit the shop offers with the areas open at that stage, "
                 "\"best of area N\" the fastest it offered before the stage's area opened, \"within the prize "
                 "money\" the fastest that the first places of the 21 career levels pay for. \"assisted\": the "
                 "wide timing window and the opponents at 90 % (80 % where it says so).\n\n";
    const std::string prizeMoneyOutfit = "within the prize money";
    std::vector<Row> rows;
    for (const Stage& stage : careerStages()) {
        if (onlySlot != 0 && stage.slot != onlySlot) continue;
        const bool icy = isIcySlot(stage.slot);
        SaveRecord standard;
        standard.levels = stage.areasOpen;
        const SaveRecord best = bestOutfitWith(stage.areasOpen, icy);
        std::vector<std::pair<std::string, SaveRecord>> outfits{{"standard", standard}};
        // What the player brings from the area before, against what this area's shop adds.
        if (SaveRecord before = bestOutfitWith(stage.areasOpen - 1, icy);
            stage.areasOpen > 1 && before.outfit != best.outfit) {
            before.levels = stage.areasOpen;
            outfits.emplace_back("best of area " + std::to_string(stage.areasOpen - 1), before);
        }
        outfits.emplace_back("best", best);
        if (stage.slot == kDeathSlot) {
            const SaveRecord bought = outfitWithinPrizeMoney(stage);
            outfits.emplace_back(prizeMoneyOutfit, bought);
            std::printf(
                "The career's prize money, every level won once: %lld. The fastest outfit it buys for %s "
                "costs %lld, speed total %d.\n\n",
                careerPrizeMoney(), stage.name.c_str(), careerPrizeMoney() - bought.money,
                performanceOf(bought, icy).speedTotal);
        }
        for (const auto& [outfit, record] : outfits) {
            for (BotSkill skill : kHumans) {
                rows.push_back(rowOf(stage, outfit, record, skill, nameOf(skill)));
                rows.push_back(
                    rowOf(stage, outfit, withOfferedAssists(record), skill, std::string(nameOf(skill)) + ", assisted"));
                if (outfit == prizeMoneyOutfit)
                    rows.push_back(rowOf(stage, outfit, withSlowestPace(record), skill,
                                         std::string(nameOf(skill)) + ", assisted, 80 %"));
            }
        }
    }
    printRows(rows, runRows(rows, seeds), seeds);
}

// A person's eight taps along with the calibration wheel: the same hand, a frame's worth of
// the wheel for each, lapses skipping a turn.
std::optional<int> calibrateByHand(const HumanHand& hand, double lateByMs, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::normal_distribution error(hand.errorMeanMs + lateByMs, hand.errorSdMs);
    std::vector<double> offsets;
    while (static_cast<int>(offsets.size()) < kCalibrationTaps) {
        if (std::bernoulli_distribution(hand.skipShare)(random)) continue;
        offsets.push_back(error(random));
    }
    return latencyOfTaps(offsets);
}

void calibrationSection(int seeds) {
    constexpr double kLateMs = 66;
    std::cout << "## Taps that land " << kLateMs << " ms late, before and after the timing calibration\n\n"
              << "Each seed calibrates first: eight taps along with the calibration's wheel by the same hand, "
                 "whose mean offset becomes the latency the race allows for.\n\n";
    std::vector<Row> rows;
    std::string latencies;
    for (BotSkill skill : {BotSkill::practised, BotSkill::casual}) {
        for (const Stage& stage : {careerStages()[0], careerStages()[1]}) {
            const SaveRecord record = bestOutfitWith(stage.areasOpen, isIcySlot(stage.slot));
            const std::string player = nameOf(skill);
            rows.push_back(rowOf(stage, "best", record, skill, player + ", on time"));
            rows.push_back(rowOf(stage, "best", record, skill, player + ", 66 ms late", kLateMs));
            Row calibrated = rowOf(stage, "best", record, skill, player + ", 66 ms late, calibrated", kLateMs);
            double sum = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                SaveRecord r = record;
                r.latencyMs =
                    calibrateByHand(*humanHandOf(skill), kLateMs, static_cast<std::uint32_t>(seed)).value_or(0);
                sum += r.latencyMs;
                calibrated.recordPerSeed.push_back(r);
            }
            rows.push_back(calibrated);
            if (stage.slot == 1) latencies += player + " " + seconds(sum / seeds) + " ms; ";
        }
    }
    printRows(rows, runRows(rows, seeds), seeds);
    std::cout << "Mean latency the calibration found: " << latencies << "\n\n";
}

}  // namespace
}  // namespace quorvane::balance

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const int seeds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    if (only == "humans") quorvane::balance::humansSection(seeds, argc > 3 ? std::atoi(argv[3]) : 0);
    if (only == "calibration") quorvane::balance::calibrationSection(seeds);
    if (only.empty() || only == "rig") quorvane::balance::rigSection();
    if (only.empty() || only == "spider") quorvane::balance::spiderSection();
    if (only.empty() || only == "levels") quorvane::balance::levelsSection(argc > 2 ? std::atoi(argv[2]) : 0);
    if (only.empty() || only == "drag") quorvane::balance::dragSection();
    if (only.empty() || only == "career") quorvane::balance::careerSection();
    return 0;
}
