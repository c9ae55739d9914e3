// A story-scene mock-up of every scene effect together, for review and for
// the frame bench (deadline --shot cinema, --bench-frames cinema).
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "dev/shots.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/confirm_view.h"
#include "ui/common/ctx.h"
#include "ui/common/portrait_frame.h"

namespace dl {

namespace {

// The card's greatest width; relayout() makes it narrower in a small view.
constexpr qreal CARD_W = 980;
constexpr qreal CARD_BOTTOM = 70;

// A painted dusk in place of a scene picture.
class Dusk : public Widget {
  public:
    explicit Dusk(QGraphicsItem* parent) : Widget(parent) {
        // Keeps the painted result as a pixmap, so effects moving above it don't run these
        // gradients again on every frame.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF r(QPointF(0, 0), size());
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(0xF6, 0xC9, 0xBE));
        sky.setColorAt(0.55, QColor(0xF3, 0xDD, 0xD0));
        sky.setColorAt(1, QColor(0xC9, 0xB3, 0xC4));
        p->fillRect(r, sky);
        QRadialGradient sun(QPointF(r.width() * 0.72, r.height() * 0.38), r.height() * 0.5);
        sun.setColorAt(0, QColor(255, 240, 214, 220));
        // The same colour at zero alpha, so the glow thins out without a dark rim. Beyond the
        // radius the last stop carries on, so filling the whole rectangle leaves the rest of the
        // sky as it was.
        sun.setColorAt(1, QColor(255, 240, 214, 0));
        p->fillRect(r, sun);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x8D, 0x7C, 0x8E, 140));
        for (int i = 0; i < 9; ++i) {
            // Centres lie an eighth of the width apart and each block is a tenth wide. At 1600
            // that is 200 apart and 160 wide, leaving gaps of 40, with the first and last blocks
            // half outside the edges. Heights repeat as 18, 25 and 32 percent.
            const qreal x = r.width() * (i / 8.0), w = r.width() / 10,
                        h = r.height() * (0.18 + 0.07 * (i % 3));
            p->drawRoundedRect(QRectF(x - w / 2, r.height() - h, w, h), 6, 6);
        }
    }
};

class CinemaDemo : public View {
  public:
    explicit CinemaDemo(const Game& game) : game_(game) {}
    QString source_name() const override { return QStringLiteral("cinema_demo"); }

  protected:
    void build() override {
        Style& st = Style::get();
        // Made before the card, since Qt draws earlier siblings of equal z value underneath later
        // ones.
        dusk_ = new Dusk(this);
        card_ = st.panel(QColor::fromRgbF(1, 1, 1, 0.94f), 26);
        card_->setParentItem(this);
        card_->stack()->setSpacing(8);
        auto* row = hbox(22);
        auto* face = new PortraitFrame(game_);
        face->setup(QStringLiteral("rin"), QStringLiteral("happy"));
        // Equal minimum and maximum sizes fix the portrait, so the row can't stretch it; the text
        // column takes the spare width instead.
        face->setMinimumSize(132, 168);
        face->setMaximumSize(132, 168);
        row->addItem(face);
        auto* col = vbox(6);
        col->addItem(st.micro_label(QStringLiteral("第 12 天 · 傍晚"), Style::ROSE));
        col->addItem(st.label(QStringLiteral("凛"), 30, Style::INK, true));
        line_ = st.label(QString(), 22, Style::INK, false);
        line_->set_wrap(Label::Wrap::Anywhere);
        col->addItem(line_);
        // Takes up the spare height below, which keeps the labels together at the top.
        col->addStretch();
        row->addItem(col);
        row->setStretchFactor(col, 1);
        card_->stack()->addItem(row);

        CinemaFx::backdrop(this, QStringLiteral("assets/scenes/rin.png"), 0.3);
        CinemaFx::bokeh(this, 6);
        CinemaFx::petals(this, 12);
        CinemaFx::vignette(this, 0.4);
        CinemaFx::letterbox(this, 32);
        // The label was created empty and gets its text only here.
        CinemaFx::typewrite(line_, QStringLiteral("「你的海报，我贴在办公室门口了。"
                                                  "路过的人都会停下来看一眼——真的。」"));
        CinemaFx::fade_in(this);
        Style::enter_pop(card_, 0.12);
    }
    void relayout() override {
        // Does nothing until build() has made the card. The dusk is made before the card, so this
        // one test covers both pointers.
        if (!card_) return;
        dusk_->setGeometry(QRectF(QPointF(0, 0), size()));
        // Leaves at least 40 on each side: a view 900 wide gives a card of 820, and from 1060
        // upwards it stays at 980.
        const qreal w = std::min(CARD_W, size().width() - 80);
        // The height depends on how the text wraps, so the width has to be settled first.
        const qreal h = fit_height(card_, w);
        card_->setPos((size().width() - w) / 2, size().height() - CARD_BOTTOM - h);
    }

  private:
    const Game& game_;
    Dusk* dusk_ = nullptr;
    Panel* card_ = nullptr;
    Label* line_ = nullptr;
};

// The confirm dialog over the dusk, as the end-of-day question shows it.
class ConfirmDemo : public View {
  public:
    QString source_name() const override { return QStringLiteral("confirm_demo"); }

  protected:
    void build() override {
        (new Dusk(this))->setGeometry(QRectF(QPointF(0, 0), size()));
        auto* dlg = new ConfirmView;
        dlg->setup(QStringLiteral("结束第 3 天？"),
                   QStringLiteral("今天还剩 42 点体力。睡下之后，明天的订单会刷新。"),
                   QStringLiteral("收 工"), QStringLiteral("再 想 想"));
        // As a child item the dialog belongs to this view and is deleted with it.
        dlg->setParentItem(this);
    }
};

// The view keeps a reference to c.game, so the game must outlive it.
const ShotRegistrar cinema_shot("cinema", [](const Ctx& c) { return new CinemaDemo(c.game); });
const ShotRegistrar confirm_shot("confirm_view", [](const Ctx&) { return new ConfirmDemo; });

}  // namespace
}  // namespace dl
