// Style: the one look kit. The palette, the two interface fonts, the text
// scale, and every factory and small animation views are built from.
#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <algorithm>
#include <string>

class QGraphicsScene;

#include "kit/box_style.h"
#include "kit/widgets.h"

namespace dl {

class Game;

// The scroll area and the label inside it, for long texts.
struct TextScrollPair {
    ScrollArea* scroll = nullptr;
    Label* label = nullptr;
};

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

class Style : public QObject {
    Q_OBJECT
  public:
    // game may be null (tests): the desktop text scale then applies.
    explicit Style(const Game* game, std::string res_dir);
    ~Style() override;
    // The instance made at start-up (or the latest one a test made).
    static Style& get();

    // ---- palette ----
    static const QColor CREAM, PAPER, PAPER_DIM, PAPER_2, INK, INK_SOFT, PINK, ROSE, ROSE_DARK,
        ROSE_SOFT, PEACH, MINT, SKY, GOLD, GOLD_DARK, SAGE, DANGER, LINE, HAIRLINE;
    // Text and marks: white on pictures and fills, the warm red of costs and
    // warnings, the bright red of badges and money won, gains, the quiet rose
    // of lines after the fact, the player's own lines, room captions.
    static const QColor WHITE, ALERT_RED, HOT_RED, DOT_PINK, GAIN_GREEN, ROSE_MUTED, ROSE_LINE,
        PLAYER_GREEN, INK_BROWN, ROSE_BRIGHT;
    // Backdrops behind scenes and cards, the dark halo of white text on
    // pictures, drop shadows, bar tracks, locked album tiles.
    static const QColor NIGHT, SHADE, SHADE_WARM, HALO_DARK, SHADOW, TRACK, SAND, LOCKED_PAPER,
        LOCKED_GREY, WOOD_EDGE, MINT_SOFT;
    // A bar's fill by how full it is; the HUD's flash on a rise and a fall.
    static const QColor BAR_LOW, BAR_MID, BAR_HIGH, RISE_AMBER, FALL_ROSE;
    // Phone app plates and tiers.
    static const QColor GOLD_LIGHT, GRASS, APRICOT, LILAC, SPRING, GREY;
    // Tints of drifting particles and glows.
    static const QColor DUST, DUST_DUSK, LEAF, SPARKLE, BLUSH, GLOW_WARM;
    // Any palette colour by its name ("ROSE"); invalid for an unknown name.
    static QColor color(const QString& name);
    // A palette colour at another opacity.
    static QColor with_alpha(const QColor& c, double alpha);
    // A colour the data gives as hex (RRGGBB, with or without '#'), or fallback.
    static QColor hex(const std::string& six, const QColor& fallback = PINK);
    // The contrast of two opaque colours (relative luminance, 1 to 21).
    static qreal contrast(const QColor& a, const QColor& b);
    // A colour as text on a light ground: itself when it reads there at
    // `need`:1, else a darker shade of it that does (a character's colour on
    // the cream panels).
    static QColor readable(const QColor& c, const QColor& ground = PAPER_2, qreal need = 4.5);

    // ---- type scale ----
    // Text sizes before the text scale. Views take a step, never a number;
    // a size between steps goes one down, so no text outgrows its box.
    static constexpr int TYPE_FINE = 12, TYPE_MICRO = 14, TYPE_CAPTION = 16, TYPE_SMALL = 18,
                         TYPE_NOTE = 20, TYPE_BODY = 22, TYPE_LEAD = 24, TYPE_BUTTON = 26,
                         TYPE_HEADING = 28, TYPE_TITLE = 32, TYPE_DISPLAY = 36, TYPE_HERO = 40,
                         TYPE_BANNER = 44, TYPE_FLOAT = 64;

    // ---- fonts and text scale ----
    QFont font_regular;
    QFont font_bold;
    double font_scale_override = 1.0;
    double text_scale() const;
    // The phone arrangement (a phone, or forced in the options): larger text
    // and finger-sized targets.
    bool phone_arrangement() const;
    // Body text in the phone arrangement never drops below this (12 physical
    // px on a 540 px high phone, where the 810 high canvas shows at 2/3).
    static constexpr int PHONE_TEXT_MIN = 18;
    // A requested size times the text scale, rounded halves away from zero.
    int scaled(int size) const;
    // One of the two fonts at a scaled pixel size.
    QFont font(int size, bool bold) const;
    // Where the fonts came from: "asset", "file" or "family".
    QString font_source() const { return font_source_; }

    // ---- boxes ----
    BoxStyle panel_style(const QColor& bg = PAPER, int radius = 22, int border = 1,
                         const QColor& border_color = HAIRLINE) const;
    BoxStyle flat_style(const QColor& bg, int radius = 16, int border = 1,
                        const QColor& border_color = HAIRLINE) const;
    BoxStyle hud_style(const QString& kind, const QColor& fallback) const;

