// The look kit: text scale, button state boxes, box factories, colour lookups
// and the picture-dependent factories.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QFontMetricsF>
#include <QTemporaryDir>

#include "kit/style.h"
#include "kit_util.h"
#include "model/game.h"
#include "model/plain_port.h"

using namespace dl;

namespace {

// A Game on a phone, for the 1.35 text scale.
struct Phone {
    // Members are declared in order of dependence: the port takes its paths from the folder, the
    // game takes the port, and the style takes a raw pointer to the game. Destruction runs in
    // reverse, so the style goes before the game it points to and the folder goes last. Reordering
    // them breaks that.
    QTemporaryDir dir;
    PlainPort port{dir.path().toStdString(), dir.path().toStdString()};
    std::unique_ptr<Game> game;
    std::unique_ptr<Style> style;
    explicit Phone(const std::string& os = "Android") {
        // The system name is set before the game and the style are built, so both see the right
        // platform from the start.
        port.os_name_ = os;
        port.quiet = true;
        game = std::make_unique<Game>(port, GameOptions{1, false});
        style = std::make_unique<Style>(game.get(), dir.path().toStdString());
    }
};

}  // namespace

TEST(KitStyle, TextScaleOnDesktopAndPhone) {
    Style& desk = Style::get();
    // The style's factories return bare pointers that nothing else holds, so a unique_ptr takes
    // each one that is not added to a scene.
    std::unique_ptr<Label> l(desk.label("稿", 26));
    EXPECT_EQ(l->font_size(), 26);
    std::unique_ptr<Button> b(desk.button("收 工"));
    EXPECT_EQ(b->font_size(), 26);

    Phone phone;
    Style& st = *phone.style;
    // Sizes are multiplied by 1.35 and rounded to the nearest whole number. 14 gives 18.9 and
    // becomes 19, which truncation would miss; 24 gives 32.4 and becomes 32, which rounding up
    // would miss.
    const std::pair<int, int> table[] = {{14, 19}, {17, 23}, {20, 27}, {22, 30},
                                         {24, 32}, {26, 35}, {34, 46}, {40, 54}};
    for (auto [asked, got] : table) {
        std::unique_ptr<Label> pl(st.label("稿", asked));
        EXPECT_EQ(pl->font_size(), got) << asked;
    }
    std::unique_ptr<Button> pb(st.button("收 工"));
    EXPECT_EQ(pb->font_size(), 35);
    EXPECT_EQ(pb->minimumHeight(), 78);  // not scaled
    // 19 is what a size of 14 comes to on a phone, so the small label goes through the same
    // scaling as the others.
    std::unique_ptr<Label> micro(st.micro_label("标签"));
    EXPECT_EQ(micro->font_size(), 19);
    EXPECT_TRUE(micro->text_font().bold());
    EXPECT_EQ(micro->color(), Style::INK_SOFT);

    // The override multiplies the phone's own factor; if it replaced it, 10 would come out as 20.
    st.font_scale_override = 2.0;
    std::unique_ptr<Label> twice(st.label("稿", 10));
    EXPECT_EQ(twice->font_size(), 27);  // 10 x 1.35 x 2
    std::unique_ptr<Label> before_change(desk.label("稿", 10));
    (void)before_change;
}

TEST(KitStyle, WebScalesOnlyWithTouch) {
    Phone web("Web");
    std::unique_ptr<Label> l(web.style->label("稿", 26));
    EXPECT_EQ(l->font_size(), 26);
    // Touch is switched on after the style was built and had already made a label. The scale
    // therefore has to be worked out when a label is made: a factor stored earlier would still
    // give 26 here instead of 35.
    web.port.touch_ = true;
    std::unique_ptr<Label> touch(web.style->label("稿", 26));
    EXPECT_EQ(touch->font_size(), 35);
}

