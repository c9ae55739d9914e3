// Chinese text: wrapping between characters, never a closing mark at a line
// start, long bodies scrolling inside their area, and outlined text.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "kit/style.h"
#include "kit_util.h"

using namespace dl;

namespace {
const QString NO_START = QStringLiteral("，。、；：？！）」』】》”’…");
const QString NO_END = QStringLiteral("（「『【《“‘");
const QString STORY = QStringLiteral(
    "「你来啦。」她把咖啡推过来，“先别急着改稿——客户说，要‘高级感’，但又要‘热闹一点’。”"
    "我：？？！你确定？她笑：确定，这次不改了……大概吧。《城市海报》第三版，明天交。"
    "（备注：字号再大一点，颜色别太跳。）好、好、好，都听你的；反正截稿日就在眼前！");
}  // namespace

TEST(KitText, NoClosingPunctuationStartsALine) {
    std::unique_ptr<Label> l(Style::get().label(STORY, 22));
    l->set_wrap(Label::Wrap::Anywhere);
    const qreal em = QFontMetricsF(l->text_font()).horizontalAdvance(QChar(0x5B57));
    for (int cols = 4; cols <= 30; ++cols) {
        const qreal width = em * cols + 1;
        const QStringList lines = l->lines_at(width);
        ASSERT_GT(lines.size(), 1) << cols;
        EXPECT_EQ(lines.join(""), STORY) << cols;  // nothing lost or doubled
        for (int i = 0; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].isEmpty()) << cols;
            if (i > 0) {
                EXPECT_FALSE(NO_START.contains(lines[i][0]))
                    << cols << " " << lines.join("|").toStdString();
            }
            if (i + 1 < lines.size()) {
                EXPECT_FALSE(NO_END.contains(lines[i].back()))
                    << cols << " " << lines[i].toStdString();
            }
            // Only closing marks may hang past the edge.
            QString body = lines[i];
            while (body.size() > 1 && NO_START.contains(body.back())) body.chop(1);
            EXPECT_LE(QFontMetricsF(l->text_font()).horizontalAdvance(body), width + 0.5) << cols;
        }
    }
}

TEST(KitText, WrapsBetweenAnyTwoCharacters) {
    std::unique_ptr<Label> l(Style::get().label(QString(30, QChar(0x5B57)), 20));
    l->set_wrap(Label::Wrap::Anywhere);
    const qreal em = QFontMetricsF(l->text_font()).horizontalAdvance(QChar(0x5B57));
    const QStringList lines = l->lines_at(em * 7 + 1);
    ASSERT_EQ(lines.size(), 5);
    for (const QString& s : lines) EXPECT_EQ(s.size(), s == lines.back() ? 2 : 7);
    // Without wrapping only line breaks start new lines.
    std::unique_ptr<Label> flat(Style::get().label("一行\n两行", 20));
    EXPECT_EQ(flat->lines_at(10), QStringList({"一行", "两行"}));
}

TEST(KitText, LastLineKeepsTwoCharacters) {
    struct Case {
        const char* text;
        int cols;
        QStringList lines;
    };
    const Case cases[] = {
        // One character and its mark alone: the line above gives one more.
        {"一二三四五六七麻雀。", 8, {"一二三四五六七", "麻雀。"}},
        {"一二三四五六七八请～", 8, {"一二三四五六七", "八请～"}},
        // A mark before the carried character goes down with its character.
        {"一二三四五六，八。", 7, {"一二三四五", "六，八。"}},
        // An opening mark is not a character; it stays with the one it opens.
        {"一二三四五六「七」", 7, {"一二三四五", "六「七」"}},
        // Already two, or one line only: nothing moves.
        {"一二三四五六七八九", 7, {"一二三四五六七", "八九"}},
        {"一二三。", 7, {"一二三。"}},
        // Each paragraph on its own.
        {"一二三四五六七八。\n一二", 7, {"一二三四五六", "七八。", "一二"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Label> l(Style::get().label(QString::fromUtf8(c.text), 20));
        l->set_wrap(Label::Wrap::Anywhere);
        const qreal em = QFontMetricsF(l->text_font()).horizontalAdvance(QChar(0x5B57));
        EXPECT_EQ(l->lines_at(em * c.cols + 1), c.lines)
            << c.text << " -> " << l->lines_at(em * c.cols + 1).join("|").toStdString();
    }
}

TEST(KitText, TextScrollWrapsAtItsWidthAndScrolls) {
    QGraphicsScene scene;
    TextScrollPair pair = Style::get().text_scroll(STORY, 22, Style::INK_SOFT, 120);
    scene.addItem(pair.scroll);
    pair.scroll->setGeometry(0, 0, 300, 120);
    EXPECT_EQ(pair.scroll->minimumHeight(), 120);
    EXPECT_EQ(pair.label->size().width(), 300);
    EXPECT_GT(pair.label->size().height(), 120);
    EXPECT_GT(pair.scroll->max_scroll(), 0);
    EXPECT_EQ(pair.label->text_font(), Style::get().font(22, false));
    EXPECT_EQ(pair.label->color(), Style::INK_SOFT);
    // The caller changes the text through the label; the area measures again.
    pair.label->set_text("短。");
    kit_test::wait_ms(5);
    EXPECT_EQ(pair.scroll->max_scroll(), 0);
}

TEST(KitText, OutlinedTextIsCrispAtHighResolution) {
    std::unique_ptr<Label> l(Style::get().label("+12 好感", 30, QColor(0xC2, 0x5B, 0x4E), true));
    l->set_outline(Qt::white, 4);
    l->resize(l->effectiveSizeHint(Qt::PreferredSize));
    // 2560x1440 draws the 1440x810 canvas 16/9 times larger.
    const qreal s = 2560.0 / 1440.0;
    QImage img((l->boundingRect().size() * s).toSize() + QSize(2, 2),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&img);
    p.scale(s, s);
    p.translate(-l->boundingRect().topLeft());
    l->paint(&p, nullptr, nullptr);
    p.end();
    int white = 0, ink = 0, soft = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 245 && c.green() > 245)
                ++white;
            else if (std::abs(c.red() - 0xC2) < 8 && std::abs(c.green() - 0x5B) < 8)
                ++ink;
            else if (c != QColor(0x30, 0x30, 0x30))
                ++soft;
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(ink, 0);
    // Vector outlines: edge pixels are a thin fringe beside solid strokes.
    EXPECT_LT(soft, (white + ink) / 2);
}
