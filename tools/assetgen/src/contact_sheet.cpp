// quorvane-contact-sheet ASSET_DIR OUT_DIR: lays every PNG of the asset folder onto labelled
// pages (checkerboard behind transparency) and assembles sample riders from their parts.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace fs = std::filesystem;
using assetgen::Image;
using assetgen::Saved;

namespace {

// Page and cell sizes divide evenly: 1600 / 200 gives 8 columns and 1200 / 200 gives 6 rows, so 48
// cells fill a page with no strip left over.
constexpr int kPageW = 1600, kPageH = 1200;
// A thumbnail is at most 170 high and starts 4 below the cell's top, so it ends by 174 and leaves
// the rest of the 200 for the caption.
constexpr int kCellW = 200, kCellH = 200, kThumb = 170;

// Owns one cairo surface, which is why copying is deleted: two owners would destroy it twice. On a
// failed load cairo returns a surface in an error state, not null, so the destructor needs no
// test, but callers check ok() before they use the size.
class Png {
public:
    explicit Png(const fs::path& file) : s_(cairo_image_surface_create_from_png(file.c_str())) {}
    ~Png() { cairo_surface_destroy(s_); }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    cairo_surface_t* get() const { return s_; }
    int w() const { return cairo_image_surface_get_width(s_); }
    int h() const { return cairo_image_surface_get_height(s_); }

private:
    cairo_surface_t* s_;
};

// Tiles start at the rectangle's own corner and may overrun its right and bottom edges, where the
// clip trims them. With h = 25 three rows are drawn and the third shows only 5 pixels.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    Saved keep(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            const double v = (i + j) % 2 ? 0.8 : 0.95;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
}

void caption(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The extents measure the ink, which starts x_bearing to the right of the pen. For cx = 100,
    // width 60 and bearing 2 the pen goes to 68, and the ink spans 70 to 130. The y given is the
    // baseline.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

void draw_cell(cairo_t* cr, const fs::path& file, double x, double y) {
    Png png(file);
    if (!png.ok()) {
        caption(cr, "unreadable", x + kCellW / 2.0, y + 90, 12);
        return;
    }
    // Fits the longer side into kThumb but never enlarges more than twice: 340x170 gets 0.5 and
    // becomes 170x85, while 20x20 gets 2 and becomes 40x40.
    const double scale = std::min({2.0, kThumb / double(png.w()), kThumb / double(png.h())});
    const double tw = png.w() * scale, th = png.h() * scale;
    const double tx = x + (kCellW - tw) / 2, ty = y + 4 + (kThumb - th) / 2;
    checkerboard(cr, tx, ty, tw, th);
    {
        // The scaling is confined to this block, because the caption below is placed in unscaled
        // page coordinates.
        Saved keep(cr);
        cairo_translate(cr, tx, ty);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint(cr);
    }
    // Shows the size stored in the file, not the size it is drawn at.
    const std::string text = file.filename().string() + " " + std::to_string(png.w()) + "x" + std::to_string(png.h());
    caption(cr, text, x + kCellW / 2.0, y + kCellH - 10, 11);
}

int thumbnail_pages(const fs::path& assets, const fs::path& out) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(assets)) {
        if (e.path().extension() == ".png") files.push_back(e.path());
    }
    // A directory iterator promises no order, so sorting is what keeps each picture in the same
    // place from run to run.
    std::sort(files.begin(), files.end());
    const int per_row = kPageW / kCellW, per_page = per_row * (kPageH / kCellH);
    int page = 0;
    // Steps one page at a time: 100 files give pages starting at 0, 48 and 96, the last with 4
    // cells. With no files the loop never runs and the result is 0.
    for (std::size_t first = 0; first < files.size(); first += static_cast<std::size_t>(per_page)) {
        Image img(kPageW, kPageH);
        cairo_set_source_rgb(img.cr(), 1, 1, 1);
        cairo_paint(img.cr());
        for (int i = 0; i < per_page && first + static_cast<std::size_t>(i) < files.size(); ++i) {
            // Cells fill row by row: i = 13 is column 5, row 1, so its corner is (1000, 200).
            draw_cell(img.cr(), files[first + static_cast<std::size_t>(i)], (i % per_row) * kCellW,
                      (i / per_row) * kCellH);
        }
        ++page;
        char name[32];
        std::snprintf(name, sizeof name, "page%02d.png", page);
        img.save_png(out / name);
    }
    return page;
}

struct Placed {
    std::string file;
    double cx, cy;
};

struct Rider {
    std::string rim, front, lower, upper, head, torso, chair;
};

