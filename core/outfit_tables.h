#pragma once

// The equipment tables, one row per item with its display names; private to core.

#include <span>
#include <string_view>

#include "core/outfit_catalogue.h"

namespace quorvane::outfit_tables {

// An item drawn with one race image: rims, heads, front wheels and chairs.
struct PartRow {
    std::string_view name;
    std::string_view shopName;
    int speed;
    int grip;
    int weight;
    int cost;
    std::string_view icon;
};

struct ArmRow {
    std::string_view name;
    std::string_view shopName;
    int speed;
    int weight;
    int cost;
    ArmImages images;
};

std::span<const PartRow> rimRows();
std::span<const ArmRow> armRows();
std::span<const PartRow> headRows();
std::span<const PartRow> frontWheelRows();
std::span<const PartRow> chairRows();
std::span<const Boost> boostRows();

}  // namespace quorvane::outfit_tables
