// quorvane-assetgen OUTPUT_DIR LAME: draws, synthesises and copies every game asset into OUTPUT_DIR.
// The menus and level maps reuse the rider and scenery images, so those families run first.
#include <exception>
#include <filesystem>
#include <iostream>

#include "families.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvane-assetgen OUTPUT_DIR LAME\n";
        return 2;
    }
    try {
        const assetgen::AssetDir out{std::filesystem::path(argv[1])};
        assetgen::make_wheels(out);
        assetgen::make_arms(out);
        assetgen::make_heads(out);
        assetgen::make_chairs(out);
        assetgen::make_scenery(out);
        assetgen::make_race_props(out);
        assetgen::make_spider(out);
        assetgen::make_hud(out);
        assetgen::make_boosts(out);
        assetgen::make_menus(out);
        assetgen::make_level_select(out);
        assetgen::make_garage(out);
        assetgen::make_bingo(out);
        assetgen::make_sounds(out, std::filesystem::path(argv[2]));
        assetgen::make_fonts(out);
    } catch (const std::exception& e) {
        std::cerr << "quorvane-assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
