// Contact sheets: several pictures scaled onto one page, for looking at the art as a whole.
#include <QFont>
#include <QFontMetricsF>

#include <map>

#include "art.h"
#include "portrait.h"

namespace art {

namespace {

// The path has to equal a job's path exactly, since compose looks it up in a map; the crop is in
// pixels of the rendered picture, before any scaling.
struct Cell {
    std::string path, caption;
    QRect crop;  // the part of the picture shown; the whole when empty
};

// A label always shows whole: the font shrinks until it fits its cell.
void whole_label(QPainter& p, const QRectF& r, const QString& text) {
    QFont f("Noto Sans CJK SC");
    // Stops at the largest size that fits, and 8 px is the floor. The text is centred, so the 4 px
    // held back leave about 2 px clear at either side.
    for (int px = 16; px >= 8; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(text) <= r.width() - 4) break;
    }
    p.setFont(f);
    p.setPen(pal::INK_SOFT);
    p.drawText(r, Qt::AlignCenter, text);
}

// Each inner vector becomes one row of the sheet. A cell's picture is rendered, cropped, fitted
// into a cw by ch box without distortion and captioned below. The widest row sets the page width,
// and shorter rows leave bare ground at their right.
QImage compose(const std::vector<std::vector<Cell>>& rows, const std::vector<Job>& jobs, int cw,
               int ch, const QColor& ground) {
    // Holds pointers into jobs, which must stay unchanged while the map is in use. If two jobs
    // share a path, the later one wins.
    std::map<std::string, const Job*> by_path;
    for (const auto& j : jobs) by_path[j.path] = &j;
    size_t cols = 0;
    for (const auto& r : rows) cols = std::max(cols, r.size());
    const int pad = 14, label = 24;
    // Every column costs cw + pad and every row ch + label + pad, with one more pad closing the
    // far edge. Nine rows of three 480 by 270 cells give 3 * 494 + 14 = 1496 by 9 * 308 + 14 =
    // 2786 pixels.
    QImage sheet(int(cols) * (cw + pad) + pad, int(rows.size()) * (ch + label + pad) + pad,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(ground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const Cell& cell = rows[r][c];
            QRectF box(pad + c * (cw + pad), pad + r * (ch + label + pad), cw, ch);
            auto it = by_path.find(cell.path);
            // A path without a job leaves its place empty, with no caption either. The other cells
            // don't move, because positions come from r and c alone.
            if (it == by_path.end()) continue;
            QImage img = render(*it->second);
            if (!cell.crop.isEmpty()) img = img.copy(cell.crop);
            QSizeF s = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
            QRectF dst(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2,
                       s.width(), s.height());
            // The half-clear white goes down before the picture, so it shows through transparent
            // parts and in the margins left by the fit.
            p.fillRect(box, QColor(255, 255, 255, 120));
            p.drawImage(dst, img);
            // The strip is one pad wider than the box and starts half a pad to its left, so
            // neighbouring strips meet without overlapping. A 150 px cell gets 164 px.
            whole_label(p, QRectF(box.left() - pad / 2.0, box.bottom() + 1, cw + pad, label),
                        QString::fromStdString(cell.caption));
        }
    // Painting has to be over before the sheet is handed back.
    p.end();
    return sheet;
}

// The three paths differ in their ending only: "assets/room_" gives room_am.jpg, room_pm.jpg and
// room_night.jpg. am_ext changes the first alone.
std::vector<Cell> by_phase(const std::string& pre, const std::string& name,
                           const std::string& am_ext = ".jpg") {
    return {{pre + "am" + am_ext, name + " · am", {}},
            {pre + "pm.jpg", name + " · pm", {}},
            {pre + "night.jpg", name + " · night", {}}};
}

// Rows of at most n cells from every job whose path starts with one of the folders.
std::vector<std::vector<Cell>> grid(const std::vector<Job>& jobs,
                                    const std::vector<std::string>& folders, size_t n) {
    // The row being filled carries over from one folder to the next, so a row may hold the end of
    // one and the start of another. Order follows the folder list, then the jobs.
    std::vector<std::vector<Cell>> rows;
    std::vector<Cell> row;
    for (const auto& f : folders)
        for (const auto& j : jobs) {
            // With start position 0, rfind can match at the front only, which makes this a prefix
            // test.
            if (j.path.rfind(f, 0) != 0) continue;
            const auto dot = j.path.find_last_of('.');
            const std::string stem = j.path.substr(f.size(), dot - f.size());
            // Searching from size - 2 steps over the folder's closing slash, which every folder
            // passed in must have. "assets/icons/gifts/" with a file a.png is captioned "gifts/a".
            // With no inner slash the result is npos, and npos + 1 wraps to 0, keeping the whole
            // folder name.
            const auto slash = f.find_last_of('/', f.size() - 2);
            row.push_back({j.path, f.substr(slash + 1) + stem, {}});
            if (row.size() == n) {
                rows.push_back(row);
                row.clear();
            }
        }
    // The last, partly filled row is kept; an exact multiple of n leaves nothing here.
    if (!row.empty()) rows.push_back(row);
    return rows;
}

}  // namespace

// Picks rows and cell size by sheet name, then lets compose render just the pictures those rows
// ask for. Returns false for an unknown name, before touching the output, or when the image can't
// be saved.
bool write_sheet(const std::string& name, const std::string& out, const Data& d) {
    std::vector<Job> jobs = catalog(d);
    // The faces with the hair covered: what the likeness check compares, for looking at.
    for (const auto& c : d.characters)
        jobs.push_back({"heads/" + c.id, 480, 640, [c](QPainter& p, int, int) {
                            draw_head(p, look_for(c.id, "calm"), "calm");
                        }});
    std::vector<std::vector<Cell>> rows;
    QImage img;
    auto portrait_rows = [&](QRect crop) {
        for (const auto& [cid, list] : d.expressions) {
            std::vector<Cell> row;
            // The plain portrait leads the row, followed by one cell for each listed expression.
            // An empty crop shows the whole picture.
            row.push_back({"assets/characters/" + cid + ".png", cid, crop});
            for (const auto& e : list)
                row.push_back({"assets/characters/" + cid + "_" + e + ".png", cid + " " + e, crop});
            rows.push_back(row);
        }
    };
    if (name == "portraits") {
        portrait_rows({});
        img = compose(rows, jobs, 150, 200, pal::ROSE_SOFT);
    } else if (name == "faces") {
        // The head of every portrait at the size a card shows it.
        portrait_rows(QRect(90, 110, 300, 330));
        img = compose(rows, jobs, 120, 132, pal::ROSE_SOFT);
    } else if (name == "heads") {
        std::vector<Cell> row;
        // The crop ends at 380 by 440, inside the 480 by 640 head picture, and is exactly halved
        // into the 140 by 150 cell.
        for (const auto& c : d.characters)
            row.push_back({"heads/" + c.id, c.id, QRect(100, 140, 280, 300)});
        rows.push_back(row);
        img = compose(rows, jobs, 140, 150, pal::ROSE_SOFT);
    } else if (name == "scenes") {
        rows.push_back(by_phase("assets/room_", "room"));
        rows.push_back(by_phase("assets/city_", "city", ".png"));
        for (const char* k :
             {"tea", "park", "studio", "office", "mall", "villa", "pool", "country", "home"})
            rows.push_back(by_phase(std::string("assets/places/") + k + "_", k));
        // Three to a row, to line up with the am, pm and night columns above.
        for (auto& r : grid(jobs, {"assets/scenes/"}, 3)) rows.push_back(r);
        img = compose(rows, jobs, 400, 225, pal::PAPER_DIM);
    } else if (name == "places") {
        for (const char* k :
             {"tea", "park", "studio", "office", "mall", "villa", "pool", "country", "home"})
            rows.push_back(by_phase(std::string("assets/places/") + k + "_", k));
        img = compose(rows, jobs, 480, 270, pal::PAPER_DIM);
    } else if (name == "title") {
        rows.push_back({{"assets/title_base.jpg", "title_base", {}},
                        {"assets/title_logo_new.png", "title_logo_new", {}},
                        {"assets/bg_soft.png", "bg_soft", {}}});
        img = compose(rows, jobs, 560, 315, pal::PAPER_DIM);
    } else if (name == "props") {
        rows = grid(
            jobs,
            {"assets/icons/gifts/", "assets/icons/shop/", "assets/icons/fish/", "assets/props/"},
            12);
        img = compose(rows, jobs, 128, 128, pal::CREAM);
    } else if (name == "icons") {
        rows =
            grid(jobs,
                 {"assets/ui/", "assets/icons/ui/", "assets/icons/badges/", "assets/icons/actions/",
                  "assets/icons/sections/", "assets/icons/apps/", "assets/icons/places/"},
                 12);
        img = compose(rows, jobs, 110, 110, pal::CREAM);
    } else {
        std::fprintf(
            stderr,
            "unknown sheet %s (portraits, faces, heads, scenes, places, title, props, icons)\n",
            name.c_str());
        return false;
    }
    return img.save(QString::fromStdString(out));
}

}  // namespace art
