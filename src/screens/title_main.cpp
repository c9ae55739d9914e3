#include "screens/title_main.h"

#include <QGraphicsPixmapItem>
#include <QPainter>

#include "kit/style.h"
#include "model/game.h"
#include "model/run_text.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/confirm_view.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {

constexpr qreal LOGO_MAX_H = 300, LOGO_SHARE = 0.28, LOGO_TOP_SHARE = 0.13, LOGO_MAX_W_SHARE = 0.78;
constexpr qreal BUTTON_W = 470, NEW_H = 86, CONTINUE_H = 70;
constexpr qreal COLUMN_BOTTOM = 64;  // from the lower edge
constexpr qreal SHADE_SHARE = 0.5;   // of the height, from the bottom
constexpr qreal EDGE = 28;
constexpr double VIGNETTE = 0.3;
const char* const TAGLINE = "稿子会改，截稿不会。三十天，看她会不会留下。";
const char* const BACKUP_FAILED = "旧存档无法备份，新游戏没有开始，旧档保持原样";

std::string damaged_save_note(const Record& damaged) {
    return "存档无法读取，已原样保留为 " + get_str(damaged, "aside") +
           (get_int(damaged, "backup", 0) > 0 ? "\n可以从最近的备份继续" : "");
}

// Darkens the lower part of the screen toward its edge. A gradient fill is
// cheap to draw where the petals pass: it keeps no half-window picture.
class Shade : public Widget {
  public:
    explicit Shade(QGraphicsItem* parent) : Widget(parent) { set_ignore_pointer(true); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        QLinearGradient g(rect().topLeft(), rect().bottomLeft());
        QColor c = Style::INK;
        c.setAlphaF(0.0f);
        g.setColorAt(0, c);
        c.setAlphaF(0.18f);
        g.setColorAt(0.55, c);
        c.setAlphaF(0.46f);
        g.setColorAt(1, c);
        p->fillRect(rect(), g);
    }
};

// The logo picture, scaled smoothly into whatever box it is given.
class Logo : public Picture {
  public:
    // No item cache: the picture is read at the size it is shown, a second
    // copy of it would only be blitted the same way.
    Logo(QGraphicsItem* parent, const QString& file) : Picture(file, 0, parent) {}
    QSizeF fit(QSizeF box) const {
        const QSize own = natural_size();
        if (own.isEmpty()) return {};
        const qreal k = std::min(box.width() / own.width(), box.height() / own.height());
        return QSizeF(own.width() * k, own.height() * k);
    }
};

}  // namespace

TitleScreen::TitleScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {}

void TitleScreen::build() {
    Style& st = Style::get();
    Game& game = ctx_.game;

    if (st.asset_exists(QStringLiteral("assets/title_base.jpg"))) {
        // The vignette is drawn into the backdrop's one picture.
        auto* cover = new CoverPicture(this);
        cover->set_file(st.asset(QStringLiteral("assets/title_base.jpg")),
                        [](QSize s) { return CinemaFx::vignette_shading(s, VIGNETTE); });
        backdrop_ = true;
    } else {
        CinemaFx::vignette(this, VIGNETTE);
    }
    CinemaFx::petals(this, 14);
    CinemaFx::bokeh(this, 10);  // the rising sparkles

    auto* logo = new Logo(this, st.asset(QStringLiteral("assets/title_logo_new.png")));
    logo_ = logo;
    shade_ = new Shade(this);

    new_ = st.button(QStringLiteral("开 始 新 游 戏"), true, Style::TYPE_TITLE);
    new_->setPreferredSize(BUTTON_W, NEW_H);
    st.juice_button(new_);
    connect(new_, &Button::clicked, this, [this] {
        ctx_.play("good");
        ask_new_game();
    });
    continue_ = st.button(QStringLiteral("继 续 游 戏"), false, Style::TYPE_HEADING);
    continue_->setPreferredSize(BUTTON_W, CONTINUE_H);
    continue_->set_disabled(game.is_fresh());
    if (game.is_fresh()) continue_->setToolTip(QStringLiteral("还没有可以继续的进度。"));
    st.juice_button(continue_);
    connect(continue_, &Button::clicked, this, [this] {
        ctx_.play("page");
        Q_EMIT continue_pressed();
    });
    Label* tagline = st.label(QString::fromUtf8(TAGLINE), Style::TYPE_BODY, Style::WHITE, false);
    tagline->set_outline(Style::with_alpha(Style::HALO_DARK, 0.8), 3);
    tagline->set_align(Qt::AlignHCenter);
    tagline_ = tagline;

    auto* col = vbox(16);
    col_ = col;
    // A save that could not be read was kept aside at the start: offer the
    // newest backup that reads (the note says what became of the save).
    const Record& damaged = game.damaged_save();
    if (!damaged.empty()) {
        if (get_int(damaged, "backup", 0) > 0) {
            restore_ =
                st.button(QStringLiteral("从备份继续（第 %1 天）").arg(get_int(damaged, "day", 1)),
                          false, 26);
            restore_->setPreferredSize(BUTTON_W, CONTINUE_H);
            connect(restore_, &Button::clicked, this, [this] {
                ctx_.play("page");
                if (ctx_.game.restore_backup())
                    Q_EMIT continue_pressed();
                else
                    show_note(QStringLiteral("备份也无法读取"));
            });
        }
    }
    col->addItem(new_);
    col->addItem(continue_);
    if (restore_) col->addItem(restore_);
    col->addItem(spacer(0, 4));
    col->addItem(tagline);
    for (int i = 0; i < col->count(); ++i) col->setAlignment(col->itemAt(i), Qt::AlignHCenter);
    if (!damaged.empty()) show_note(qs(damaged_save_note(damaged)));
    column_ = holder(col, this);

    Label* version = st.label(QStringLiteral("v" DEADLINE_VERSION), Style::TYPE_CAPTION,
                              Style::with_alpha(Style::WHITE, 0.9));
    version->set_outline(Style::with_alpha(Style::HALO_DARK, 0.8), 3);
    version->set_ignore_pointer(true);
    version->setParentItem(this);
    version_ = version;

    Style::enter_pop(logo_, 0.04, 0.965);
    Style::stagger_children(column_, 0.12, 0.06);
}

