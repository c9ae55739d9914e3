// The layout audit's rules on small scenes: each fault is found, and the
// look-alikes that are not faults (a shadow copy, a scroll area with its cue,
// a dim over the view beneath, a button scrolled out of its area) are not.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <functional>

#include "dev/layout_audit.h"
#include "kit/modal_card.h"
#include "kit/style.h"
#include "kit/view.h"
#include "kit_util.h"
#include "ui/common/cinema_fx.h"
#include "ui/common/value_slider.h"

using namespace dl;

namespace {

// Builds small scenes on a 1440 by 810 canvas and compares what layout_audit finds in them with
// what each scene should give. The helpers place labels, buttons, panels, scroll areas and sliders
// at exact sizes, and the table in cases() pairs a builder with a phone flag and the expected
// kinds. The first test runs each row in a fresh stage with two empty views, the second stacked
// over the first, so a row can lay a card or a shade above a screen. Two further tests fix what a
// finding reports and how the pixel scale counts. Style must exist before a helper asks for its
// font.
class Plain : public View {
  public:
    explicit Plain(QString name) : name_(std::move(name)) {}
    QString source_name() const override { return name_; }

  protected:
    void build() override {}

  private:
    QString name_;
};

// The font is copied before its size is set, so the shared one in Style keeps its own size.
QFont px(int size) {
    QFont f = Style::get().font_regular;
    f.setPixelSize(size);
    return f;
}

// A label sized to its text, at a place.
Label* text(QGraphicsItem* parent, const QString& s, QPointF at, int size = 22) {
    auto* l = new Label(s, parent);
    // The font goes in before the size hint is asked for, since the hint measures the text with
    // the font then in force.
    l->set_font(px(size));
    l->setGeometry(QRectF(at, l->effectiveSizeHint(Qt::PreferredSize)));
    return l;
}

// A layout may give a label less than it asks for.
void squeeze(Label* l, QSizeF s) {
    // Qt holds a widget's size to its minimum, so the minimum drops to 1 by 1 first; otherwise the
    // resize could stop at what the label asks for and the text would not be cut.
    l->setMinimumSize(1, 1);
    l->resize(s);
}

Button* button(QGraphicsItem* parent, const QString& s, QRectF r) {
    auto* b = new Button(s, parent);
    b->set_font(px(22));
    b->setGeometry(r);
    return b;
}

// content_h decides whether there is anything to scroll: 100 in an area 100 high leaves no range,
// while 300 leaves 200 to scroll through.
ScrollArea* scroll_with(QGraphicsItem* parent, QRectF r, qreal content_h,
                        const std::function<void(Widget*)>& fill) {
    auto* area = new ScrollArea(parent);
    area->setGeometry(r);
    auto* content = new Widget;
    content->setMinimumHeight(content_h);
    fill(content);
    area->set_content(content);
    // Sized again once the area has taken it, so the content has the area's width and exactly
    // content_h, whatever set_content left.
    content->resize(r.width(), content_h);
    return area;
}

// A button given less than its caption asks for, as a layout may.
Button* tight_button(QGraphicsItem* parent, const QString& s, qreal w) {
    // 54 units is taller than the 44 px that passes as finger-sized, so a row run as a phone
    // reports the caption and not a small target as well.
    Button* b = button(parent, s, {100, 100, 200, 54});
    b->setMinimumSize(1, 1);
    b->resize(w, 54);
    return b;
}

// Measured in the same 22 px font that button() sets, so a row can ask for a width 12 short of the
// caption or 1 over it and hold whatever the font's real widths are.
qreal caption_width(const QString& s) {
    return QFontMetricsF(px(22)).horizontalAdvance(s);
}

// A layer marked as a backdrop, as the story scenes lay under their cards.
Widget* backdrop_layer(QGraphicsItem* parent, QSizeF s) {
    auto* w = new Widget(parent);
    w->setProperty("backdrop", true);
    // Starts at the parent's corner, so a layer of 1280 by 720 leaves 160 units bare at the right
    // and 90 at the bottom of the 1440 by 810 canvas.
    w->setGeometry(QRectF(QPointF(), s));
    return w;
}

ValueSlider* slider(QGraphicsItem* parent, qreal h) {
    auto* s = new ValueSlider(parent);
    // Raised before the geometry is set, since Qt would hold h to the slider's own maximum and the
    // 66 high row might not get its height.
    s->setMaximumHeight(1000);
    s->setGeometry(100, 100, 240, h);
    return s;
}

BoxStyle solid() {
    BoxStyle b;
    b.bg = Style::PAPER;
    return b;
}

// ---- for the contrast, reason and separator rows ----

// A cream panel as the cards have, opaque.
Panel* cream(QGraphicsItem* parent, QRectF r) {
    BoxStyle b;
    b.bg = Style::PAPER_2;
    auto* p = new Panel(b, parent);
    p->setGeometry(r);
    return p;
}

// Hands the label back so that a row can change it further, as the faint text row does with its
// opacity.
Label* coloured(QGraphicsItem* parent, const QString& s, QPointF at, int size, QColor c) {
    Label* l = text(parent, s, at, size);
    l->set_color(c);
    return l;
}

// A bright daytime picture over the whole canvas.
void daylight(QGraphicsItem* parent) {
    // One flat colour at the canvas's own 16:9 shape, so stretching it to 1440 by 810 leaves the
    // same ground under a text wherever it stands.
    QPixmap pm(64, 36);
    pm.fill(QColor(0xdc, 0xe6, 0xee));
    (new Picture(pm, 0, parent))->setGeometry(0, 0, 1440, 810);
}

const QColor PALE_YU(0xed, 0xb7, 0x9e);  // her name colour, made for dark grounds
// Lies between the two limits the rows name, 3.0 and 4.5, so the same colour fails as 22 px body
// text and passes as a 28 px heading.
const QColor SOFT(0x8d, 0x7c, 0x6e);     // 3.9:1 on cream

// One scene and what the audit must say of it. The list of kinds is compared whole, so an extra,
// missing or reordered finding fails the row, and an empty list demands silence.
struct Case {
    const char* name;
    // Builds into the screen's view and, when it wants one, a view above it.
    std::function<void(View* screen, View* above)> build;
    // Passed on to the audit. Several scenes appear twice with this flipped, such as the 40 high
    // button, which is a small target on a phone and no finding at a desk.
    bool phone;
    std::vector<std::string> kinds;  // the findings, in order
    // A row may leave this out; then its kinds alone are compared.
    const char* detail = "";         // the first finding's detail holds this
};

const std::vector<Case>& cases() {
    // Built once, at the first call, and kept until the program ends, so the reference handed out
    // stays valid.
    static const std::vector<Case> all = {
        {"a clean screen",
         [](View* v, View*) {
             text(v, "今天的委托", {100, 100});
             button(v, "接单", {100, 200, 200, 80});
         },
         false,
         {}},
        {"a line wider than its box",
         [](View* v, View*) {
             // Ten characters at 22 px need about 220 units and get 60. The 40 units of height
             // leave room for the line, so width is the fault.
             squeeze(text(v, "一行放不下的长长的字", {100, 100}), {60, 40});
         },
         false,
         {"cut_text"},
         "wide"},
        {"wrapped lines taller than the box",
         [](View* v, View*) {
             auto* l = new Label("一段会折成好几行的字，折完以后比它的盒子高。", v);
             l->set_font(px(22));
             l->set_wrap(Label::Wrap::Anywhere);
             // About five characters of 22 px fit across 120 units, so the sentence of twenty-odd
             // folds into four lines or more, in a box 30 high.
             l->setGeometry(100, 100, 120, 30);
         },
         false,
         {"cut_text"},
         "high"},
        {"a text past the canvas edge",
         [](View* v, View*) {
             // Four characters of 22 px from x 1400 end near 1488, past the edge at 1440. A text
             // there is cut_text; off_canvas is what a button gets.
             text(v, "边上的字", {1400, 100});
         },
         false,
         {"cut_text"},
         "canvas edge"},
        {"a text running out of its panel",
         [](View* v, View*) {
             auto* p = new Panel(solid(), v);
             p->setGeometry(100, 100, 60, 60);
             // The label has its full width, about 176 units, so its own box cuts nothing; the 60
             // wide panel around it is what it runs out of.
             text(p, "比面板宽的一行字", {10, 10});
         },
         false,
         {"cut_text"},
         "panel"},
        // Content that does not measure its children leaves nothing to scroll
        // to, so the area shows no cue for what it cuts.
        {"a scroll area cutting a text, with no cue",
         [](View* v, View*) {
             scroll_with(v, {100, 100, 400, 100}, 100, [](Widget* c) {
                 // Starts at 80 of the 100 units in view, so the top 20 show and the rest is
                 // clipped.
                 text(c, "切了一半", {0, 80});
             });
         },
         false,
         {"cut_text"},
         "partly clipped"},
        {"a scroll area hiding a text wholly, with no cue",
         [](View* v, View*) {
             scroll_with(v, {100, 100, 400, 100}, 100, [](Widget* c) {
                 text(c, "在下面", {0, 200});
             });
         },
         false,
         {"cut_text"},
         "no cue"},
        {"a scroll area that shows its cue",
         [](View* v, View*) {
             // The text sits where it did in the row with no cue; the content's 300 against the
             // area's 100 is the difference, and it gives the area something to scroll to.
             scroll_with(v, {100, 100, 400, 100}, 300, [](Widget* c) {
                 text(c, "切了一半", {0, 80});
             });
         },
         false,
         {}},
        {"an area scrolled to its end cutting a text at its faded top",
         [](View* v, View*) {
             // Scrolled by 200, the end of the range, the text at 190 begins 10 units above the
             // visible top.
             scroll_with(v, {100, 100, 400, 100}, 300, [](Widget* c) {
                 text(c, "上面一半", {0, 190});
             })->set_scroll_y(200);
         },
         false,
         {}},
        {"a button past the canvas edge",
         [](View* v, View*) {
             button(v, "出门", {1400, 700, 200, 80});
         },
         false,
         {"off_canvas"}},
        {"a button scrolled out of its area",
         [](View* v, View*) {
             // The button at 1000 is far below the 200 units in view, but the content is 1200
             // high, so scrolling by up to 1000 brings it in. Out of sight is no fault when it can
             // be reached.
             scroll_with(v, {100, 100, 400, 200}, 1200, [](Widget* c) {
                 button(c, "在下面的按钮", {0, 1000, 200, 80});
             });
         },
         false,
         {}},
        {"a button under another of its view",
         [](View* v, View*) {
             button(v, "下面", {100, 100, 200, 80});
             // A later sibling stacks on top. This one spans 150 to 350 across and 110 to 190
             // down, which takes in the first button's middle at 200, 140. The finding is for the
             // lower button and its detail names the upper one.
             button(v, "上面", {150, 110, 200, 80});
         },
         false,
         {"covered"},
         "上面"},
        {"a button under a layer over the whole canvas",
         [](View* v, View*) {
             button(v, "下面", {100, 100, 200, 80});
             auto* catcher = new TapCatcher(v, [](QPointF) {});
             // Covers the button wholly, as the upper button in the last row did not, yet a layer
             // the size of the canvas is not reported as covering.
             catcher->setGeometry(0, 0, 1440, 810);
         },
         false,
         {}},
        {"a button under a full-size holder's panel",
         [](View* v, View* above) {
             button(v, "下面", {100, 100, 200, 80});
             auto* holder = new Widget(above);
             holder->setGeometry(0, 0, 1440, 810);
             // The holder is as large as the canvas but the bar in it is not, so the allowance for
             // full-size layers must not pass from a parent to its child. The bar runs from 90 to
             // 190 and hides the whole button at 100 to 180, from another view.
             auto* bar = new Panel(solid(), holder);
             bar->set_stop_pointer(true);
             bar->setGeometry(0, 90, 1440, 100);
         },
         false,
         {"covered"},
         "Panel"},
        {"a button under a coach's shade around a hole",
         [](View* v, View* above) {
             button(v, "下面", {100, 100, 200, 80});
             button(v, "亮着的", {600, 360, 200, 80});
             auto* coach = new Widget(above);
             coach->setGeometry(0, 0, 1440, 810);
             // The four pieces leave a hole from 590 to 810 across and 350 to 450 down, 10 units
             // wider than the lit button on each side. No piece is full size, yet the button under
             // the top one is not to be reported.
             for (const QRectF& r : {QRectF(0, 0, 1440, 350), QRectF(0, 450, 1440, 360),
                                     QRectF(0, 350, 590, 100), QRectF(810, 350, 630, 100)}) {
                 auto* shade = new Widget(coach);
                 shade->set_stop_pointer(true);
                 shade->setGeometry(r);
             }
         },
         false,
         {}},
        {"a card too near the edge",
         [](View*, View* above) {
             (new Backdrop(above))->setGeometry(0, 0, 1440, 810);
             auto* card = new Panel(solid(), above);
             // Created after the backdrop so that it stacks over it. Its left side is 10 units
             // from the edge; the other three have at least 200.
             card->setGeometry(10, 200, 600, 300);
             text(card, "卡片", {40, 40});
         },
         false,
         {"card_margin"},
         "10 from"},
        {"a card with room, over a screen of faults",
         [](View* v, View* above) {
             // The covered pair and the squeezed text are the ones reported in earlier rows. Here
             // a full backdrop with a card lies above them, so the screen beneath is not judged.
             button(v, "下面", {100, 100, 200, 80});
             button(v, "上面", {150, 110, 200, 80});
             squeeze(text(v, "一行放不下的长长的字", {100, 300}), {60, 40});
             (new Backdrop(above))->setGeometry(0, 0, 1440, 810);
             auto* card = new Panel(solid(), above);
             card->setGeometry(400, 200, 600, 300);
             text(card, "卡片", {40, 40});
         },
         false,
         {}},
        {"two texts over each other",
         [](View* v, View*) {
             text(v, "甲方满意度", {100, 100});
             // Offset by 10 and 5 units, so the two lines run through each other, and the words
             // differ, which is what sets this apart from the shadow row.
             text(v, "这一单没有留下名字", {110, 105});
         },
         false,
         {"overlap"},
         "这一单"},
        {"a text and its shadow copy",
         [](View* v, View*) {
             text(v, "交付完成", {100, 100});
             text(v, "交付完成", {102, 102});
         },
         false,
         {}},
        {"a button's caption and its own label",
         [](View* v, View*) {
             Button* b = button(v, "送礼物", {100, 100, 200, 80});
             // The label's words differ from the caption's, so this is no shadow pair; it is let
             // through as a part of the button it stands in.
             text(b, "送礼物 ×2", {20, 20});
         },
         false,
         {}},
        {"a text under a solid panel laid over it",
         [](View* v, View*) {
             text(v, "被盖住的字", {100, 100});
             auto* p = new Panel(solid(), v);
             p->setGeometry(50, 50, 400, 200);
             // Panel coordinates: 60, 55 inside a panel at 50, 50 is 110, 105 on the canvas, right
             // over the hidden text. The panel between them keeps the two from being read
             // together.
             text(p, "面板上的字", {60, 55});
         },
         false,
         {}},
        {"texts that touch only at their edges",
         [](View* v, View*) {
             Label* a = text(v, "上一行", {100, 100});
             // The second box starts 2 units above the first one's bottom, so the boxes do
             // overlap, by less than counts as a fault.
             text(v, "下一行", {100, 100 + a->size().height() - 2});
         },
         false,
         {}},
        {"a finger-sized button on a phone",
         [](View* v, View*) {
             // 44 px passes and the next row's 40 does not. Both are 200 wide, so height decides,
             // and at a scale of 1 a canvas unit is a pixel.
             button(v, "接单", {100, 100, 200, 44});
         },
         true,
         {}},
        {"a button under a fingertip on a phone",
         [](View* v, View*) {
             button(v, "接单", {100, 100, 200, 40});
         },
         true,
         {"small_target"},
         "40 px"},
        {"the same button at a desk",
         [](View* v, View*) {
             button(v, "接单", {100, 100, 200, 40});
         },
         false,
         {}},
        {"small text on a phone",
         [](View* v, View*) {
             text(v, "小字", {100, 100}, 11);
         },
         true,
         {"small_text"},
         "11"},
        {"text of the smallest size on a phone",
         [](View* v, View*) {
             text(v, "小字", {100, 100}, 12);
         },
         true,
         {}},
        {"a key named on a phone",
         [](View* v, View*) {
             text(v, "Esc 返回游戏", {100, 100});
         },
         true,
         {"keyboard_hint"}},
        {"the space key named on a phone",
         [](View* v, View*) {
             text(v, "按空格继续", {100, 100});
         },
         true,
         {"keyboard_hint"}},
        {"a key named at a desk",
         [](View* v, View*) {
             text(v, "Esc 返回游戏", {100, 100});
         },
         false,
         {}},
        {"words that only hold a key's letters on a phone",
         [](View* v, View*) {
             // These begin with the letters of Tab and Shift, so key names have to match as whole
             // words.
             text(v, "Tablet 与 Shiftless", {100, 100});
         },
         true,
         {}},
        // ---- readable colours, greyed buttons' reasons, dangling separators ----
        {"a heading in her pale colour on a cream panel",
         [](View* v, View*) {
             coloured(cream(v, {100, 100, 600, 200}), "柚子 · 约会", {30, 30}, 28, PALE_YU);
         },
         false,
         {"low_contrast"},
         "needs 3.0"},
        {"her colour in a darker shade on the same panel",
         [](View* v, View*) {
             coloured(cream(v, {100, 100, 600, 200}), "柚子 · 约会", {30, 30}, 28,
                      Style::readable(PALE_YU));
         },
         false,
         {}},
        {"body text at 3.9:1",
         [](View* v, View*) {
             coloured(cream(v, {100, 100, 600, 200}), "今天没有单子。", {30, 30}, 22, SOFT);
         },
         false,
         {"low_contrast"},
         "needs 4.5"},
        {"a heading at 3.9:1",
         [](View* v, View*) {
             coloured(cream(v, {100, 100, 600, 200}), "今天的委托", {30, 30}, 28, SOFT);
         },
         false,
         {}},
        {"faint text",
         [](View* v, View*) {
             // The ink is not at fault but its opacity: at 0.3 the text takes most of its colour
             // from the cream behind it.
             coloured(cream(v, {100, 100, 600, 200}), "点击继续", {30, 30}, 22, Style::INK)
                 ->setOpacity(0.3);
         },
         false,
         {"low_contrast"}},
        {"a small rose caption over a bright picture",
         [](View* v, View*) {
             daylight(v);
             coloured(v, "第 12 天 · 第二幕", {100, 100}, 18, Style::ROSE);
         },
         false,
         {"low_contrast"}},
        {"the caption on a plate over the picture",
         [](View* v, View*) {
             daylight(v);
             // The same words in the same rose as the row above, over the same picture. The plate
             // becomes the ground the text is read against.
             Panel* plate = Style::get().caption_plate(
                 Style::get().label("第 12 天 · 第二幕", Style::TYPE_SMALL, Style::ROSE, true));
             plate->setParentItem(v);
             plate->setGeometry(
                 QRectF(QPointF(100, 100), plate->effectiveSizeHint(Qt::PreferredSize)));
         },
         false,
         {}},
        {"white text in a dark outline over the picture",
         [](View* v, View*) {
             daylight(v);
             auto* l = new Label("河滨公园", v);
             l->set_font(px(22));
             l->set_color(Style::WHITE);
             // White on a picture this bright has little contrast of its own; the dark outline 3
             // wide is what keeps it readable.
             l->set_outline(Style::with_alpha(Style::HALO_DARK, 0.85), 3);
             l->setGeometry(QRectF({100, 100}, l->effectiveSizeHint(Qt::PreferredSize)));
         },
         false,
         {}},
        {"text under a coach's shade from a layer above",
         [](View* v, View* above) {
             coloured(v, "今天的委托", {100, 100}, 22, Style::INK);
             button(v, "亮着的", {600, 500, 200, 80});
             auto* coach = new Widget(above);
             coach->setGeometry(0, 0, 1440, 810);
             // The text at 100, 100 lies under the piece that covers the top 490 units. Dimming
             // laid on from a view above is not held against the text's own contrast.
             for (const QRectF& r : {QRectF(0, 0, 1440, 490), QRectF(0, 590, 1440, 220),
                                     QRectF(0, 490, 590, 100), QRectF(810, 490, 630, 100)})
                 (new Backdrop(coach))->setGeometry(r);
         },
         false,
         {}},
        {"a tear line of faint dashes",
         [](View* v, View*) {
             // Half-transparent SOFT would be too faint for words, as it misses 4.5 even at full
             // strength, but a text of nothing but dashes is a drawn line.
             coloured(v, "- - - - - -", {100, 100}, 16, Style::with_alpha(SOFT, 0.5));
         },
         false,
         {}},
        {"a greyed button with no reason",
         [](View* v, View*) {
             button(v, "接单", {100, 100, 200, 80})->set_disabled(true);
         },
         false,
         {"silent_disabled"}},
        {"a greyed button whose tooltip says why, its caption pale",
         [](View* v, View*) {
             Button* b = button(v, "接单", {100, 100, 200, 80});
             // The pale caption is there to show that a disabled button is not reported for low
             // contrast, while the tooltip answers the rule on silent ones.
             b->set_text_color(Button::Disabled, Style::LOCKED_PAPER);
             b->set_disabled(true);
             b->setToolTip("体力不够");
         },
         false,
         {}},
        {"a header ending in its separator",
         [](View* v, View*) {
             text(v, "柚子 ·", {100, 100});
         },
         false,
         {"dangling_dot"}},
        {"a separator between two words",
         [](View* v, View*) {
             text(v, "柚子 · 约会", {100, 100});
         },
         false,
         {}},
        // ---- backdrops, button captions, other targets ----
        {"a backdrop left at an older, smaller canvas",
         [](View* v, View*) {
             backdrop_layer(v, {1280, 720});
         },
         false,
         {"uncovered_backdrop"},
         "1280x720"},
        {"a backdrop drawn back from the edges by its zoom",
         [](View* v, View*) {
             Widget* b = backdrop_layer(v, {1440, 810});
             b->setTransformOriginPoint(720, 405);
             // Shrinking to 0.95 about the middle pulls the left and right sides in by 36 units
             // and the top and bottom by about 20. The unscaled size is right, so the rule has to
             // look at the transformed rect.
             b->setScale(0.95);
         },
         false,
         {"uncovered_backdrop"}},
        {"a story backdrop pushed in about its middle",
         [](View* v, View*) {
             // The backdrop gets nothing but the view to go by, so the view is given the canvas
             // size first. Scaled up by 1.05 about its middle, the layer then reaches past the
             // edges and leaves none bare.
             v->resize(1440, 810);
             CinemaFx::backdrop(v, "assets/none.png", 0.0, true)->setScale(1.05);
         },
         false,
         {}},
        {"a caption wider than its button",
         [](View* v, View*) { tight_button(v, "今天买过", caption_width("今天买过") - 12); },
         true,
         {"wide_caption"},
         "caption"},
        {"a caption that just fits its button",
         [](View* v, View*) { tight_button(v, "今天买过", caption_width("今天买过") + 1); },
         true,
         {}},
        {"a slider under a fingertip on a phone",
         [](View* v, View*) { slider(v, 36); },
         true,
         {"small_target"},
         "36 px"},
        {"a finger-sized slider on a phone", [](View* v, View*) { slider(v, 66); }, true, {}},
        {"the thin slider at a desk", [](View* v, View*) { slider(v, 36); }, false, {}},
    };
    return all;
}

}  // namespace

