/*
 * Keeps scores in a local JSON file, an object that maps each board name to an array of numbers,
 * and lists the eight lowest in a panel. Login only sets a flag, and scores submitted before it
 * are not stored. The panel shows the board named by the latest submitScore, so until one is
 * called in this run there is no board to list. Completion callbacks go through answer, which runs
 * them 300 ms later.
 */
#include "board_panel.h"

#include <platform/json_store.h>
#include <platform/services.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

namespace platform {
namespace {

constexpr double kAnswerMs = 300;
constexpr const char* kFile = "leaderboard.json";
constexpr std::size_t kShown = 8;

class LocalLeaderboard : public LeaderboardService {
public:
    LocalLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store, KeyListenerSource listenKeys)
        : runtime_(runtime), store_(store), panel_(systemLayer, std::move(listenKeys)) {}

    void init(const std::string& /*provider*/, std::function<void()> done) override { answer(std::move(done)); }
    void login(bool /*userInitiated*/, std::function<void()> done) override {
        // Takes effect at once, so a score submitted during the 300 ms before done runs is already
        // stored.
        connected_ = true;
        answer(std::move(done));
    }
    void loadLocalPlayer(std::function<void()> done) override { answer(std::move(done)); }
    bool isConnected() const override { return connected_; }
    void setNoScoreValue(double value) override { noScore_ = value; }

    void submitScore(const std::string& board, double value, std::function<void()> done) override {
        // JSON has no form for NaN or infinity, so such values are not stored. The caller still
        // gets done, with no sign that the score was left out.
        if (connected_ && std::isfinite(value)) {
            auto scores = load();
            auto& list = scores[board];
            // Indexing an unknown board creates a null entry, which becomes an array here before
            // push_back.
            if (!list.is_array()) list = nlohmann::json::array();
            list.push_back(value);
            store_.save(kFile, scores);
        }
        lastBoard_ = board;
        answer(std::move(done));
    }

    void showLeaderboards() override {
        if (panel_.isOpen()) return;
        Group& sheet = panel_.open();
        addLine(sheet, "Leaderboard", 40, 30, kWhite);
        float y = 80;
        for (const std::string& line : bestTimes()) {
            // Eight lines from 80 in steps of 24 end at 248, clear of the closing hint at 295.
            addLine(sheet, line, y, 18, Color::rgb255(255, 220, 120));
            y += 24;
        }
        addLine(sheet, "Tap to close", 295, 14, {1, 1, 1, 0.7f});
    }

private:
    nlohmann::json load() const {
        auto result = store_.load(kFile);
        // Any status but ok yields an empty object, so callers can index and search without
        // checking.
        return result.status == LoadStatus::ok ? result.table : nlohmann::json::object();
    }

    std::vector<std::string> bestTimes() const {
        std::vector<double> values;
        const auto scores = load();
        if (auto it = scores.find(lastBoard_); it != scores.end() && it->is_array()) {
            for (const auto& v : *it) {
                // Entries that are not numbers are skipped, because get<double> would throw on
                // them.
                if (v.is_number()) values.push_back(v.get<double>());
            }
        }
        std::sort(values.begin(), values.end());  // times: the lowest is the best
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < std::min(values.size(), kShown); ++i) {
            std::ostringstream line;
            line << i + 1 << ".  Grandpa  ";
            // The no-score value still takes its sorted place and its number; only its time is
            // replaced by dashes.
            if (noScore_ && values[i] == *noScore_) {
                line << "---";
            } else {
                // Values are milliseconds: 83450 is written as "83.450 s".
                line << std::fixed << std::setprecision(3) << values[i] / 1000 << " s";
            }
            lines.push_back(line.str());
        }
        if (lines.empty()) lines.push_back("No scores yet");
        return lines;
    }

    void addLine(Group& sheet, const std::string& text, float y, float size, Color color) {
        auto line = runtime_.newText(text, "Boncegro FF 4F", size);
        line->setPosition(240, y);
        line->fill = color;
        sheet.insert(line);
    }

    void answer(std::function<void()> done) {
        if (!done) return;
        // Answers may overlap, so their subscriptions are collected rather than held in a single
        // member.
        pending_.add(runtime_.scheduler.after(kAnswerMs, std::move(done)));
    }

    const Runtime& runtime_;
    JsonStore& store_;
    BoardPanel panel_;
    bool connected_ = false;
    std::optional<double> noScore_;
    std::string lastBoard_;
    Subscriptions pending_;
};

}  // namespace

std::unique_ptr<LeaderboardService> makeLocalLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                         KeyListenerSource listenKeys) {
    return std::make_unique<LocalLeaderboard>(runtime, systemLayer, store, std::move(listenKeys));
}

}  // namespace platform
