#pragma once
// The 17 credit lines of the options screen, from "credits.json" of the asset folder.

#include <array>
#include <filesystem>
#include <ostream>
#include <string>

namespace quorvane {

inline constexpr std::size_t kCreditLineCount = 17;
using CreditLines = std::array<std::string, kCreditLineCount>;

// The "lines" of the file; when it is missing or not 17 strings, one diagnostic on `log` and
// built-in lines that say the same.
CreditLines loadCreditLines(const std::filesystem::path& creditsFile, std::ostream& log);

}  // namespace quorvane
