#pragma once

// The career levels as tables; private to core. Slots are progress slots 1..22.

#include <array>
#include <span>
#include <string_view>

namespace quorvane::level_tables {

struct SlotRow {
    int id;  // 22 is the spin race, which has no record
    int area;
};

struct LevelRow {
    int id;
    std::string_view introtext;
    int length;
    std::array<int, 5> prizeMoney;
    std::array<int, 4> prizeBalls;
    double balanceDensity;
    std::string_view startSound;
};

struct SceneryRow {
    int area;
    std::string_view background;
    std::string_view scroll;
    std::string_view finish;
    std::string_view startLegs;
    std::string_view startbody;
    std::array<int, 3> backcolor;  // 0..255
};

struct RacingRow {
    int slot;
    int opponent;  // 1..3
    int offset;
    std::array<int, 9> speed;
};

struct ParkedRow {
    int slot;
    int opponent;
    int offset;
};

// An opponent's look as item numbers of the equipment catalogue; the head is its own image.
struct OutfitChoice {
    int rim;
    int frontWheel;
    int arm;
    int chair;
};

struct LookRow {
    int slot;
    std::array<OutfitChoice, 3> opponents;
};

// Level 1's opponents wear images of their own.
struct ExplicitLook {
    std::string_view rim, frontWheel, lowerArm, upperArm, head, torso, chair;
};

struct TextRow {
    int slot;
    std::string_view wintext;
    std::string_view loseText;
};

std::span<const SlotRow> slots();       // index = slot - 1
std::span<const LevelRow> levels();     // career order
std::span<const SceneryRow> scenery();  // areas 1..6
std::span<const RacingRow> racing();
std::span<const ParkedRow> parked();
std::span<const ExplicitLook> level1Looks();  // opponents 1..3
std::span<const LookRow> looks();             // slots 2..21
std::span<const TextRow> texts();             // slots 1..21

}  // namespace quorvane::level_tables
