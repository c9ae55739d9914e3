// Review sheets of the drawn pictures (--shot sheet_scenes, sheet_portraits, sheet_props):
// the room, the map, every place at each time of day and every story scene; every face of
// every character; every object picture.
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "dev/shots.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"
#include "ui/common/ctx.h"

namespace dl {
namespace {

constexpr qreal kMargin = 24, kGap = 12, kCaption = 26;

struct Cell {
    QString picture, caption;
};

class ArtSheet : public View {
  public:
    ArtSheet(QString name, std::vector<Cell> cells, int columns)
        : name_(std::move(name)), cells_(std::move(cells)), columns_(columns) {}
    QString source_name() const override { return name_; }

  protected:
    void build() override {}
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const Style& st = Style::get();
        const QRectF area = rect();
        p->fillRect(area, Style::PAPER);
        const int rows = (int(cells_.size()) + columns_ - 1) / columns_;
        const qreal w = (area.width() - 2 * kMargin - (columns_ - 1) * kGap) / columns_;
        const qreal h = (area.height() - 2 * kMargin - (rows - 1) * kGap) / rows - kCaption;
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        for (size_t i = 0; i < cells_.size(); ++i) {
            const int col = int(i) % columns_, row = int(i) / columns_;
            const QRectF box(kMargin + col * (w + kGap), kMargin + row * (h + kCaption + kGap), w,
                             h);
            if (cells_[i].picture.isEmpty()) continue;
            const QPixmap pic = st.picture(cells_[i].picture, box.size().toSize());
            const QSizeF fit = pic.size().scaled(box.size().toSize(), Qt::KeepAspectRatio);
            const QRectF target(box.center() - QPointF(fit.width() / 2, fit.height() / 2), fit);
            p->drawPixmap(target, pic, pic.rect());
            // A caption always shows whole: its font shrinks until it fits the cell.
            QFont f = st.font(15, false);
            for (int px = 15; px > 7; --px) {
                f.setPixelSize(px);
                if (QFontMetricsF(f).horizontalAdvance(cells_[i].caption) <= w + kGap - 2) break;
            }
            p->setFont(f);
            p->setPen(Style::INK_SOFT);
            p->drawText(QRectF(box.left() - kGap / 2, target.bottom(), w + kGap, kCaption),
                        Qt::AlignCenter, cells_[i].caption);
        }
    }

  private:
    QString name_;
    std::vector<Cell> cells_;
    int columns_;
};

std::vector<std::string> cast_ids(const Game& g) {
    std::vector<std::string> ids;
    const Record& chars = g.tables().characters;
    for (auto it = chars.begin(); it != chars.end(); ++it) ids.push_back(it.key());
    if (std::find(ids.begin(), ids.end(), "anon") == ids.end()) ids.push_back("anon");
    return ids;
}

std::vector<Cell> scene_cells(const Game& g) {
    static const char* times[] = {"am", "pm", "night"};
    std::vector<Cell> cells;
    for (int t = 0; t < 3; ++t) {
        const QString tm = times[t];
        const QString city =
            t == 0 ? QStringLiteral("assets/city_am.png") : "assets/city_" + tm + ".jpg";
        cells.push_back({"assets/room_" + tm + ".jpg", "room · " + tm});
        cells.push_back({city, "city · " + tm});
    }
    for (const char* place :
         {"tea", "park", "studio", "office", "mall", "villa", "pool", "country", "home"})
        for (const char* tm : times)
            cells.push_back({QString("assets/places/%1_%2.jpg").arg(place, tm),
                             QString("%1 · %2").arg(place, tm)});
    for (const std::string& cid : cast_ids(g))
        cells.push_back({QString::fromStdString("assets/scenes/" + cid + ".png"),
                         QString::fromStdString("scene · " + cid)});
    return cells;
}

constexpr int kFaceColumns = 13;

// One row per character, her faces in table order.
std::vector<Cell> portrait_cells(const Game& g) {
    std::vector<Cell> cells;
    for (const std::string& cid : cast_ids(g)) {
        std::vector<std::string> faces = {"calm"};
        for (const Record& e : get_list(g.tables().expressions, cid))
            if (e.is_string() && e.get<std::string>() != "calm")
                faces.push_back(e.get<std::string>());
        if (cid == "boss" && std::find(faces.begin(), faces.end(), "daily5") == faces.end())
            faces.push_back("daily5");
        for (const std::string& face : faces) {
            std::string rel = g.portrait(cid, face);
            if (rel.empty()) rel = "assets/characters/" + cid + "_" + face + ".png";
            cells.push_back(
                {QString::fromStdString(rel), QString::fromStdString(cid + " " + face)});
        }
        while (cells.size() % kFaceColumns) cells.push_back({});
    }
    return cells;
}

std::vector<Cell> prop_cells(const Game& g) {
    std::vector<Cell> cells;
    for (const char* dir : {"assets/icons/gifts", "assets/icons/shop", "assets/props"}) {
        const QDir d(QString::fromStdString(g.asset_path(dir)));
        for (const QString& file : d.entryList({"*.png"}, QDir::Files, QDir::Name))
            cells.push_back(
                {QString(dir) + "/" + file, QString(dir).section('/', -1) + "/" + file.chopped(4)});
    }
    return cells;
}

const ShotRegistrar scenes("sheet_scenes", [](const Ctx& c) {
    return new ArtSheet("sheet_scenes", scene_cells(c.game), 7);
});
const ShotRegistrar portraits("sheet_portraits", [](const Ctx& c) {
    return new ArtSheet("sheet_portraits", portrait_cells(c.game), kFaceColumns);
});
const ShotRegistrar props("sheet_props", [](const Ctx& c) {
    return new ArtSheet("sheet_props", prop_cells(c.game), 16);
});

}  // namespace
}  // namespace dl
