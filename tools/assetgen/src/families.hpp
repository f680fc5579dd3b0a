// One entry point per asset family; main runs them all.
#pragma once

#include <filesystem>

#include "asset_dir.hpp"

namespace assetgen {

// These return nothing, so a failure has to surface another way, as make_fonts does by throwing
// when a source file is missing.
void make_wheels(const AssetDir& out);
void make_arms(const AssetDir& out);
void make_heads(const AssetDir& out);
void make_chairs(const AssetDir& out);
void make_scenery(const AssetDir& out);
void make_race_props(const AssetDir& out);
void make_spider(const AssetDir& out);
void make_hud(const AssetDir& out);
void make_boosts(const AssetDir& out);
void make_menus(const AssetDir& out);
void make_level_select(const AssetDir& out);
void make_garage(const AssetDir& out);
void make_bingo(const AssetDir& out);
// The one generator that needs more than the output folder: the caller also supplies the path
// called lame.
void make_sounds(const AssetDir& out, const std::filesystem::path& lame);
void make_fonts(const AssetDir& out);

}  // namespace assetgen
