// Review sheets of the drawn pictures (--shot sheet_scenes, --shot sheet_portraits):
// the room, the map and three places at each time of day, and every face.
#include <QPainter>

#include "dev/shots.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"
#include "ui/common/ctx.h"

namespace dl {
namespace {

constexpr qreal kMargin = 24, kGap = 12, kCaption = 26;

// The picture is the path handed to Style::picture(); the caption is drawn under it.
struct Cell {
    QString picture, caption;
};

// A grid filled row by row and painted directly, so build() has no child items to make. The column
// count is a divisor and must be at least 1.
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
        // Rounds up, so a part-filled last row still gets its space: 16 cells in 5 columns give
        // (16 + 4) / 5 = 4 rows.
        const int rows = (int(cells_.size()) + columns_ - 1) / columns_;
        const qreal w = (area.width() - 2 * kMargin - (columns_ - 1) * kGap) / columns_;
        // The height of the picture alone, with the caption strip taken off each row. An area 1080
        // high with 3 rows gives (1080 - 48 - 24) / 3 - 26 = 310.
        const qreal h = (area.height() - 2 * kMargin - (rows - 1) * kGap) / rows - kCaption;
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->setFont(st.font(15, false));
        for (size_t i = 0; i < cells_.size(); ++i) {
            const int col = int(i) % columns_, row = int(i) / columns_;
            const QRectF box(kMargin + col * (w + kGap), kMargin + row * (h + kCaption + kGap), w,
                             h);
            const QPixmap pic = st.picture(cells_[i].picture, box.size().toSize());
            // Fits the whole picture into the box without distortion: 400 by 200 in a box of 300
            // by 310 becomes 300 by 150, centred with 80 free above and below.
            const QSizeF fit = pic.size().scaled(box.size().toSize(), Qt::KeepAspectRatio);
            const QRectF target(box.center() - QPointF(fit.width() / 2, fit.height() / 2), fit);
            p->drawPixmap(target, pic, pic.rect());
            p->setPen(Style::INK_SOFT);
            // Hangs from the picture's own lower edge, not the box's, so the caption stays close
            // to a wide, low picture.
            p->drawText(QRectF(box.left(), target.bottom(), w, kCaption), Qt::AlignCenter,
                        cells_[i].caption);
        }
    }

  private:
    QString name_;
    std::vector<Cell> cells_;
    int columns_;
};

// Five cells for each time of day, in the same order, so that five columns put one time on each
// row.
std::vector<Cell> scene_cells() {
    static const char* times[] = {"am", "pm", "night"};
    std::vector<Cell> cells;
    for (int t = 0; t < 3; ++t) {
        const QString tm = times[t];
        const QString room = "assets/room_" + tm + ".jpg";
        // The morning city is a PNG while the other two are JPEGs, so its path can't be built from
        // the time alone.
        const QString city =
            t == 0 ? QStringLiteral("assets/city_am.png") : "assets/city_" + tm + ".jpg";
        cells.push_back({room, "room · " + tm});
        cells.push_back({city, "city · " + tm});
        for (const char* place : {"tea", "office", "pool"})
            cells.push_back({QString("assets/places/%1_%2.jpg").arg(place, tm),
                             QString("%1 · %2").arg(place, tm)});
    }
    return cells;
}

// Ten characters with thirteen faces each, 130 cells; thirteen columns give each character a row
// and each face a column.
std::vector<Cell> portrait_cells(const Game& game) {
    std::vector<Cell> cells;
    const Game* g = &game;
    static const char* faces[] = {"calm",    "happy",     "smile",    "shy",   "sad",
                                  "angry",   "surprised", "thinking", "tired", "awkward",
                                  "concern", "smug",      "surprise"};
    for (const char* cid : {"yu", "man", "lin", "zhi", "boss", "su", "bai", "lu", "rin", "anon"})
        for (const char* face : faces) {
            std::string rel = g ? g->portrait(cid, face) : "";
            // When the game names no portrait, the path is built from the ids, as in
            // assets/characters/yu_calm.png. The cell is added either way, which keeps the columns
            // lined up.
            if (rel.empty()) rel = std::string("assets/characters/") + cid + "_" + face + ".png";
            cells.push_back({QString::fromStdString(rel), QString("%1 %2").arg(cid, face)});
        }
    return cells;
}

// The column count must follow the number of cells scene_cells() adds per time of day; a fourth
// place would need 6 here.
const ShotRegistrar scenes("sheet_scenes", [](const Ctx&) {
    return new ArtSheet("sheet_scenes", scene_cells(), 5);
});
const ShotRegistrar portraits("sheet_portraits", [](const Ctx& c) {
    return new ArtSheet("sheet_portraits", portrait_cells(c.game), 13);
});

}  // namespace
}  // namespace dl
