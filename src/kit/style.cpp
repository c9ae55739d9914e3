/*
 * Builds the game's look: a fixed palette, two font faces, box styles and the widgets made from
 * them. Construction loads the fonts and makes the object the current Style, which get() hands
 * out. The widget factories combine box styles with text sized by font(), where the phone
 * arrangement and the font override count, and return new objects for the caller to place. Picture
 * names pass through asset(), which answers with an empty path for what may not be opened; callers
 * then fall back to a plain box, a drawn blot or no glyph.
 */
#include "kit/style.h"

#include <algorithm>

#include <sys/stat.h>

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QScreen>
#include <cmath>

#include "kit/picture_cache.h"
#include "model/game.h"
#include "model/json.h"
#include "model/load_checks.h"

namespace dl {

namespace {
// The Style made last and still alive, or null before the first one. It is a bare pointer: the
// Style belongs to whoever made it.
Style* g_style = nullptr;
QColor rgbf(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
}  // namespace

// Whole bytes: constant-initialised, so other files' constants may copy them.
const QColor Style::CREAM(0xFF, 0xF8, 0xF1);
// The fourth number is alpha out of 255, so this white lets about 6% of the ground through.
const QColor Style::PAPER(0xFF, 0xFF, 0xFF, 240);
const QColor Style::PAPER_DIM(0xF8, 0xF0, 0xE7);
const QColor Style::PAPER_2(0xFF, 0xFD, 0xF8);
const QColor Style::INK(0x3F, 0x33, 0x2C);
const QColor Style::INK_SOFT(0x6A, 0x5C, 0x51);
const QColor Style::PINK(0xF2, 0xA6, 0xB5);
const QColor Style::ROSE(0xAA, 0x5E, 0x6F);
const QColor Style::ROSE_DARK(0x98, 0x4D, 0x5F);
const QColor Style::ROSE_SOFT(0xF8, 0xE6, 0xE9);
const QColor Style::PEACH(0xF6, 0xC9, 0xBE);
const QColor Style::MINT(0xBF, 0xE3, 0xD0);
const QColor Style::SKY(0xA9, 0xC7, 0xE8);
const QColor Style::GOLD(0xE8, 0xB9, 0x5A);
const QColor Style::GOLD_DARK(0x83, 0x5D, 0x1C);
const QColor Style::SAGE(0x4E, 0x6B, 0x59);
const QColor Style::DANGER(0xA8, 0x44, 0x3C);
// The same brown as HAIRLINE, a little stronger: alpha 36 is about 14%, 28 about 11%. Being tints,
// they follow whatever ground they are drawn on.
const QColor Style::LINE(0x52, 0x3D, 0x33, 36);
const QColor Style::HAIRLINE(0x52, 0x3D, 0x33, 28);
const QColor Style::WHITE(0xFF, 0xFF, 0xFF);
const QColor Style::ALERT_RED(0x9F, 0x4A, 0x3F);
const QColor Style::HOT_RED(0xE4, 0x57, 0x2E);
const QColor Style::DOT_PINK(0xF0, 0x8C, 0xB0);
const QColor Style::GAIN_GREEN(0x3E, 0x6E, 0x49);
const QColor Style::ROSE_MUTED(0x79, 0x5D, 0x64);
const QColor Style::ROSE_LINE(0xF0, 0xC8, 0xCF);
const QColor Style::PLAYER_GREEN(0x3F, 0x6E, 0x4E);
const QColor Style::INK_BROWN(0x5A, 0x3E, 0x30);
const QColor Style::ROSE_BRIGHT(0xE8, 0x79, 0x8F);
const QColor Style::NIGHT(0x0D, 0x0A, 0x09);
const QColor Style::SHADE(0x1A, 0x12, 0x12);
const QColor Style::SHADE_WARM(0x29, 0x17, 0x14);
const QColor Style::HALO_DARK(0x2E, 0x1F, 0x1A);
const QColor Style::SHADOW(0x57, 0x3B, 0x2E);
const QColor Style::TRACK(0xE0, 0xD6, 0xCC);
const QColor Style::SAND(0xEA, 0xDA, 0xCC);
const QColor Style::LOCKED_PAPER(0xED, 0xE8, 0xE3);
const QColor Style::LOCKED_GREY(0x8A, 0x84, 0x80);
const QColor Style::WOOD_EDGE(0x9C, 0x7A, 0x5E);
const QColor Style::MINT_SOFT(0xE6, 0xF3, 0xEA);
const QColor Style::BAR_LOW(0xC9, 0x55, 0x3F);
const QColor Style::BAR_MID(0xE0, 0xA3, 0x3E);
const QColor Style::BAR_HIGH(0x6F, 0xA3, 0x5B);
const QColor Style::RISE_AMBER(0xCC, 0x85, 0x29);
const QColor Style::FALL_ROSE(0xDB, 0x61, 0x75);
const QColor Style::GOLD_LIGHT(0xF2, 0xC1, 0x4E);
const QColor Style::GRASS(0x7B, 0xC9, 0x6F);
const QColor Style::APRICOT(0xFF, 0xD9, 0xA0);
const QColor Style::LILAC(0xC7, 0xB3, 0xE5);
const QColor Style::SPRING(0x9E, 0xD6, 0xA8);
const QColor Style::GREY(0xBF, 0xBF, 0xBF);
const QColor Style::DUST(0xFF, 0xF0, 0xD8);
const QColor Style::DUST_DUSK(0xC8, 0xDA, 0xF2);
const QColor Style::LEAF(0xE8, 0xF0, 0xD0);
const QColor Style::SPARKLE(0xE4, 0xF4, 0xFF);
const QColor Style::BLUSH(0xFF, 0xDC, 0xE4);
const QColor Style::GLOW_WARM(0xFF, 0xE6, 0xC8);

Style::Style(const Game* game, std::string res_dir) : game_(game), res_dir_(std::move(res_dir)) {
    // Wrapped labels change height with their width: nested layouts must hear
    // of it at once, not a frame later.
    QGraphicsLayout::setInstantInvalidatePropagation(true);
    // The pixmap cache holds the item caches of what is on screen; the window
    // sizes it (GameWindow), pictures themselves are not kept there.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 40 * 1024));
    // Looks for the bundled font through asset(), which needs res_dir_, so it cannot run before
    // the initialiser list has set that. Font loading also needs the QGuiApplication to exist.
    choose_fonts();
    // Remembers the Style in force, so that a second one can take over for a while and hand back.
    // This works as a stack: the Style made last has to be destroyed first, since prev_ does not
    // keep its target alive.
    prev_ = g_style;
    g_style = this;
}

Style::~Style() {
    // A Style that is no longer the current one leaves g_style alone, so it does not push out the
    // one made after it.
    if (g_style == this) g_style = prev_;
}

Style& Style::get() {
    // Needs a live Style, as there is no null check here; touch_min_side() is the call that also
    // answers without one.
    return *g_style;
}

qreal touch_min_side() {
    return g_style ? g_style->touch_min() : 0;
}

QColor Style::color(const QString& name) {
    // Pairs each palette name with a pointer to its constant. A new constant needs a row here as
    // well before it can be found by name.
    static const std::pair<const char*, const QColor*> table[] = {{"CREAM", &CREAM},
                                                                  {"PAPER", &PAPER},
                                                                  {"PAPER_DIM", &PAPER_DIM},
                                                                  {"PAPER_2", &PAPER_2},
                                                                  {"INK", &INK},
                                                                  {"INK_SOFT", &INK_SOFT},
                                                                  {"PINK", &PINK},
                                                                  {"ROSE", &ROSE},
                                                                  {"ROSE_DARK", &ROSE_DARK},
                                                                  {"ROSE_SOFT", &ROSE_SOFT},
                                                                  {"PEACH", &PEACH},
                                                                  {"MINT", &MINT},
                                                                  {"SKY", &SKY},
                                                                  {"GOLD", &GOLD},
                                                                  {"GOLD_DARK", &GOLD_DARK},
                                                                  {"SAGE", &SAGE},
                                                                  {"DANGER", &DANGER},
                                                                  {"LINE", &LINE},
                                                                  {"HAIRLINE", &HAIRLINE},
                                                                  {"WHITE", &WHITE},
                                                                  {"ALERT_RED", &ALERT_RED},
                                                                  {"HOT_RED", &HOT_RED},
                                                                  {"DOT_PINK", &DOT_PINK},
                                                                  {"GAIN_GREEN", &GAIN_GREEN},
                                                                  {"ROSE_MUTED", &ROSE_MUTED},
                                                                  {"ROSE_LINE", &ROSE_LINE},
                                                                  {"PLAYER_GREEN", &PLAYER_GREEN},
                                                                  {"INK_BROWN", &INK_BROWN},
                                                                  {"ROSE_BRIGHT", &ROSE_BRIGHT},
                                                                  {"NIGHT", &NIGHT},
                                                                  {"SHADE", &SHADE},
                                                                  {"SHADE_WARM", &SHADE_WARM},
                                                                  {"HALO_DARK", &HALO_DARK},
                                                                  {"SHADOW", &SHADOW},
                                                                  {"TRACK", &TRACK},
                                                                  {"SAND", &SAND},
                                                                  {"LOCKED_PAPER", &LOCKED_PAPER},
                                                                  {"LOCKED_GREY", &LOCKED_GREY},
                                                                  {"WOOD_EDGE", &WOOD_EDGE},
                                                                  {"MINT_SOFT", &MINT_SOFT},
                                                                  {"BAR_LOW", &BAR_LOW},
                                                                  {"BAR_MID", &BAR_MID},
                                                                  {"BAR_HIGH", &BAR_HIGH},
                                                                  {"RISE_AMBER", &RISE_AMBER},
                                                                  {"FALL_ROSE", &FALL_ROSE},
                                                                  {"GOLD_LIGHT", &GOLD_LIGHT},
                                                                  {"GRASS", &GRASS},
                                                                  {"APRICOT", &APRICOT},
                                                                  {"LILAC", &LILAC},
                                                                  {"SPRING", &SPRING},
                                                                  {"GREY", &GREY},
                                                                  {"DUST", &DUST},
                                                                  {"DUST_DUSK", &DUST_DUSK},
                                                                  {"LEAF", &LEAF},
                                                                  {"SPARKLE", &SPARKLE},
                                                                  {"BLUSH", &BLUSH},
                                                                  {"GLOW_WARM", &GLOW_WARM}};
    // Compares whole names with case, so "ROSE" matches and "rose" does not.
    for (const auto& [n, c] : table)
        if (name == QLatin1String(n)) return *c;
    // An unknown name gives an invalid QColor, which callers can tell apart from black with
    // isValid().
    return {};
}

QColor Style::with_alpha(const QColor& c, double alpha) {
    QColor out = c;
    // Replaces the alpha instead of multiplying it: PAPER, whose own alpha is 240, comes out at
    // one half for 0.5, not at a little under.
    out.setAlphaF(float(alpha));
    return out;
}

QColor Style::hex(const std::string& six, const QColor& fallback) {
    const QString h = QString::fromStdString(six);
    // Takes the digits with or without the leading mark, so both "F2A6B5" and "#F2A6B5" give the
    // same pink.
    const QColor c(h.startsWith(QLatin1Char('#')) ? h : QLatin1Char('#') + h);
    // Empty text and text that QColor cannot parse both end in the fallback, so the result is as
    // valid as the fallback the caller passed.
    return six.empty() || !c.isValid() ? fallback : c;
}

namespace {
// Relative luminance as WCAG defines it: the sRGB channels are made linear first, then weighted by
// how bright the eye finds them. Black gives 0 and white gives 1. Alpha plays no part, so a
// translucent colour has to be mixed with its ground before it is measured.
qreal luminance(const QColor& c) {
    auto lin = [](qreal v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
}  // namespace

qreal Style::contrast(const QColor& a, const QColor& b) {
    const qreal la = luminance(a), lb = luminance(b);
    // Sorting by brightness makes the order of the arguments irrelevant. The range runs from 1 for
    // equal colours to 21 for black on white, which is 1.05 / 0.05.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Style::readable(const QColor& c, const QColor& ground, qreal need) {
    // A little over what is needed: the ground under a panel is seldom quite its colour.
    constexpr qreal SPARE = 0.5;
    QColor out = c;
    // Darkens in steps of 4%: full strength, then 96%, 92% and so on, each worked out from c
    // itself so that rounding does not pile up. With a need of 4.5 it stops at the first shade
    // reaching 5.0. The last shade tried is 4%, and that is returned whatever its contrast. As it
    // moves towards black, it suits light grounds.
    for (int f = 100; f > 0 && contrast(out, ground) < need + SPARE; f -= 4)
        out = QColor::fromRgbF(c.redF() * f / 100.0, c.greenF() * f / 100.0, c.blueF() * f / 100.0,
                               c.alphaF());
    return out;
}

// ---- fonts ----

void Style::choose_fonts() {
    const QString asset_font = asset("assets/fonts/NotoSansSC-VF.ttf");
    if (QFileInfo::exists(asset_font)) {
        // A font that cannot be loaded gives the id -1, and that id has no families, so a broken
        // file falls through to the system fonts below just as a missing one does.
        const int id = QFontDatabase::addApplicationFont(asset_font);
        const QStringList fam = QFontDatabase::applicationFontFamilies(id);
        if (!fam.isEmpty()) {
            font_regular = QFont(fam.first());
            font_regular.setWeight(QFont::Normal);
            // The same face drawn heavier; Qt emboldens synthetically when the
            // face has no heavier instance.
            font_bold = font_regular;
            // Set on a copy, after the assignment, so the regular face keeps its normal weight.
            font_bold.setBold(true);
            font_source_ = "asset";
            return;
        }
    }
    // Used for a face whose file is not found. Qt goes through the list in order, and the generic
    // last entry leaves the choice to the system.
    const QStringList families = {"Microsoft YaHei", "SimHei", "Noto Sans CJK SC", "sans-serif"};
    // Registers a font file and returns its first family name. An empty string stands for both a
    // missing file and one Qt cannot read, so callers have one test to make.
    auto from_file = [](const QString& path) -> QString {
        if (!QFileInfo::exists(path)) return {};
        const QStringList fam =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
        return fam.isEmpty() ? QString() : fam.first();
    };
    font_source_ = "family";
    const QString reg_file = from_file("C:/Windows/Fonts/msyh.ttc");
    if (!reg_file.isEmpty()) {
        font_regular = QFont(reg_file);
        // Tells where the regular face came from; the bold one is looked up separately below and
        // does not change it, so the two can come from different sources.
        font_source_ = "file";
    } else {
        font_regular = QFont();
        font_regular.setFamilies(families);
    }
    font_regular.setWeight(QFont::Normal);
    const QString bold_file = from_file("C:/Windows/Fonts/msyhbd.ttc");
    if (!bold_file.isEmpty()) {
        font_bold = QFont(bold_file);
    } else {
        font_bold = QFont();
        font_bold.setFamilies(families);
    }
    font_bold.setWeight(QFont::Bold);
    for (QFont* f : {&font_regular, &font_bold}) {
        // Hints to the font matcher: if no listed family is installed, it should still settle on a
        // face without serifs.
        f->setStyleHint(QFont::SansSerif);
        f->setHintingPreference(QFont::PreferNoHinting);  // scaled canvases look even
    }
}

bool Style::phone_arrangement() const {
    // With no game, as in a tool or a test that passes null, the answer is the desktop
    // arrangement. The saved force_mobile_style switch gives a desktop the phone's look. It is
    // read afresh on each call, so widgets built earlier keep the sizes they were made with.
    return game_ && (game_->is_mobile_platform() || game_->state().force_mobile_style);
}

double Style::text_scale() const {
    // The override multiplies the phone factor and does not replace it: an override of 1.2 on a
    // phone gives 1.62.
    return (phone_arrangement() ? 1.35 : 1.0) * font_scale_override;
}

int Style::scaled(int size) const {
    // Size 14 on a phone with an override of 1 is 18.9 and becomes 19.
    return round_half_away(size * text_scale());
}

QFont Style::font(int size, bool bold) const {
    QFont f = bold ? font_bold : font_regular;
    const int least = phone_arrangement() ? PHONE_TEXT_MIN : 1;
    // The floor is applied after scaling, so on a phone even a small override cannot push text
    // below PHONE_TEXT_MIN. Elsewhere the floor is 1, because Qt rejects a pixel size of zero or
    // less.
    f.setPixelSize(std::max(least, scaled(size)));
    return f;
}

// ---- boxes ----

BoxStyle Style::panel_style(const QColor& bg, int radius, int border,
                            const QColor& border_color) const {
    // A panel is a flat box with inner margins and a soft drop shadow.
    BoxStyle b = flat_style(bg, radius, border, border_color);
    // Set after flat_style, which fills in just the ground, the corners and the border. Callers
    // wanting a tighter panel change these fields on the returned copy, as compact_panel does.
    b.margins = QMarginsF(24, 20, 24, 20);
    b.shadow_color = rgbf(0.34, 0.23, 0.18, 0.09);
    b.shadow_size = 12;
    b.shadow_offset = QPointF(0, 6);
    return b;
}

BoxStyle Style::flat_style(const QColor& bg, int radius, int border,
                           const QColor& border_color) const {
    BoxStyle b;
    b.bg = bg;
    // Negative radii and borders count as none.
    b.radius = std::max(0, radius);
    b.border = std::max(0, border);
    b.border_color = border_color;
    return b;
}

BoxStyle Style::hud_style(const QString& kind, const QColor& fallback) const {
    // The kind becomes part of the file name: "top" looks for hud_top.png.
    const QString rel = QStringLiteral("assets/ui/panels/hud_%1.png").arg(kind);
    if (asset_exists(rel)) {
        BoxStyle b;
        b.patch = pictures().load(asset(rel));  // its edges are in the file's pixels
        // The edges are measured in the picture's own pixels, which is why it is loaded without a
        // size. Scaling the picture while leaving these numbers alone would cut it in the wrong
        // places.
        b.patch_edges = QMarginsF(48, 40, 48, 40);
        b.margins = QMarginsF(22, 10, 22, 10);
        return b;
    }
    // Without the picture the HUD gets an ordinary panel in the caller's colour, with a half-clear
    // white border.
    return panel_style(fallback, 22, 2, rgbf(1, 1, 1, 0.55));
}

// ---- containers and text ----

Panel* Style::panel(const QColor& bg, int radius, int border, const QColor& border_color) const {
    return new Panel(panel_style(bg, radius, border, border_color));
}

Panel* Style::compact_panel(const QColor& bg, int radius) const {
    BoxStyle b = panel_style(bg, radius, 1, HAIRLINE);
    // Overrides the roomier margins and the deeper shadow that panel_style has just set, so these
    // lines must stay after that call.
    b.margins = QMarginsF(14, 12, 14, 12);
    b.shadow_size = 8;
    b.shadow_offset = QPointF(0, 4);
    return new Panel(b);
}

Label* Style::label(const QString& text, int size, const QColor& color, bool bold) const {
    auto* l = new Label(text);
    // The size passed in is the unscaled one; font() applies the text scale. Passing an already
    // scaled size would enlarge the text twice.
    l->set_font(font(size, bold));
    l->set_color(color);
    return l;
}

Label* Style::micro_label(const QString& text, const QColor& color) const {
    return label(text, TYPE_MICRO, color, true);
}

Panel* Style::effect_chip(const QString& text, const QColor& color, int size) const {
    QColor fill = color, edge = color;
    // The 0.12 comes back in the mix for `ground` below, as 0.88 of PAPER_2 and 0.12 of the
    // colour. Change them together, or the contrast is measured against a shade that is not the
    // one drawn. For SAGE the red channel is 255 * 0.88 + 78 * 0.12, about 234.
    fill.setAlphaF(0.12f);
    edge.setAlphaF(0.38f);
    BoxStyle b = flat_style(fill, 10, 1, edge);
    b.margins = QMarginsF(12, 6, 12, 6);
    auto* chip = new Panel(b);
    // The text takes a deeper shade of the chip's colour where the tint is too light for it.
    const QColor ground = QColor::fromRgbF(PAPER_2.redF() * 0.88 + color.redF() * 0.12,
                                           PAPER_2.greenF() * 0.88 + color.greenF() * 0.12,
                                           PAPER_2.blueF() * 0.88 + color.blueF() * 0.12);
    // Measured against the mixed, opaque ground, since contrast() ignores alpha and would take the
    // faint fill for the full colour.
    auto* l = label(text, size, readable(color, ground), true);
    l->set_ignore_pointer(true);
    chip->add(l);
    chip->set_shrink(true);
    return chip;
}

Panel* Style::caption_plate(Label* caption) const {
    BoxStyle b = flat_style(PAPER_2, 10, 0);
    b.margins = QMarginsF(10, 2, 10, 2);
    auto* plate = new Panel(b);
    plate->set_ignore_pointer(true);
    // Recolours the caller's own label in place. The plate is opaque PAPER_2, so no mixing is
    // needed here as it is in effect_chip.
    caption->set_color(readable(caption->color(), PAPER_2));
    plate->add(caption);
    plate->set_shrink(true);
    return plate;
}

TextScrollPair Style::text_scroll(const QString& text, int font_size, const QColor& color,
                                  qreal height) const {
    // Hands back both parts: the scroll area for the layout, and the label inside it so that the
    // text can be changed later.
    TextScrollPair pair;
    pair.scroll = new ScrollArea;
    // Minimum and preferred height are the same, so the area asks for this height however long the
    // text is, and the rest is reached by scrolling. The width takes what the layout has to spare.
    pair.scroll->setMinimumHeight(height);
    pair.scroll->setPreferredHeight(height);
    pair.scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pair.label = label(text, font_size, color, false);
    // Breaks inside words too, so a long run without spaces does not widen the content past the
    // area.
    pair.label->set_wrap(Label::Wrap::Anywhere);
    pair.scroll->set_content(pair.label);
    return pair;
}

Rule* Style::hairline(bool vertical) const {
    auto* r = new Rule(vertical, HAIRLINE);
    // A rule is decoration, so it takes no part in pointer handling.
    r->set_ignore_pointer(true);
    return r;
}

// ---- buttons ----

Button* Style::button(const QString& text, bool primary, int size) const {
    auto* b = new Button(text);
    b->set_font(font(size, true));
    // The fill and edge given here are placeholders that state_box replaces. What the states share
    // is the shape: corners, margins and shadow, so a button does not change size as it is hovered
    // or pressed.
    BoxStyle base = flat_style(Qt::white, 16, 1, LINE);
    base.margins = QMarginsF(24, 8, 24, 8);
    base.shadow_color = rgbf(0.35, 0.23, 0.18, 0.07);
    base.shadow_size = 3;
    base.shadow_offset = QPointF(0, 2);
    const QColor white42 = rgbf(1, 1, 1, 0.42);
    auto state_box = [&](const QColor& fill, const QColor& edge) {
        BoxStyle s = base;
        s.bg = fill;
        s.border_color = edge;
        return s;
    };
    if (primary) {
        b->set_box(Button::Normal, state_box(ROSE, white42));
        b->set_box(Button::Hover, state_box(QColor(0xA3, 0x5A, 0x6B), white42));
        b->set_box(Button::Pressed, state_box(ROSE_DARK, white42));
        for (auto s : {Button::Normal, Button::Hover, Button::Pressed})
            b->set_text_color(s, Qt::white);
    } else {
        b->set_box(Button::Normal, state_box(rgbf(1, 1, 1, 0.88), LINE));
        b->set_box(Button::Hover, state_box(Qt::white, LINE));
        b->set_box(Button::Pressed, state_box(PAPER_DIM, LINE));
        for (auto s : {Button::Normal, Button::Hover, Button::Pressed}) b->set_text_color(s, INK);
    }
    // Both kinds of button look the same when disabled, so this stands outside the branch.
    b->set_box(Button::Disabled, state_box(rgbf(0.88, 0.85, 0.82, 0.9), LINE));
    b->set_text_color(Button::Disabled, rgbf(0.56, 0.51, 0.47));
    b->setMinimumHeight(78);
    // A dynamic property, so code holding just the widget can ask which kind of button it is.
    b->setProperty("primary", primary);
    return b;
}

Button* Style::icon_button(const QString& icon_name, const QString& tooltip, int size,
                           int glyph_size, bool plate) const {
    auto* b = new Button;
    b->setToolTip(tooltip);
    b->setCursor(QCursor(Qt::PointingHandCursor));
    // On the phone the plate grows to a finger's size; the glyph keeps its own.
    const int side = int(touch(size));
    glyph_size += side - size;
    size = side;
    b->setMinimumSize(size, size);
    b->setPreferredSize(size, size);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Half the side makes the plate a full circle; without a plate the hover and pressed boxes are
    // rounded squares.
    const int radius = plate ? size / 2 : 18;
    BoxStyle normal;
    // With no plate the resting box gets nothing but its radius and otherwise keeps BoxStyle's
    // defaults.
    normal.radius = radius;
    if (plate) {
        normal.bg = rgbf(1.0, 0.98, 0.95, 0.82);
        normal.shadow_color = rgbf(0.28, 0.20, 0.16, 0.14);
        normal.shadow_size = 8;
        normal.shadow_offset = QPointF(0, 3);
    }
    BoxStyle hover;
    hover.radius = radius;
    // With a plate, hovering makes an already light disc nearly solid; without one, a fainter
    // patch appears behind the glyph.
    hover.bg = rgbf(1, 1, 1, plate ? 0.96 : 0.55);
    BoxStyle pressed;
    pressed.radius = radius;
    pressed.bg = rgbf(0.96, 0.91, 0.88, 0.85);
    b->set_box(Button::Normal, normal);
    b->set_box(Button::Hover, hover);
    b->set_box(Button::Pressed, pressed);
    b->set_box(Button::Disabled, normal);
    // The focus ring lives in its own box, so it can appear over whichever state the button is in.
    // Its radius has to match the one above to follow the outline.
    b->focus_box().radius = radius;
    b->focus_box().ring = 2;
    b->focus_box().ring_color = ROSE;
    b->focus_box().ring_expand = 2;
    const QString rel = QStringLiteral("assets/ui/icons_v2/%1.png").arg(icon_name);
    // The inset is rounded to a whole unit, and the glyph's side is then worked out from it so
    // that the glyph stays centred. A button of 57 with a glyph of 32 has an inset of 12.5,
    // rounded to 13, which leaves a side of 31.
    const qreal inset = std::round((size - glyph_size) / 2.0);
    const qreal glyph_side = size - 2 * inset;
    // A missing picture is skipped and the button stays usable without a glyph.
    if (asset_exists(rel)) b->set_glyph(shown_picture(asset(rel), {glyph_side, glyph_side}), inset);
    b->setProperty("icon_name", icon_name);
    // The factories are const, while juice_button is not, hence the cast.
    const_cast<Style*>(this)->juice_button(b);
    return b;
}

void Style::set_ad_icon(Button* b, bool visible, int size) const {
    if (!b) return;
    // Hiding the icon and not finding its file end the same way: an empty pixmap of size 0, which
    // also clears an icon set earlier. The method can therefore be called again whenever the state
    // changes.
    const QString rel = QStringLiteral("assets/ui/icons_v2/icon_ad.png");
    if (visible && asset_exists(rel))
        b->set_icon(pictures().load(asset(rel)), size);  // its width lays the button out
    else
        b->set_icon(QPixmap(), 0);
}

// ---- colour lookups ----

QColor Style::tone_color(const std::string& tone) {
    if (tone == "peach") return PEACH;
    if (tone == "mint") return MINT;
    if (tone == "sky") return SKY;
    if (tone == "gold") return GOLD;
    if (tone == "paper") return PAPER;
    // Unknown tones, the empty string included, get the cream ground.
    return CREAM;
}

QColor Style::effect_color(const std::string& kind) {
    if (kind == "restore") return SAGE;
    // Kinds that share a colour are grouped on one line; a kind not listed falls through to the
    // soft ink at the end.
    if (kind == "stamina_max" || kind == "prof") return GOLD_DARK;
    if (kind == "cost_cut") return QColor(0x4A, 0x6C, 0x8C);
    if (kind == "pay" || kind == "aff") return ROSE;
    return INK_SOFT;
}

// ---- pictures ----

QString Style::asset(const QString& rel) const {
    // Saves and tables name pictures: only a plain path into assets/ that holds
    // a regular file is ever opened (a FIFO would hang the read, a device never end).
    if (!is_plain_asset_path(rel.toStdString())) return {};
    const QString path = QString::fromStdString(res_dir_) + QLatin1Char('/') + rel;
    struct stat st {};
    // stat follows links, so a link is judged by what it points to. A missing file and anything
    // that is not a regular file both give an empty path, the one sign of failure that
    // asset_exists, picture and the font lookup test for.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return path;
}

bool Style::asset_exists(const QString& rel) const {
    return !asset(rel).isEmpty();
}

QPixmap Style::picture(const QString& rel, QSize standin) const {
    // Read past the pixmap cache: a picture lives as long as the items that
    // show it, and does not crowd out their caches once its place is left.
    const QString path = asset(rel);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage read = path.isEmpty() ? QImage() : reader.read();
    if (!read.isNull()) return QPixmap::fromImage(std::move(read));  // no second copy
    // A soft round blot: reads as a petal, a light spot or an icon placeholder.
    QImage img(standin, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so it must be cleared before anything translucent
    // is painted on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(standin));
    // The shape is picked by words in the path. The petal is tested first, so a path holding both
    // words gets a petal.
    if (rel.contains(QLatin1String("petal"))) {
        QPainterPath petal;
        const qreal w = r.width(), h = r.height();
        // Two curves down the right side and back up the left, in fractions of the size: on a
        // 100x100 image it starts at (50, 6), turns at (50, 94) and closes where it began.
        petal.moveTo(w * 0.5, h * 0.06);
        petal.cubicTo(w * 0.95, h * 0.25, w * 0.88, h * 0.8, w * 0.5, h * 0.94);
        petal.cubicTo(w * 0.12, h * 0.8, w * 0.05, h * 0.25, w * 0.5, h * 0.06);
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, QColor(255, 250, 252));
        g.setColorAt(1, QColor(255, 214, 226));
        p.fillPath(petal, g);
    } else if (rel.contains(QLatin1String("particles"))) {
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0, QColor(255, 255, 255, 255));
        // Opacity falls to 150 of 255 just past half way and to nothing at the rim, so the spot
        // has no hard edge.
        g.setColorAt(0.55, QColor(255, 255, 255, 150));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
    } else {
        // The outline is a sixteenth of the width but at least 2: 4 for a width of 64, 2 for 32
        // and below. The 12% inset keeps the stroke, half of which lies outside the ellipse,
        // within the image.
        p.setPen(QPen(INK_SOFT, std::max(2.0, r.width() / 16)));
        p.setBrush(ROSE_SOFT);
        p.drawEllipse(
            r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12));
    }
    // The painter has to let go of the image before it is turned into a pixmap.
    p.end();
    return QPixmap::fromImage(img);
}

}  // namespace dl
