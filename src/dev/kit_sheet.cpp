// A gallery of every factory and shared widget on one sheet, for review
// (deadline --shot kit) and for the frame bench.
#include <QGraphicsGridLayout>

#include "dev/shots.h"
#include "kit/style.h"
#include "kit/view.h"
#include "model/game.h"
#include "ui/common/ctx.h"
#include "ui/common/portrait_frame.h"
#include "ui/common/stat_bar.h"
#include "ui/common/touch_scroll.h"

namespace dl {

namespace {

// Shows the kit's colours, text styles, buttons, panels and shared widgets as cards in three
// columns under a header. build makes the items and hangs them under body_, with section giving
// each card its heading; relayout then places the header and columns by hand and scales body_ as
// one piece. build has to finish before relayout does its work, because relayout uses the members
// build fills. The registrar at the end makes the sheet available as the shot named kit.
constexpr qreal MARGIN = 36;  // canvas edge to the columns
// Used both between the columns and between the cards within a column, so relayout's column width
// depends on it too.
constexpr qreal GAP = 20;
// The smallest size the sheet is laid out at. Larger canvases get a larger layout, smaller ones a
// scaled picture of this one.
constexpr qreal SHEET_W = 1440, SHEET_H = 810;

class KitSheet : public View {
  public:
    explicit KitSheet(const Game& game) : game_(game) {}
    QString source_name() const override { return QStringLiteral("kit_sheet"); }

  protected:
    void build() override;
    void relayout() override;

