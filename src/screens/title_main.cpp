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
const char* const TAGLINE = "稿子会改，截稿不会。三十天，看她会不会留下。";
const char* const VERSION = "v0.9.41";

// Darkens the lower part of the screen toward its edge.
class Shade : public Widget {
  public:
    explicit Shade(QGraphicsItem* parent) : Widget(parent) {
        set_ignore_pointer(true);
        setCacheMode(DeviceCoordinateCache);
    }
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
    Logo(QGraphicsItem* parent, QPixmap pm) : Picture(std::move(pm), 0, parent) {
        setCacheMode(DeviceCoordinateCache);
    }
    QSizeF fit(QSizeF box) const {
        const QPixmap& pm = pixmap();
        if (pm.isNull()) return {};
        const qreal k = std::min(box.width() / pm.width(), box.height() / pm.height());
        return QSizeF(pm.width() * k, pm.height() * k);
    }
};

}  // namespace

TitleScreen::TitleScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {}

void TitleScreen::build() {
    Style& st = Style::get();
    Game& game = ctx_.game;

    if (st.asset_exists(QStringLiteral("assets/title_base.jpg")))
        new CoverPicture(this, QPixmap(st.asset(QStringLiteral("assets/title_base.jpg"))));
    CinemaFx::vignette(this, 0.3);
    CinemaFx::petals(this, 14);
    CinemaFx::bokeh(this, 10);  // the rising sparkles

    auto* logo =
        new Logo(this, st.picture(QStringLiteral("assets/title_logo_new.png"), {900, 300}));
    logo_ = logo;
    shade_ = new Shade(this);

    new_ = st.button(QStringLiteral("开 始 新 游 戏"), true, 34);
    new_->setPreferredSize(BUTTON_W, NEW_H);
    st.juice_button(new_);
    connect(new_, &Button::clicked, this, [this] {
        ctx_.play("good");
        ask_new_game();
    });
    continue_ = st.button(QStringLiteral("继 续 游 戏"), false, 28);
    continue_->setPreferredSize(BUTTON_W, CONTINUE_H);
    continue_->set_disabled(game.is_fresh());
    st.juice_button(continue_);
    connect(continue_, &Button::clicked, this, [this] {
        ctx_.play("page");
        Q_EMIT continue_pressed();
    });
    Label* tagline = st.label(QString::fromUtf8(TAGLINE), 22, Qt::white, false);
    tagline->set_outline(QColor::fromRgbF(0.25f, 0.18f, 0.15f, 0.55f), 3);
    tagline->set_align(Qt::AlignHCenter);

    auto* col = vbox(16);
    col->addItem(new_);
    col->addItem(continue_);
    col->addItem(spacer(0, 4));
    col->addItem(tagline);
    for (int i = 0; i < col->count(); ++i) col->setAlignment(col->itemAt(i), Qt::AlignHCenter);
    column_ = holder(col, this);

    Label* version = st.label(QString::fromUtf8(VERSION), 16, QColor::fromRgbF(1, 1, 1, 0.7f));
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
        ctx_.game.backup_save();
        Q_EMIT new_game_pressed();
    });
    dialog->setZValue(10);
    dialog->setParentItem(this);
    question_ = dialog;
}

}  // namespace dl
