// Contact sheets: several pictures scaled onto one page, for looking at the art as a whole.
#include <QFont>

#include <map>

#include "art.h"

namespace art {

namespace {

struct Cell {
    std::string path, caption;
};

QImage compose(const std::vector<std::vector<Cell>>& rows, const std::vector<Job>& jobs, int cw,
               int ch, const QColor& ground) {
    std::map<std::string, const Job*> by_path;
    for (const auto& j : jobs) by_path[j.path] = &j;
    size_t cols = 0;
    for (const auto& r : rows) cols = std::max(cols, r.size());
    const int pad = 14, label = 26;
    QImage sheet(int(cols) * (cw + pad) + pad, int(rows.size()) * (ch + label + pad) + pad,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(ground);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f("Noto Sans CJK SC");
    f.setPixelSize(16);
    p.setFont(f);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const Cell& cell = rows[r][c];
            QRectF box(pad + c * (cw + pad), pad + r * (ch + label + pad), cw, ch);
            auto it = by_path.find(cell.path);
            if (it == by_path.end()) continue;
            QImage img = render(*it->second);
            QSizeF s = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
            QRectF dst(box.center().x() - s.width() / 2, box.center().y() - s.height() / 2,
                       s.width(), s.height());
            p.fillRect(box, QColor(255, 255, 255, 120));
            p.drawImage(dst, img);
            p.setPen(pal::INK_SOFT);
            p.drawText(QRectF(box.left(), box.bottom() + 2, cw, label), Qt::AlignCenter,
                       QString::fromStdString(cell.caption));
        }
    p.end();
    return sheet;
}

std::vector<Cell> by_phase(const std::string& pre, const std::string& name,
                           const std::string& am_ext = ".jpg") {
    return {{pre + "am" + am_ext, name + " · am"},
            {pre + "pm.jpg", name + " · pm"},
            {pre + "night.jpg", name + " · night"}};
}

}  // namespace

bool write_sheet(const std::string& name, const std::string& out, const Data& d) {
    const std::vector<Job> jobs = catalog(d);
    std::vector<std::vector<Cell>> rows;
    QImage img;
    if (name == "portraits") {
        for (const auto& [cid, list] : d.expressions) {
            std::vector<Cell> row;
            for (const auto& e : list)
                row.push_back({"assets/characters/" + cid + "_" + e + ".png", cid + " " + e});
            rows.push_back(row);
        }
        img = compose(rows, jobs, 150, 200, pal::ROSE_SOFT);
    } else if (name == "scenes" || name == "places") {
        if (name == "scenes") {
            rows.push_back(by_phase("assets/room_", "room"));
            rows.push_back(by_phase("assets/city_", "city", ".png"));
        }
        std::vector<std::string> keys = {"tea", "office", "park"};
        if (name == "places") keys = {"tea", "park", "studio", "office", "mall", "villa", "pool"};
        for (const auto& k : keys) rows.push_back(by_phase("assets/places/" + k + "_", k));
        img = compose(rows, jobs, 480, 270, pal::PAPER_DIM);
    } else if (name == "title") {
        rows.push_back({{"assets/title_base.jpg", "title_base"},
                        {"assets/title_logo_new.png", "title_logo_new"},
                        {"assets/bg_soft.png", "bg_soft"}});
        std::vector<Cell> scenes;
        for (const auto& c : d.characters)
            if (scenes.size() < 3) scenes.push_back({"assets/scenes/" + c.id + ".png", c.id});
        rows.push_back(scenes);
        img = compose(rows, jobs, 560, 315, pal::PAPER_DIM);
    } else if (name == "icons") {
        std::vector<Cell> row;
        for (const auto& j : jobs) {
            if (j.w > 512 || j.path.find("assets/characters/") == 0) continue;
            auto slash = j.path.find_last_of('/');
            row.push_back({j.path, j.path.substr(slash + 1)});
            if (row.size() == 12) {
                rows.push_back(row);
                row.clear();
            }
        }
        if (!row.empty()) rows.push_back(row);
        img = compose(rows, jobs, 110, 110, pal::CREAM);
    } else {
        std::fprintf(stderr, "unknown sheet %s (portraits, scenes, places, title, icons)\n",
                     name.c_str());
        return false;
    }
    return img.save(QString::fromStdString(out));
}

}  // namespace art
