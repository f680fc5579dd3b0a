// Every picture and sound that the catalogues and level records name is in the built assets.
#include "core/level_catalogue.h"
#include "core/outfit_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

const std::filesystem::path kAssets{QUORVANE_ASSET_DIR};

// Walks every part kind and the boosts by item number, counting from 1. An arm item stands for
// three pictures, the others for one icon. The set folds together files that several items share.
std::set<std::string> catalogueFiles() {
    using namespace quorvane;
    std::set<std::string> files;
    for (PartKind kind : kPartKinds) {
        for (int n = 1; n <= outfitdata::itemCount(kind); ++n) {
            if (kind == PartKind::arm) {
                const ArmImages arm = outfitdata::armImages(n);
                files.insert({std::string(arm.upperArm), std::string(arm.lowerArm), std::string(arm.torso)});
            } else {
                files.insert(std::string(outfitdata::icon(kind, n)));
            }
        }
    }
    for (int n = 1; n <= outfitdata::kBoostItems; ++n) files.insert(std::string(outfitdata::boost(n).icon));
    return files;
}

std::set<std::string> levelFiles() {
    std::set<std::string> files;
    for (int id : quorvane::levelWriteOrder()) {
        // Going through the level's JSON form picks up any text field that ends in .png or .mp3,
        // so a new picture field needs no change here. Each id in the write order must have a
        // level, since the result is dereferenced.
        const auto level = quorvane::toJson(*quorvane::levelById(id));
        for (const auto& [field, value] : level.items()) {
            if (!value.is_string()) continue;
            const auto text = value.get<std::string>();
            if (text.ends_with(".png") || text.ends_with(".mp3")) files.insert(text);
        }
    }
    return files;
}

TEST(CatalogueAssets, EveryNamedFileIsBuilt) {
    for (const auto& files : {catalogueFiles(), levelFiles()}) {
        // Guards against a walk that finds little or nothing, which would let the loop below pass
        // without checking much.
        EXPECT_GT(files.size(), 20u);
        for (const auto& file : files) EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / file)) << file;
    }
}

}  // namespace