  private:
    // Held by reference and passed to the portrait frames, so the game has to outlive the sheet.
    const Game& game_;
    Panel* section(const QString& eyebrow, const QString& title);
    // Null until build fills them. relayout uses all three without a check of their own.
    Panel* columns_[3] = {};
    // Also tells relayout whether there is anything to place: null means build has not got that
    // far.
    Widget* header_ = nullptr;
    Widget* body_ = nullptr;  // everything, scaled down on canvases under 1440x810
};

// Makes a card with its heading row in place; the caller adds the content below and puts the card
// into a column. The eyebrow is drawn after the title in the same row, not above it.
Panel* KitSheet::section(const QString& eyebrow, const QString& title) {
    Style& st = Style::get();
    Panel* p = st.panel();
    p->stack()->setSpacing(12);
    auto* row = hbox(10);
    Label* head = st.label(title, 22, Style::INK, true);
    head->set_align(Qt::AlignLeft | Qt::AlignVCenter);
    row->addItem(head);
    Label* tag = st.micro_label(eyebrow, Style::ROSE);
    tag->set_align(Qt::AlignLeft | Qt::AlignVCenter);
    row->addItem(tag);
    // Keeps the title and tag at the left. Whatever a caller adds to this row later lands behind
    // the stretch, at the right end.
    row->addStretch();
    // The heading has to stay the first item in the stack: build fetches item 0 of the BUTTONS
    // card and casts it to a linear layout without a check.
    p->stack()->addItem(row);
    return p;
}

void KitSheet::build() {
    Style& st = Style::get();

    auto* head = hbox(16);
    auto* titles = vbox(0);
    titles->addItem(st.micro_label(QStringLiteral("LOOK KIT · 样式总览")));
    titles->addItem(st.label(QStringLiteral("截稿日 · 界面组件"), 34, Style::INK, true));
    head->addItem(titles);
    // Pushes the titles to the left and the effect chips to the right.
    head->addStretch();
    // The first entry spells out std::pair because a list of bare braces has no type to deduce;
    // the other entries follow it.
    for (auto [name, kind] : {std::pair{"恢复", "restore"},
                              {"体力上限", "stamina_max"},
                              {"省力", "cost_cut"},
                              {"稿费", "pay"},
                              {"专业", "prof"},
                              {"好感", "aff"},
                              {"其他", "other"}}) {
        Panel* chip = st.effect_chip(QString::fromUtf8(name), Style::effect_color(kind));
        head->addItem(chip);
        head->setAlignment(chip, Qt::AlignVCenter);
    }
    // Everything hangs under this one widget, so a single scale and position move the whole sheet.
    // It paints nothing itself and is given no layout, which is why relayout sets each geometry.
    body_ = new Widget(this);
    body_->setFlag(QGraphicsItem::ItemHasNoContents);
    header_ = holder(head, body_);

    // Column 1: palette and text.
    auto* col1 = vbox(GAP);
    {
        Panel* pal = section(QStringLiteral("PALETTE"), QStringLiteral("调色板"));
        auto* grid = new QGraphicsGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(8);
        grid->setContentsMargins(0, 0, 0, 0);
        const char* names[] = {"CREAM", "PAPER_DIM", "PAPER_2",   "INK",   "INK_SOFT", "PINK",
                               "ROSE",  "ROSE_DARK", "ROSE_SOFT", "PEACH", "MINT",     "SKY",
                               "GOLD",  "GOLD_DARK", "SAGE",      "DANGER"};
        int i = 0;
        for (const char* n : names) {
            auto* cell = vbox(3);
            // Equal minimum and maximum heights fix the swatch at 26, while its width may grow
            // with the grid column.
            Panel* sw = new Panel(st.flat_style(Style::color(n), 9, 1, Style::HAIRLINE));
            sw->setMinimumSize(60, 26);
            sw->setMaximumHeight(26);
            cell->addItem(sw);
            // Lower case is for show only; the colour lookup above uses the name as written in the
            // list.
            cell->addItem(st.label(QString::fromLatin1(n).toLower(), 11, Style::INK_SOFT, true));
            // Fills four columns row by row: PINK is entry 5 and goes to row 1, column 1. The 16
            // names make four full rows.
            grid->addItem(cell, i / 4, i % 4);
            ++i;
        }
        pal->stack()->addItem(grid);
        auto* tones = hbox(10);
        tones->addItem(st.micro_label(QStringLiteral("色调")));
        for (const char* t : {"peach", "mint", "sky", "gold", "paper", "none"}) {
            Panel* sw = new Panel(st.flat_style(Style::tone_color(t), 14, 1, Style::LINE));
            sw->setMinimumSize(28, 28);
            sw->setMaximumSize(28, 28);
            tones->addItem(sw);
        }
        tones->addStretch();
        pal->stack()->addItem(tones);
        col1->addItem(pal);

        Panel* text = section(QStringLiteral("TYPE"), QStringLiteral("文字"));
        // Replaces the spacing of 12 that section sets, so it has to come after that call.
        text->stack()->setSpacing(6);
        text->add(st.label(QStringLiteral("大标题 · 40"), 40, Style::INK, true));
        text->add(st.label(QStringLiteral("正文 22，常规字重，墨色偏暖。"), 22));
        Label* outlined = st.label(QStringLiteral("+12 好感"), 28, QColor(0xC2, 0x5B, 0x4E), true);
        outlined->set_outline(QColor::fromRgbF(1, 1, 1, 0.92f), 4);
        text->add(outlined);
        TextScrollPair body =
            st.text_scroll(QStringLiteral("搬来这座城市的第一周，你在旧书店楼上租了一间小工作室。"
                                          "窗外是梧桐和电车，桌上是还没拆封的数位板。"
                                          "三十天后，城市设计大赛截稿——在那之前，先把房租挣出来吧。"
                                          "甲方们各有各的脾气：有人要“高级感”，有人只要“大一点”，"
                                          "还有人说“你看着办”，然后改了七稿。"),
                           17, Style::INK_SOFT, 96);
        // The same 96 as passed to text_scroll; change the two together. The cap keeps the layout
        // from giving the text more height, so the longer passage has to scroll.
        body.scroll->setMaximumHeight(96);
        text->add(body.scroll);
        col1->addItem(text);
    }
    col1->addStretch();  // taller canvases leave room below, cards keep their height
    columns_[0] = new Panel;
    columns_[0]->setLayout(col1);
    // The panel owns the layout from setLayout on, and body_ owns the panel from here, so the
    // column goes away with the sheet.
    columns_[0]->setParentItem(body_);

    // Column 2: buttons, icon buttons, panels, the toast.
    auto* col2 = vbox(GAP);
    {
        Panel* btns = section(QStringLiteral("BUTTONS"), QStringLiteral("按钮"));
        // Icon buttons sit in the section's heading row.
        auto* head_row = static_cast<QGraphicsLinearLayout*>(btns->stack()->itemAt(0));
        for (auto [name, plate] : {std::pair{"icon_phone_v2", true},
                                   {"icon_music", true},
                                   {"icon_calendar", false},
                                   {"icon_back", false}}) {
            Button* ib =
                st.icon_button(QString::fromLatin1(name), QStringLiteral("图标"), 56, 32, plate);
            // One button is set to its hover look, since a still picture has no pointer over it.
            if (QString::fromLatin1(name) == QLatin1String("icon_calendar"))
                ib->set_preview_state(Button::Hover);
            head_row->addItem(ib);
        }
        auto* grid = new QGraphicsGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        const char* caps[] = {"收 工", "悬 停", "按 下"};
        // The outer loop gives a row for each button style, the inner one a column for each state.
        for (int kind = 0; kind < 2; ++kind)
            for (int s = 0; s < 3; ++s) {
                Button* b = st.button(QString::fromUtf8(caps[s]), kind == 0, 22);
                st.juice_button(b);
                // The column number is passed on as the state, so the order of caps has to match
                // Button's state values. Column 0 is left in its resting look.
                if (s > 0) b->set_preview_state(s);
                grid->addItem(b, kind, s);
            }
        Button* off = st.button(QStringLiteral("不 可 用"), false, 22);
        off->set_disabled(true);
        grid->addItem(off, 2, 0);
        Button* ad = st.button(QStringLiteral("看广告 · +20 体力"), true, 20);
        st.set_ad_icon(ad, true);
        st.juice_button(ad);
        // Spans columns 1 and 2 to give the longer caption room beside the disabled button.
        grid->addItem(ad, 2, 1, 1, 2);
        btns->stack()->addItem(grid);
        col2->addItem(btns);

        Panel* panels = section(QStringLiteral("PANELS"), QStringLiteral("卡片与提示"));
        auto* row = hbox(14);
        Panel* cp = st.compact_panel(Style::ROSE_SOFT);
        cp->stack()->setSpacing(2);
        cp->add(st.label(QStringLiteral("紧凑卡片"), 20, Style::ROSE_DARK, true));
        cp->add(st.label(QStringLiteral("边距 14 · 12"), 15, Style::INK_SOFT));
        row->addItem(cp);
        Panel* hud = new Panel(st.hud_style(QStringLiteral("cap"), QColor(0xFF, 0xF4, 0xE8)));
        hud->stack()->setSpacing(2);
        hud->add(st.label(QStringLiteral("第 3 天 · 周三"), 20, Style::INK, true));
        hud->add(st.label(QStringLiteral("¥1280"), 17, Style::GOLD_DARK, true));
        row->addItem(hud);
        panels->stack()->addItem(row);
        Panel* toast = new Panel(st.panel_style(QColor::fromRgbF(0.2f, 0.14f, 0.12f, 0.88f), 22));
        toast->add(st.label(QStringLiteral("体力不够，接不了这单"), 24, Qt::white, true),
                   Qt::AlignHCenter);
        panels->add(toast);
        col2->addItem(panels);
    }
    col2->addStretch();  // taller canvases leave room below, cards keep their height
    columns_[1] = new Panel;
    columns_[1]->setLayout(col2);
    columns_[1]->setParentItem(body_);

    // Column 3: shared widgets.
    auto* col3 = vbox(GAP);
    {
        Panel* people = section(QStringLiteral("WIDGETS"), QStringLiteral("头像卡与数值条"));
        auto* row = hbox(16);
        const std::pair<const char*, const char*> cards[] = {
            {"anon", "happy"}, {"yu", "angry"}, {"rin", "calm"}};
        for (auto [id, ex] : cards) {
            auto* f = new PortraitFrame(game_);
            f->setup(QString::fromLatin1(id), QString::fromLatin1(ex));
            // Equal minimum and maximum sizes keep the frames alike; the stretch after them takes
            // the width left over.
            f->setMinimumSize(116, 148);
            f->setMaximumSize(116, 148);
            row->addItem(f);
        }
        row->addStretch();
        people->stack()->addItem(row);
        // Three fill levels out of 100, so the bar can be compared when low, near the middle and
        // high.
        for (auto [v, c] : {std::pair{19, "体力"}, {45, "体力"}, {82, "体力"}}) {
            auto* bar = new StatBar;
            bar->set_values(v, 100, QString::fromUtf8(c));
            bar->setMinimumSize(200, 30);
            bar->setMaximumHeight(30);
            people->add(bar);
        }
        col3->addItem(people);

        Panel* list = section(QStringLiteral("TOUCH SCROLL"), QStringLiteral("拖动列表"));
        auto* scroll = new TouchScroll;
        // Fixed at 206 so that the list really scrolls: five rows of 62 with four gaps of 10 need
        // 350, which leaves 144 out of sight.
        scroll->setMinimumHeight(206);
        scroll->setMaximumHeight(206);
        auto* rows = vbox(10);
        const char* items[] = {"咖啡馆 · 海报一张", "花店 · 开业传单", "书店 · 读书会招贴",
                               "健身房 · 课程表", "面包房 · 新品菜单"};
        int k = 0;
        for (const char* it : items) {
            // The counter makes the first row the only one in the style that true selects; the
            // rest take the other.
            Button* b = st.button(QString::fromUtf8(it), k++ == 0, 20);
            st.juice_button(b);
            b->setMinimumHeight(62);
            b->setMaximumHeight(62);
            rows->addItem(b);
        }
        // The rows are a bare layout, so holder wraps them in a widget for the scroll area to
        // move.
        scroll->set_content(holder(rows));
        list->add(scroll);
        col3->addItem(list);
    }
    col3->addStretch();  // taller canvases leave room below, cards keep their height
    columns_[2] = new Panel;
    columns_[2]->setLayout(col3);
    columns_[2]->setParentItem(body_);

    Style::enter_pop(columns_[0], 0.02);
    Style::enter_pop(columns_[1], 0.06);
    Style::enter_pop(columns_[2], 0.10);
}

void KitSheet::relayout() {
    // A resize can arrive before build has made anything; there is nothing to place then.
    if (!header_) return;
    // The sheet needs the standard canvas; a smaller one shows it scaled down whole.
    const qreal w = std::max<qreal>(size().width(), SHEET_W);
    const qreal h = std::max<qreal>(size().height(), SHEET_H);
    // w and h are never below the canvas, so k never exceeds 1. A canvas of 1920x1080 gives 1; one
    // of 1600x720 is laid out at 1600x810 and shown at about 0.889.
    const qreal k = std::min(size().width() / w, size().height() / h);
    body_->setScale(k);
    // Centres what the smaller scale leaves free: at 1600x720 the sheet is about 1422 wide, so it
    // starts near x 89 and at y 0.
    body_->setPos((size().width() - w * k) / 2, (size().height() - h * k) / 2);
    // This is the size before scaling. All geometry below is in these sheet units, and the scale
    // on body_ brings it down to the canvas.
    body_->resize(w, h);
    header_->setGeometry(MARGIN, 24, w - 2 * MARGIN,
                         header_->effectiveSizeHint(Qt::PreferredSize).height());
    // Reads the height the header really got, so its geometry has to be set first. The columns
    // then begin 18 below it.
    const qreal top = 24 + header_->size().height() + 18;
    // At 1440 wide this is (1440 - 72 - 40) / 3, about 442.7. The columns start near 36, 498.7 and
    // 961.3, and the last ends at 1404, one margin short of the edge.
    const qreal cw = (w - 2 * MARGIN - 2 * GAP) / 3;
    for (int i = 0; i < 3; ++i)
        columns_[i]->setGeometry(MARGIN + i * (cw + GAP), top, cw, h - top - MARGIN);
}

// Registration happens during static initialisation, but no item is made until the function is
// called. Each call gives a new sheet without a parent.
const ShotRegistrar shot("kit", [](const Ctx& c) { return new KitSheet(c.game); });

}  // namespace
}  // namespace dl
