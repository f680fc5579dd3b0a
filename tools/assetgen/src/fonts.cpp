// The game's four font names mapped to free Debian fonts: copies the files with their licences
// and writes fonts.json (name -> file) and credits.json (sources and the options screen lines).
// An install links to the sources' system files instead of the copies.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "families.hpp"

namespace assetgen {
namespace {

// The views own no text. They may point only at storage that outlives the table, such as the
// string literals used below.
struct FontSource {
    std::string_view game_name;
    std::string_view package;
    std::string_view system_file;
    std::string_view family;
    std::string_view author;
    std::string_view licence;
};

// The size is fixed by hand. Removing an entry without lowering the 4 would leave an empty one at
// the end, which make_fonts would still visit. The JSON writer throws on invalid UTF-8, so the
// escaped bytes in a name must stay a whole sequence.
constexpr std::array<FontSource, 4> kFonts{{
    {"Boncegro FF 4F", "fonts-comic-neue", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "Comic Neue Bold",
     "Craig Rozynski", "SIL Open Font License 1.1"},
    {"Living Hell", "fonts-blankenburg", "/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf", "Blankenburg",
     "Peter Wiegel", "SIL Open Font License 1.1"},
    {"GoodDog Plain", "fonts-comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "Comfortaa Bold",
     "Johan Aakerlund", "SIL Open Font License 1.1"},
    {"\xC3\x86nigma Scrawl (BRK)", "fonts-breip", "/usr/share/fonts/truetype/breip/Breip.ttf", "Breip", "Adam Breipohl",
     "SIL Open Font License 1.0"},
}};

// The options screen's credit column: heading, three lines, blank, heading, three lines, blank,
// heading, credit, licence, where to find it, blank, heading, source. 45 characters at most.
constexpr std::array<std::string_view, 17> kCreditLines{
    "Disclaimer",
    "All of Quorvane is made for this game or",
    "used under a free licence. If something is",
    "not, write to us and we will take it out.",
    "",
    "Images and fonts",
    "Every picture is drawn for Quorvane.",
    "Fonts: Comic Neue, Blankenburg, Comfortaa",
    "and Breip, under the SIL Open Font License.",
    "",
    "Music",
    "\"Hyperfun\", composed for Quorvane",
    "Licence: the same as the game's own",
    "It comes with the game, free to share.",
    "",
    "Sound effects",
    "Every sound is made for Quorvane.",
};

// Tests for the source first so that the error tells the user which packages to install.
// Overwriting lets the generator run again into the same folder; the target's parent folder must
// already exist.
void copy_required(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!std::filesystem::exists(from)) {
        throw std::runtime_error(from.string() + " is missing: install the packages in scripts/packages.txt");
    }
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void make_fonts(const AssetDir& out) {
    // Needed before the first copy, since copy_file does not create folders.
    std::filesystem::create_directories(out.path("fonts"));
    // The ordered variant keeps insertion order, so both files list the fonts in the order of
    // kFonts instead of alphabetically.
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    nlohmann::ordered_json sources = nlohmann::ordered_json::array();
    for (const FontSource& f : kFonts) {
        const std::filesystem::path system_file(f.system_file);
        // Keeps only the last part of the system path, for example fonts/ComicNeue-Bold.otf. Two
        // sources with the same file name would overwrite each other here.
        const std::string file = "fonts/" + system_file.filename().string();
        const std::string licence_file = "fonts/" + std::string(f.package) + ".copyright.txt";
        copy_required(system_file, out.path(file));
        copy_required(std::filesystem::path("/usr/share/doc") / f.package / "copyright", out.path(licence_file));
        names[std::string(f.game_name)] = file;
        // The inner lists are pairs that begin with a string, which the JSON library reads as the
        // keys and values of one object.
        sources.push_back({{"font", f.game_name},
                           {"family", f.family},
                           {"file", file},
                           {"package", f.package},
                           {"system_file", f.system_file},
                           {"author", f.author},
                           {"licence", f.licence},
                           {"licence_file", licence_file}});
    }
    nlohmann::ordered_json credits{
        {"statement",
         "The images, the music and the sound effects are made by the game's own generator (tools/assetgen)."},
        {"fonts", sources},
        {"lines", kCreditLines},
    };
    // Both JSON files are written after the loop, so a missing font or licence throws before
    // either of them is touched.
    out.write_text("fonts.json", names.dump(2) + "\n");
    out.write_text("credits.json", credits.dump(2) + "\n");
}

}  // namespace assetgen