void TitleScreen::relayout() {
    if (!logo_) return;
    const QSizeF s = size();
    const Record ins = ctx_.game.safe_insets();
    const qreal top = get_int(ins, "top", 0);
    const qreal right = get_int(ins, "right", 0), bottom = get_int(ins, "bottom", 0);

    const qreal logo_h = std::min(LOGO_MAX_H, LOGO_SHARE * s.height());
    const QSizeF logo = static_cast<Logo*>(logo_)->fit({s.width() * LOGO_MAX_W_SHARE, logo_h});
    logo_->setGeometry(
        QRectF(QPointF((s.width() - logo.width()) / 2, top + LOGO_TOP_SHARE * s.height()), logo));
    logo_->setTransformOriginPoint(logo.width() / 2, logo.height() / 2);

    shade_->setGeometry(
        QRectF(0, s.height() * (1 - SHADE_SHARE), s.width(), s.height() * SHADE_SHARE));
    const QSizeF c = column_->effectiveSizeHint(Qt::PreferredSize);
    column_->setGeometry(QRectF(
        QPointF((s.width() - c.width()) / 2, s.height() - bottom - COLUMN_BOTTOM - c.height()), c));
    const QSizeF v = version_->effectiveSizeHint(Qt::PreferredSize);
    version_->setGeometry(QRectF(
        QPointF(s.width() - right - EDGE - v.width(), s.height() - bottom - EDGE + 8 - v.height()),
        v));
}

// A line under the buttons, in the tagline's place, until the title is left.
void TitleScreen::show_note(const QString& text) {
    if (!note_) {
        note_ = Style::get().label(text, Style::TYPE_BODY, Style::WHITE, false);
        note_->set_outline(Style::with_alpha(Style::HALO_DARK, 0.7), 3);
        note_->set_align(Qt::AlignHCenter);
        col_->removeItem(tagline_);
        tagline_->setParentItem(this);  // out of the layout, still owned
        tagline_->hide();
        col_->addItem(note_);
        col_->setAlignment(note_, Qt::AlignHCenter);
    } else {
        note_->set_text(text);
    }
    if (column_) relayout();
}

void TitleScreen::ask_new_game() {
    Game& game = ctx_.game;
    const ConfirmTexts q = new_game_question(game);
    if (!q.ask) {
        Q_EMIT new_game_pressed();
        return;
    }
    if (question_) return;
    auto* dialog = new ConfirmView;
    dialog->setup(qs(q.title), qs(q.body), qs(q.confirm), qs(q.cancel));
    free_when_answered(dialog);
    connect(dialog, &ConfirmView::confirmed, this, [this] {
        // The question promised backups: without them the old save stays.
        if (!ctx_.game.backup_save()) {
            show_note(QString::fromUtf8(BACKUP_FAILED));
            return;
        }
        Q_EMIT new_game_pressed();
    });
    dialog->setZValue(10);
    dialog->setParentItem(this);
    question_ = dialog;
}

}  // namespace dl