// Draws a rig at the race's build positions (back to front as the race stacks them).
void draw_rig(cairo_t* cr, const fs::path& assets, const Rider& r) {
    // The list order is the paint order, so the upper arm, being last, lies over everything else.
    // Each pair of numbers is the centre of a part.
    const std::vector<Placed> parts{{r.front, 170, 200}, {r.head, 282.5, 87.5}, {r.torso, 275, 157.5},
                                    {r.chair, 250, 145}, {r.rim, 250, 200},     {r.lower, 260, 200},
                                    {r.upper, 300, 160}};
    for (const Placed& p : parts) {
        Png png(assets / p.file);
        // A part that fails to load is left out and the rest of the rig is still drawn.
        if (!png.ok()) continue;
        // Turns the centre into the top left corner cairo wants: a part 100 wide centred on 250
        // starts at 200.
        cairo_set_source_surface(cr, png.get(), p.cx - png.w() / 2.0, p.cy - png.h() / 2.0);
        cairo_paint(cr);
    }
}

void rider_page(const fs::path& assets, const fs::path& out) {
    const std::vector<Rider> riders{
        {"X0velg0.png", "X0voorwiel0.png", "oarm1.png", "barm1.png", "X0hoofd0.png", "torso1.png", "X0kar0.png"},
        {"X4velg3.png", "X4voorwiel2.png", "oarm18.png", "barm3.png", "X4hoofd1.png", "torso3.png", "X4kar1.png"},
        {"X3velg2.png", "X3voorwiel1.png", "X3oarm2.png", "X3barm2.png", "X3hoofd2.png", "X3torso2.png", "X3kar4.png"},
        {"velg7.png", "voorwiel1.png", "oarm4.png", "barm4.png", "Q1hoofd2.png", "torso4.png", "kar2.png"},
    };
    Image img(kPageW, kPageH);
    cairo_t* cr = img.cr();
    cairo_set_source_rgb(cr, 0.25, 0.85, 1.0);
    cairo_paint(cr);
    for (std::size_t i = 0; i < riders.size(); ++i) {
        for (int settled = 0; settled < 2; ++settled) {
            Saved keep(cr);
            // Each rider takes one row, build pose on the left and settled pose 800 to the right.
            // The fourth row starts at 880, so its ground line at 1130 still fits the page.
            const double ox = settled * 800.0 - 40, oy = static_cast<double>(i) * 290.0 + 10;
            cairo_translate(cr, ox, oy);
            cairo_set_source_rgb(cr, 0.45, 0.3, 0.2);
            cairo_rectangle(cr, 100, 250, 400, 6);
            cairo_fill(cr);
            caption(cr, settled ? "settled: -22 deg about the rear axle" : "build pose", 400, 280, 14);
            // Turns the rig about (250, 200), the centre of the rim. Since y grows downward, the
            // negative angle lowers the left side: the front wheel's centre moves from (170, 200)
            // to about (176, 230). The ground and caption are already drawn and stay level.
            if (settled) {
                cairo_translate(cr, 250, 200);
                cairo_rotate(cr, -22.0 * std::numbers::pi / 180.0);
                cairo_translate(cr, -250, -200);
            }
            draw_rig(cr, assets, riders[i]);
        }
    }
    img.save_png(out / "rider.png");
}

// Death assembled at the spin race's build centres, to check that the legs meet at their joints.
void spider_page(const fs::path& assets, const fs::path& out) {
    const std::vector<Placed> parts{{"bpoot1.png", 170, 175}, {"bpoot1.png", 270, 175},   {"bpoot3.png", 300, 125},
                                    {"bpoot2.png", 360, 125}, {"lichaam1.png", 240, 175}, {"opoot1.png", 75, 200},
                                    {"opoot1.png", 175, 200}, {"opoot3.png", 270, 150},   {"opoot2.png", 400, 150}};
    Image img(900, 600);
    cairo_t* cr = img.cr();
    cairo_set_source_rgb(cr, 17 / 255.0, 0, 42 / 255.0);
    cairo_paint(cr);
    // Cairo applies the later translation to a point first, so (x, y) lands on (1.6 * (x + 20),
    // 1.6 * (y - 20)). The ground line at y = 300 ends up at 448.
    cairo_scale(cr, 1.6, 1.6);
    cairo_translate(cr, 20, -20);
    for (const Placed& p : parts) {
        Png png(assets / p.file);
        if (!png.ok()) continue;
        cairo_set_source_surface(cr, png.get(), p.cx - png.w() / 2.0, p.cy - png.h() / 2.0);
        cairo_paint(cr);
    }
    cairo_set_source_rgb(cr, 1, 0.3, 0.1);
    cairo_rectangle(cr, 0, 300, 500, 2);
    cairo_fill(cr);
    img.save_png(out / "spider.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvane-contact-sheet ASSET_DIR OUT_DIR\n";
        return 2;
    }
    const fs::path assets = argv[1], out = argv[2];
    // Has to come before the pages are saved; it also makes missing parent folders and accepts a
    // folder that already exists.
    fs::create_directories(out);
    const int pages = thumbnail_pages(assets, out);
    rider_page(assets, out);
    spider_page(assets, out);
    std::cout << pages << " pages, rider.png and spider.png in " << out.string() << '\n';
    return 0;
}