TEST(LayoutAudit, FindsEachFaultAndNoLookAlike) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        kit_test::Stage stage;
        // Sets the canvas that edges and full-size layers are measured against.
        stage.scene.setSceneRect(0, 0, 1440, 810);
        auto* screen = new Plain("screen_view");
        screen->setParentItem(stage.root);
        // Parented after the screen, so as a later sibling it stacks over it along with whatever a
        // row puts inside.
        auto* above = new Plain("card_view");
        above->setParentItem(stage.root);
        c.build(screen, above);
        // Qt posts layout work as events, so they run before the audit reads any geometry.
        QCoreApplication::processEvents();
        const Record found =
            layout_audit(&stage.scene, AuditSetup{.phone = c.phone, .px_scale = 1});
        std::vector<std::string> kinds;
        for (const Record& f : found) kinds.push_back(f["kind"].get<std::string>());
        EXPECT_EQ(kinds, c.kinds) << found.dump();
        // The comparison above does not stop the test, so an empty result has to be caught here
        // before its first finding is read.
        if (!kinds.empty() && *c.detail) {
            EXPECT_NE(found[0]["detail"].get<std::string>().find(c.detail), std::string::npos)
                << found.dump();
        }
    }
}

// A finding names its view and its item and gives its rect as the driver's tree does.
TEST(LayoutAudit, AFindingNamesItsViewItemAndRect) {
    kit_test::Stage stage;
    stage.scene.setSceneRect(0, 0, 1440, 810);
    auto* screen = new Plain("screen_view");
    screen->setParentItem(stage.root);
    // The extra 0.04 shows that the rect is given in tenths: it comes back as 1400.0.
    auto* off = button(screen, "出门", {1400.04, 700, 200, 80});
    // Differs from the caption on purpose: where a button has both, the finding uses the caption.
    off->setToolTip("门");
    auto* icon = new Button(QString(), screen);
    icon->setToolTip("收起手机");
    icon->setGeometry(1300, 20, 200, 80);
    const Record found = layout_audit(&stage.scene, AuditSetup{});
    ASSERT_EQ(found.size(), 2u) << found.dump();
    EXPECT_EQ(found[0]["view"], "screen_view");
    EXPECT_EQ(found[0]["caption"], "出门");
    EXPECT_EQ(found[0]["rect"], Record::parse("[1400.0, 700.0, 200.0, 80.0]"));
    // An icon button is named by its tooltip.
    EXPECT_EQ(found[1]["caption"], "收起手机");
}

// Scale counts: a button of 60 canvas units is a fingertip at 1170x540
// (two thirds of a physical pixel a unit) only if 66 or more.
TEST(LayoutAudit, FingerSizeIsInPhysicalPixels) {
    kit_test::Stage stage;
    stage.scene.setSceneRect(0, 0, 1440, 810);
    auto* screen = new Plain("screen_view");
    screen->setParentItem(stage.root);
    button(screen, "接单", {100, 100, 200, 60});
    // Two thirds of a pixel a unit: the 60 high button comes to 40 px, short of 44, and is found.
    // At twice the scale it is 80 px and passes.
    const qreal scale = 540.0 / 810.0;
    EXPECT_EQ(layout_audit(&stage.scene, {.phone = true, .px_scale = scale}).size(), 1u);
    EXPECT_EQ(layout_audit(&stage.scene, {.phone = true, .px_scale = 2 * scale}).size(), 0u);
}