TEST(KitStyle, ButtonStateBoxesAndCaptions) {
    Style& st = Style::get();
    std::unique_ptr<Button> p(st.button("收 工", true));
    std::unique_ptr<Button> s(st.button("再 想 想"));
    EXPECT_EQ(p->text(), "收 工");
    EXPECT_EQ(s->text(), "再 想 想");
    EXPECT_TRUE(p->text_font().bold());
    // QColor compares its stored channels exactly, so expected colours are built from the same
    // fractions as the style's, not from near 8-bit values.
    const QColor white42 = QColor::fromRgbF(1, 1, 1, 0.42f);
    struct Case {
        Button::State state;
        QColor primary_fill, secondary_fill;
    } cases[] = {
        {Button::Normal, Style::ROSE, QColor::fromRgbF(1, 1, 1, 0.88f)},
        {Button::Hover, QColor(0xA3, 0x5A, 0x6B), Qt::white},
        {Button::Pressed, Style::ROSE_DARK, Style::PAPER_DIM},
    };
    // The primary button changes its fill with the state but keeps one translucent white edge and
    // white text; the secondary one keeps the LINE edge and INK text.
    for (const Case& c : cases) {
        EXPECT_EQ(p->box(c.state).bg, c.primary_fill) << c.state;
        EXPECT_EQ(p->box(c.state).border_color, white42) << c.state;
        EXPECT_EQ(p->text_color(c.state), QColor(Qt::white));
        EXPECT_EQ(s->box(c.state).bg, c.secondary_fill) << c.state;
        EXPECT_EQ(s->box(c.state).border_color, Style::LINE);
        EXPECT_EQ(s->text_color(c.state), Style::INK);
    }
    // Primary and secondary buttons differ in colour alone: shape, padding and shadow are shared,
    // and once disabled both show the same grey fill, edge and text.
    for (Button* b : {p.get(), s.get()}) {
        const BoxStyle& box = b->box(Button::Normal);
        EXPECT_EQ(box.radius, 16);
        EXPECT_EQ(box.border, 1);
        EXPECT_EQ(box.margins, QMarginsF(24, 8, 24, 8));
        EXPECT_EQ(box.shadow_size, 3);
        EXPECT_EQ(box.shadow_offset, QPointF(0, 2));
        EXPECT_EQ(b->box(Button::Disabled).bg, QColor::fromRgbF(0.88f, 0.85f, 0.82f, 0.9f));
        EXPECT_EQ(b->box(Button::Disabled).border_color, Style::LINE);
        EXPECT_EQ(b->text_color(Button::Disabled), QColor::fromRgbF(0.56f, 0.51f, 0.47f));
        EXPECT_EQ(b->focus_box().ring, 0);  // no focus frame on text buttons
        EXPECT_EQ(b->minimumHeight(), 78);
    }
}

TEST(KitStyle, ButtonStatesFollowThePointer) {
    QGraphicsScene scene;
    Button* b = Style::get().button("收 工", true);
    // The scene takes ownership of the button here, so it stays a raw pointer and must not be
    // deleted by the test.
    scene.addItem(b);
    // The button covers x 100 to 300 and y 100 to 178, so (150, 130) is inside it and (500, 500)
    // well outside.
    b->setGeometry(100, 100, 200, 78);
    int clicks = 0;
    QObject::connect(b, &Button::clicked, [&] { ++clicks; });
    EXPECT_EQ(b->state(), Button::Normal);
    kit_test::hover(scene, {150, 130});
    EXPECT_EQ(b->state(), Button::Hover);
    kit_test::press(scene, {150, 130});
    EXPECT_EQ(b->state(), Button::Pressed);
    kit_test::release(scene, {150, 130});
    EXPECT_EQ(clicks, 1);
    // A press let go outside is no click.
    kit_test::press(scene, {150, 130});
    kit_test::release(scene, {500, 500});
    EXPECT_EQ(clicks, 1);
    // A click lock holds the click but keeps the look.
    b->set_click_locked(true);
    kit_test::click(scene, {150, 130});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->isEnabled());
    // The lock is lifted before disabling, so the last click can be stopped by the disabled state
    // alone.
    b->set_click_locked(false);
    b->set_disabled(true);
    EXPECT_EQ(b->state(), Button::Disabled);
    kit_test::click(scene, {150, 130});
    EXPECT_EQ(clicks, 1);
}

