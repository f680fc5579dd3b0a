/*
 * Reads the credit lines from a JSON file on an all-or-nothing basis: the list is used only when
 * it holds exactly the expected number of strings, otherwise the whole built-in list is returned
 * and the cause logged. A missing file or malformed JSON ends in the built-in lines, not in an
 * exception.
 */
#include "menus/credits.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

// Shown only when the asset folder's credits.json cannot be read: the same facts, shorter.
const CreditLines kFallbackLines{
    "Disclaimer",
    "All of Quorvane is made for this game or",
    "used under a free licence.",
    "",
    "",
    "Images and fonts",
    "Every picture is drawn for Quorvane.",
    "Fonts under the SIL Open Font License.",
    "",
    "",
    "Music",
    "Composed for Quorvane.",
    "",
    "",
    "",
    "Sound effects",
    "Every sound is made for Quorvane.",
};

bool isLineList(const nlohmann::json& lines) {
    if (!lines.is_array() || lines.size() != kCreditLineCount) return false;
    for (const auto& line : lines) {
        if (!line.is_string()) return false;
    }
    return true;
}

}  // namespace

CreditLines loadCreditLines(const std::filesystem::path& creditsFile, std::ostream& log) {
    std::ifstream in(creditsFile);
    if (!in) {
        log << "credits: cannot read " << creditsFile.string() << "; using the built-in lines\n";
        return kFallbackLines;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is not an object; an
    // empty file takes the same path to the built-in lines.
    const auto credits = nlohmann::json::parse(text.str(), nullptr, false);
    // contains() has to come first: operator[] on a const object must not be asked for a missing
    // key.
    const nlohmann::json* lines = credits.is_object() && credits.contains("lines") ? &credits["lines"] : nullptr;
    if (lines == nullptr || !isLineList(*lines)) {
        log << "credits: " << creditsFile.string() << " has no list of " << kCreditLineCount
            << " lines; using the built-in lines\n";
        return kFallbackLines;
    }
    CreditLines result;
    for (std::size_t i = 0; i < kCreditLineCount; ++i) result[i] = (*lines)[i].get<std::string>();
    return result;
}

}  // namespace quorvane
