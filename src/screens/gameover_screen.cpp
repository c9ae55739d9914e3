/*
 * Shows the card that ends a run early, over a dimmed room picture, with a single way on: the
 * restart button. The kind from setup picks the texts and badge through gameover_texts, and
 * gameover_stat fills in the day and the balance from the game's state. Build makes the card once,
 * and relayout sizes it to the view each time it is called.
 */
#include "screens/gameover_screen.h"

#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"

namespace dl {

namespace {

// CARD_MIN_W is used as an upper bound: relayout takes the smaller of it and the view's width less
// both edges.
constexpr qreal CARD_MIN_W = 980, EDGE = 28, BADGE = 96;

// Equal minimum and maximum hold the widget at this size. They are set first because setGeometry
// clamps to the bounds in force.
void pin(QGraphicsWidget* w, const QRectF& r) {
    w->setMinimumSize(r.size());
    w->setMaximumSize(r.size());
    w->setGeometry(r);
}

}  // namespace

GameOverTexts gameover_texts(const Tables& t, const std::string& kind) {
    const Record& table = t.gameover;
    auto field = [&](const char* k, const char* key) { return get_str(get_obj(table, k), key); };
    // "broke" has its own texts but shares the "giveup" badge.
    if (kind == "broke" || kind == "giveup" || kind == "evict")
        return {field(kind.c_str(), "head"), field(kind.c_str(), "body"),
                field(kind.c_str(), "stat"), kind == "evict" ? "evict" : "giveup"};
    return {field("giveup", "head"), field("evict", "body"), field("evict", "stat"), "giveup"};
}

// Fills the first "%d" left with the day, then the next with the money: "%d / %d" with 12 and 300
// gives "12 / 300". A pattern with one mark gets just the day, and marks beyond two stay as they
// are.
std::string gameover_stat(const std::string& pattern, int day, int money) {
    std::string out = pattern;
    for (int v : {day, money}) {
        const size_t at = out.find("%d");
        if (at == std::string::npos) break;
        out.replace(at, 2, std::to_string(v));
    }
    return out;
}

GameOverScreen::GameOverScreen(const Ctx& ctx, QGraphicsItem* parent) : View(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("GameOverScreen"));
}

void GameOverScreen::setup(const QString& kind) {
    kind_ = kind;
}

void GameOverScreen::build() {
    Style& st = Style::get();
    Game& g = ctx_.game;
    new CoverPicture(this, st.picture(qs(g.room_tex()), {1440, 810}));
    new FillLayer(this, Style::with_alpha(Style::NIGHT, 0.62));
    auto* veil = new Widget(this);  // nothing beneath the card reacts
    veil->set_stop_pointer(true);
    fill_parent(veil);

    const GameOverTexts tx = gameover_texts(g.tables(), kind_.toStdString());
    BoxStyle box = st.panel_style(Style::PAPER_2, 30);
    box.margins = QMarginsF(56, 40, 56, 36);
    auto* card = new Panel(box, this);
    card->set_stop_pointer(true);
    card->stack()->setSpacing(16);
    const QString badge =
        QStringLiteral("assets/icons/badges/%1.png").arg(QString::fromUtf8(tx.badge));
    if (st.asset_exists(badge)) card->add(new Picture(st.asset(badge), BADGE), Qt::AlignHCenter);
    card->add(st.label(qs(tx.head), Style::TYPE_BANNER, Style::DANGER, true), Qt::AlignHCenter);
    Label* body = st.label(qs(tx.body), Style::TYPE_BODY, Style::INK);
    body->set_wrap(Label::Wrap::Anywhere);
    card->add(body);
    card->add(st.label(qs(gameover_stat(tx.stat, g.state().day, g.state().money)),
                       Style::TYPE_CAPTION, Style::INK_SOFT),
              Qt::AlignHCenter);
    restart_ = st.button(QStringLiteral("重 新 开 始"), true, Style::TYPE_BUTTON);
    restart_->setMinimumHeight(78);
    st.juice_button(restart_);
    connect(restart_, &Button::clicked, this, [this] { Q_EMIT restart_pressed(); });
    card->add(restart_);
    card_ = card;
}

void GameOverScreen::relayout() {
    // A layout pass before build has no card to place.
    if (!card_) return;
    // Lifts the bounds that the last pin left, or the card would still be held to its old size
    // when measured.
    card_->setMinimumSize(0, 0);
    card_->setMaximumSize(1 << 20, 1 << 20);
    // A view 1440 wide gives a card of 980 with 230 either side; one 800 wide gives 744 with 28
    // either side. A card too tall to centre starts 28 from the top.
    const qreal w = std::min(CARD_MIN_W, size().width() - 2 * EDGE);
    const qreal h = fit_height(card_, w);
    pin(card_, QRectF((size().width() - w) / 2, std::max(EDGE, (size().height() - h) / 2), w, h));
}

}  // namespace dl
