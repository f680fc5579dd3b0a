#pragma once

// Checked reads of JSON values from files the game does not trust; private to core.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace quorvane::json_number {

// The value as a whole number: a JSON integer, or a float without fraction; nullopt otherwise
// (strings, booleans, fractions, values beyond 64 bits).
std::optional<std::int64_t> whole(const nlohmann::json& value);

// The value as a finite number; nullopt for anything else.
std::optional<double> finite(const nlohmann::json& value);

// A short rendering of a stored value for a diagnostic line.
std::string shown(const nlohmann::json& value);

}  // namespace quorvane::json_number