TEST(KitStyle, BoxFactories) {
    Style& st = Style::get();
    // A negative radius or border width is raised to 0, while the default margins and shadow stay
    // as they are.
    const BoxStyle odd = st.panel_style(Style::PAPER, -5, -1);
    EXPECT_EQ(odd.radius, 0);
    EXPECT_EQ(odd.border, 0);
    EXPECT_EQ(odd.margins, QMarginsF(24, 20, 24, 20));
    EXPECT_TRUE(odd.has_shadow());
    EXPECT_EQ(odd.shadow_size, 12);
    EXPECT_EQ(odd.shadow_offset, QPointF(0, 6));

    // A flat box has a default radius and a hairline edge but no padding, so whatever uses it must
    // bring its own margins.
    const BoxStyle flat = st.flat_style(Style::ROSE);
    EXPECT_EQ(flat.radius, 16);
    EXPECT_EQ(flat.border_color, Style::HAIRLINE);
    EXPECT_TRUE(flat.margins.isNull());
    EXPECT_FALSE(flat.has_shadow());

    std::unique_ptr<Panel> compact(st.compact_panel());
    EXPECT_EQ(compact->box().margins, QMarginsF(14, 12, 14, 12));
    EXPECT_EQ(compact->box().shadow_size, 8);
    EXPECT_EQ(compact->box().shadow_offset, QPointF(0, 4));

    std::unique_ptr<Panel> chip(st.effect_chip("+5 体力", Style::SAGE));
    // The chip derives both colours from the one it is given: the same hue at 12% opacity for the
    // fill and 38% for the edge.
    QColor fill = Style::SAGE, edge = Style::SAGE;
    fill.setAlphaF(0.12f);
    edge.setAlphaF(0.38f);
    EXPECT_EQ(chip->box().bg, fill);
    EXPECT_EQ(chip->box().border_color, edge);
    EXPECT_EQ(chip->box().radius, 10);
    EXPECT_EQ(chip->box().margins, QMarginsF(12, 6, 12, 6));
    // A fixed horizontal policy keeps the chip at its hint's width when a layout has room to
    // spare.
    EXPECT_EQ(chip->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    std::unique_ptr<Rule> rule(st.hairline());
    EXPECT_EQ(rule->maximumHeight(), 1);
    EXPECT_TRUE(rule->ignores_pointer());
    // Passing true turns the line upright, so the limit of 1 moves from height to width.
    std::unique_ptr<Rule> vrule(st.hairline(true));
    EXPECT_EQ(vrule->maximumWidth(), 1);
}

TEST(KitStyle, ColourLookups) {
    // An unknown or empty tone falls back to CREAM. "rose" is one of those, even though a ROSE
    // colour exists: tones are a separate set of names.
    const std::pair<const char*, QColor> tones[] = {{"peach", Style::PEACH}, {"mint", Style::MINT},
                                                    {"sky", Style::SKY},     {"gold", Style::GOLD},
                                                    {"paper", Style::PAPER}, {"", Style::CREAM},
                                                    {"rose", Style::CREAM}};
    for (auto [t, c] : tones) EXPECT_EQ(Style::tone_color(t), c) << t;
    // Effect kinds may share a colour, and an empty or unknown kind gets INK_SOFT, so a new kind
    // needs its own entry to stand out.
    const std::pair<const char*, QColor> kinds[] = {{"restore", Style::SAGE},
                                                    {"stamina_max", Style::GOLD_DARK},
                                                    {"cost_cut", QColor(0x4A, 0x6C, 0x8C)},
                                                    {"pay", Style::ROSE},
                                                    {"prof", Style::GOLD_DARK},
                                                    {"aff", Style::ROSE},
                                                    {"", Style::INK_SOFT},
                                                    {"luck", Style::INK_SOFT}};
    for (auto [k, c] : kinds) EXPECT_EQ(Style::effect_color(k), c) << k;
    EXPECT_EQ(Style::color("ROSE"), Style::ROSE);
    // Unlike the two lookups above, a name that is not found gives an invalid colour and no
    // fallback, so callers have to check isValid().
    EXPECT_FALSE(Style::color("NOPE").isValid());
}

TEST(KitStyle, IconButtonsAndTheAdIcon) {
    QTemporaryDir res;
    kit_test::add_picture(res, "assets/ui/icons_v2/icon_phone.png");
    kit_test::add_picture(res, "assets/ui/icons_v2/icon_ad.png", 48);
    Style st(nullptr, res.path().toStdString());
    // The inset is half of what the glyph leaves free, rounded: (64 - 40) / 2 = 12, and (81 - 46)
    // / 2 = 17.5 becomes 18. With a plate the radius is half the size, rounded down, so 81 gives
    // 40; without one it is 18 here.
    struct Case {
        int size, glyph;
        bool plate;
        qreal inset, radius;
    } cases[] = {{64, 40, true, 12, 32}, {80, 46, false, 17, 18}, {81, 46, true, 18, 40}};
    for (const Case& c : cases) {
        std::unique_ptr<Button> b(st.icon_button("icon_phone", "手机", c.size, c.glyph, c.plate));
        EXPECT_FALSE(b->glyph().isNull());
        EXPECT_EQ(b->glyph_inset(), c.inset) << c.size;
        EXPECT_EQ(b->box(Button::Normal).radius, c.radius) << c.size;
        EXPECT_EQ(b->minimumSize(), QSizeF(c.size, c.size));
        EXPECT_EQ(b->toolTip(), "手机");
        EXPECT_EQ(b->focus_box().ring, 2);
        EXPECT_EQ(b->focus_box().ring_expand, 2);
        EXPECT_TRUE(b->property("_juiced").toBool());
    }
    // A missing icon still yields a usable button, just with no glyph, so callers need no null
    // check on the button.
    std::unique_ptr<Button> none(st.icon_button("icon_missing"));
    EXPECT_TRUE(none->glyph().isNull());

    std::unique_ptr<Button> ad(st.button("看广告"));
    st.set_ad_icon(ad.get());
    EXPECT_FALSE(ad->icon().isNull());
    st.set_ad_icon(ad.get(), false);
    EXPECT_TRUE(ad->icon().isNull());
    st.set_ad_icon(nullptr);  // nothing happens
    Style bare(nullptr, "/nonexistent");
    bare.set_ad_icon(ad.get());
    EXPECT_TRUE(ad->icon().isNull());
}

TEST(KitStyle, MissingPicturesGetStandIns) {
    const QPixmap petal = Style::get().picture("assets/ui/particles/none_such.png", {40, 30});
    EXPECT_EQ(petal.size(), QSize(40, 30));
}

// Saves and tables name pictures: only a regular file under assets/ is ever
// opened; a FIFO, a device, a folder or a file outside gives the stand-in.
TEST(KitStyle, PicturesAreOnlyRegularFilesInTheAssets) {
    QTemporaryDir res, outside;
    kit_test::add_picture(res, "assets/props/ok.png");
    kit_test::add_picture(outside, "pic.png");
    const QByteArray props = QFile::encodeName(res.path() + "/assets/props/");
    // Opening a FIFO to read blocks until something writes to it, so the kind of file has to be
    // checked before any open; otherwise this test would hang.
    ASSERT_EQ(::mkfifo(props + "fifo.png", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", props + "zero.png"), 0);
    ASSERT_TRUE(QDir().mkpath(res.path() + "/assets/props/folder.png"));
    // A link is judged by what it leads to: this one reaches a regular file in the assets and is
    // accepted, while the link to a device is refused.
    ASSERT_EQ(::symlink(QFile::encodeName(res.path() + "/assets/props/ok.png"), props + "link.png"),
              0);
    Style st(nullptr, res.path().toStdString());
    // Several refused paths do lead to a real picture: the climb out to the other folder, the
    // doubled slash, the leading "./" and the absolute path. They are turned away for how they are
    // written or where they lead, not because nothing is there.
    const struct {
        QString rel;
        bool opened;
    } cases[] = {
        {"assets/props/ok.png", true},
        {"assets/props/link.png", true},  // an installer's link to a picture
        {"assets/props/fifo.png", false},
        {"assets/props/zero.png", false},
        {"assets/props/folder.png", false},
        {"assets/props/none.png", false},
        {"assets/../" + QDir(res.path()).relativeFilePath(outside.path() + "/pic.png"), false},
        {"assets/props/../ok.png", false},
        {"assets//props/ok.png", false},
        {"./assets/props/ok.png", false},
        {outside.path() + "/pic.png", false},
        {"props/ok.png", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rel.toStdString());
        ASSERT_EQ(!st.asset(c.rel).isEmpty(), c.opened);
        EXPECT_EQ(st.asset_exists(c.rel), c.opened);
        EXPECT_EQ(st.picture(c.rel, {40, 30}).size(), c.opened ? QSize(32, 32) : QSize(40, 30));
    }
}

TEST(KitStyle, FontsHaveCjkGlyphs) {
    const QFontMetricsF fm(Style::get().font(26, true));
    EXPECT_TRUE(fm.inFont(QChar(0x7A3F)));  // 稿
    EXPECT_TRUE(Style::get().font_bold.bold());
    EXPECT_FALSE(Style::get().font_regular.bold());
}

TEST(KitStyle, HudCapsUseTheirPictureOrADrawnBox) {
    // The name is completed to assets/ui/panels/hud_<name>.png. With no such file the cap is a
    // drawn box filled with the colour passed in.
    const BoxStyle drawn = Style::get().hud_style("none_such", Style::PEACH);
    EXPECT_TRUE(drawn.patch.isNull());
    EXPECT_EQ(drawn.bg, Style::PEACH);
    EXPECT_EQ(drawn.radius, 22);
    EXPECT_EQ(drawn.border, 2);
    EXPECT_EQ(drawn.border_color, QColor::fromRgbF(1, 1, 1, 0.55f));
    QTemporaryDir res;
    // The picture is 128 pixels a side, larger than its fixed edges together: 48 + 48 across and
    // 40 + 40 down leave a middle of 32x48.
    kit_test::add_picture(res, "assets/ui/panels/hud_day.png", 128);
    Style st(nullptr, res.path().toStdString());
    const BoxStyle pic = st.hud_style("day", Style::PEACH);
    EXPECT_FALSE(pic.patch.isNull());
    EXPECT_EQ(pic.patch_edges, QMarginsF(48, 40, 48, 40));
    EXPECT_EQ(pic.margins, QMarginsF(22, 10, 22, 10));
}