    // ---- containers and text ----
    Panel* panel(const QColor& bg = PAPER, int radius = 22, int border = 1,
                 const QColor& border_color = HAIRLINE) const;
    Panel* compact_panel(const QColor& bg = PAPER, int radius = 16) const;
    Label* label(const QString& text, int size = TYPE_HERO, const QColor& color = INK,
                 bool bold = false) const;
    Label* micro_label(const QString& text, const QColor& color = INK_SOFT) const;
    Panel* effect_chip(const QString& text, const QColor& color, int size = TYPE_CAPTION) const;
    // A small caption over a picture on a cream plate, so it reads over any
    // backdrop at any time of day; the plate takes the label.
    Panel* caption_plate(Label* caption) const;
    TextScrollPair text_scroll(const QString& text, int font_size, const QColor& color,
                               qreal height) const;
    Rule* hairline(bool vertical = false) const;

    // ---- touch ----
    // The least short side of a pressable item in the phone arrangement (44
    // physical px on a 540 px high phone) and the least room between two; the
    // desktop keeps its own sizes.
    static constexpr qreal TOUCH_MIN = 66, TOUCH_GAP = 12;
    // The least room between a card and the canvas edge, in every arrangement.
    static constexpr qreal CARD_EDGE = 24;
    qreal touch_min() const { return phone_arrangement() ? TOUCH_MIN : 0; }
    // A side (or a gap between neighbours), raised to the phone's least.
    qreal touch(qreal side) const { return std::max(side, touch_min()); }
    qreal touch_gap(qreal gap) const {
        return phone_arrangement() ? std::max(gap, TOUCH_GAP) : gap;
    }

    // ---- buttons ----
    Button* button(const QString& text, bool primary = false, int size = TYPE_BUTTON) const;
    Button* icon_button(const QString& icon_name, const QString& tooltip = {}, int size = 80,
                        int glyph_size = 46, bool plate = false) const;
    void set_ad_icon(Button* b, bool visible = true, int size = 24) const;

    // ---- colour lookups ----
    static QColor tone_color(const std::string& tone);
    static QColor effect_color(const std::string& kind);

    // ---- pictures ----
    // res_dir/rel when rel is a plain path into assets/ naming a regular file, else empty.
    QString asset(const QString& rel) const;
    bool asset_exists(const QString& rel) const;
    // A picture loaded without a test: when the file is missing, a drawn
    // stand-in of the given size, so every build shows something.
    QPixmap picture(const QString& rel, QSize standin = {128, 128}) const;

    // ---- motion ----
    void juice_button(Button* b);
    static void lock_button_scale(Button* b);
    static void unlock_button_scale(Button* b);
    static bool scale_locked(const QGraphicsObject* o);
    static void enter(QGraphicsObject* node, double delay = 0.0);
    static void stagger_children(QGraphicsItem* group, double base = 0.02, double step = 0.03);
    static void enter_pop(QGraphicsObject* node, double delay = 0.0, double from = 0.94);
    static void pop_card(QGraphicsObject* card, double from = 0.95, double duration = 0.2);
    static void pulse(QGraphicsObject* node, double amount = 1.08, double duration = 0.18);
    static void scale_control(QGraphicsObject* node, double target, double duration,
                              QEasingCurve::Type curve = QEasingCurve::OutQuad);
    static void hover_pop(Widget* node, double amount = 1.02);
    // Jolts a node to +swing and -swing `times` times, a `step` each way, then home.
    // Its offsets keep to whole pixels of the window: its cached texts and
    // pictures are then only moved, never drawn again for a fraction of one.
    static void shake(QGraphicsObject* node, QPointF swing = {6, -3}, int times = 3,
                      double step = 0.04);
    // A looping gentle swell; nothing in the game uses it yet.
    static void breathe(QGraphicsObject* node, double amount = 1.03, double period = 2.4);
    void float_text(QGraphicsItem* parent, const QString& text, QPointF at,
                    const QColor& color = ALERT_RED, int font_size = TYPE_LEAD) const;
    static void sparkle_burst(QGraphicsItem* parent, QPointF at, const QColor& color = GOLD,
                              int count = 12);
    static void sparkle_control(QGraphicsItem* parent, QGraphicsItem* node,
                                const QColor& color = GOLD, int count = 12);

    // Moves an item's scale pivot to its centre (of its size for widgets).
    static void center_pivot(QGraphicsObject* o);

  private:
    void choose_fonts();
    const Game* game_;
    Style* prev_ = nullptr;  // a test's own Style stands in for a while
    std::string res_dir_;
    QString font_source_;
};

// Runs every finite running animation of the items under root (or in the
// whole scene) to its end at once, repeating for animations that the ends
// start; looping ones keep running. Returns how many were ended.
int finish_animations(QGraphicsItem* root);
int finish_animations(QGraphicsScene* scene);

}  // namespace dl
