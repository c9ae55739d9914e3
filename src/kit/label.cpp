// Label: text layout with Chinese line-breaking rules, outlines and the
// typewriter's partial reveal.
#include <QFontMetricsF>
#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>
#include <vector>

#include "kit/widgets.h"

namespace dl {

namespace {

bool no_line_start(QChar c) {
    static const QString set = QStringLiteral("，。、；：？！）」』】》〉”’…—～·％,.;:?!)]}%");
    return set.contains(c);
}

bool no_line_end(QChar c) {
    static const QString set = QStringLiteral("（「『【《〈“‘([{");
    return set.contains(c);
}

// Characters that count toward a line's length: not marks or spaces.
int letters(const QString& s, int from, int to) {
    int n = 0;
    for (int i = from; i < to; ++i)
        if (!s[i].isLowSurrogate() && !s[i].isSpace() && !no_line_start(s[i]) && !no_line_end(s[i]))
            ++n;
    return n;
}

// A line may start at i: not on a closing mark, a space or half a pair, not
// after an opening mark, and not inside a word of Latin letters or digits.
bool may_start_at(const QString& s, int i) {
    if (i <= 0 || i >= s.size()) return false;
    const QChar c = s[i], before = s[i - 1];
    if (no_line_start(c) || no_line_end(before) || c.isSpace() || c.isLowSurrogate()) return false;
    const auto latin = [](QChar x) { return x.unicode() < 0x2E80 && x.isLetterOrNumber(); };
    return !(latin(c) && latin(before));
}

// A paragraph never ends on a line of one character (with its closing marks):
// the line above gives it characters, as few as make two, if they still fit.
void keep_last_two(const QString& para, std::vector<int>& starts, const QFontMetricsF& fm,
                   qreal width) {
    const size_t n = starts.size();
    if (n < 2) return;
    const int end = int(para.size());
    if (letters(para, starts[n - 1], end) != 1) return;
    for (int i = starts[n - 1] - 1; i > starts[n - 2]; --i) {
        if (!may_start_at(para, i) || letters(para, i, end) < 2) continue;
        if (fm.horizontalAdvance(para.mid(i, end - i).trimmed()) <= width) starts[n - 1] = i;
        return;
    }
}

int code_points(const QString& s) {
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

// The index in s just past its first n code points.
int index_after(const QString& s, int n) {
    int i = 0;
    while (n-- > 0 && i < s.size()) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        ++i;
    }
    return i;
}

}  // namespace

Label::Label(const QString& text, QGraphicsItem* parent) : Widget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Text is costly to draw and rarely changes: keep it as device pixels.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void Label::set_text(const QString& t) {
    if (t == text_) return;
    text_ = t;
    relayout();
}

void Label::set_font(const QFont& f) {
    font_value_ = f;
    relayout();
}

void Label::set_color(const QColor& c) {
    color_ = c;
    update();
}

void Label::set_wrap(Wrap w) {
    wrap_ = w;
    relayout();
}

void Label::set_wrap_width(qreal w) {
    wrap_width_ = w;
    relayout();
}

void Label::set_align(Qt::Alignment a) {
    align_ = a;
    update();
}

void Label::set_outline(const QColor& c, qreal width) {
    prepareGeometryChange();
    outline_color_ = c;
    outline_w_ = std::max<qreal>(0, width);
    update();
}

void Label::set_visible_chars(int n) {
    if (n == visible_) return;
    visible_ = n;
    update();
    Q_EMIT shown_changed();
}

const std::vector<Label::Line>& Label::laid_lines() const {
    const qreal w = size().width();
    if (laid_width_ != w) {
        lines_ = layout_lines(wrap_ == Wrap::Anywhere ? w - 2 * outline_w_ : -1);
        laid_width_ = w;
    }
    return lines_;
}

qreal Label::shown_bottom() const {
    const auto& lines = laid_lines();
    int left = visible_ < 0 ? INT32_MAX : visible_;
    size_t n = 0;
    while (n < lines.size() && left > 0) left -= code_points(lines[n++].text);
    const qreal bottom = line_spacing() * qreal(std::max<size_t>(n, 1));
    // All of it: the label's own foot (its height is rounded up).
    return n == lines.size() ? std::max(bottom, size().height()) : bottom;
}

int Label::char_count() const {
    return code_points(text_);
}

QString Label::shown_text() const {
    return visible_ < 0 ? text_ : text_.left(index_after(text_, visible_));
}

qreal Label::line_spacing() const {
    return QFontMetricsF(font_value_).height();
}

std::vector<Label::Line> Label::layout_lines(qreal width) const {
    std::vector<Line> out;
    const QFontMetricsF fm(font_value_);
    const QStringList paras = text_.split(QLatin1Char('\n'));
    for (const QString& para : paras) {
        if (wrap_ == Wrap::None || width <= 0 || para.isEmpty()) {
            out.push_back({para, fm.horizontalAdvance(para)});
            continue;
        }
        QTextLayout tl(para, font_value_);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        tl.setTextOption(opt);
        tl.beginLayout();
        for (;;) {
            QTextLine line = tl.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            // Keep closing punctuation off a line start and opening marks off
            // a line end by carrying characters down.
            for (int guard = 0; guard < 4; ++guard) {
                const int start = line.textStart(), len = line.textLength();
                const int next = start + len;
                if (next >= para.size()) break;
                const bool bad_start = no_line_start(para[next]);
                const bool bad_end = no_line_end(para[next - 1]);
                if (!bad_start && !bad_end) break;
                if (len > 1 && guard < 3) {
                    line.setNumColumns(len - 1);
                    continue;
                }
                // Nothing left to carry: the marks hang past the edge instead.
                int run = 0;
                while (next + run < para.size() && no_line_start(para[next + run])) ++run;
                if (run > 0) line.setNumColumns(len + run);
                break;
            }
        }
        tl.endLayout();
        std::vector<int> starts;
        for (int i = 0; i < tl.lineCount(); ++i) starts.push_back(tl.lineAt(i).textStart());
        keep_last_two(para, starts, fm, width);
        for (size_t i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts[i + 1] : int(para.size());
            QString s = para.mid(starts[i], end - starts[i]);
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
            out.push_back({s, fm.horizontalAdvance(s)});
        }
    }
    return out;
}

QStringList Label::lines_at(qreal width) const {
    QStringList r;
    for (const auto& l : layout_lines(width)) r << l.text;
    return r;
}

void Label::relayout() {
    laid_width_ = -2;
    prepareGeometryChange();
    updateGeometry();
    update();
}

QSizeF Label::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const {
    if (which == Qt::MaximumSize) return {1e6, 1e6};
    const QFontMetricsF fm(font_value_);
    qreal w = -1;
    (void)constraint;
    if (wrap_ == Wrap::Anywhere && which == Qt::MinimumSize) {
        // A wrapping label can narrow to two characters; its height follows.
        const qreal two = fm.horizontalAdvance(QStringLiteral("字字"));
        return {std::ceil(two + 2 * outline_w_), std::ceil(fm.height())};
    }
    // Layouts pass odd constraints to items without height-for-width; the
    // label's own width decides (fit_height measures until it settles).
    if (wrap_ == Wrap::Anywhere) {
        if (geometry().width() > 1)
            w = geometry().width();
        else if (wrap_width_ > 0)
            w = wrap_width_;
    }
    const auto lines = layout_lines(w);
    qreal lw = 0;
    for (const auto& l : lines) lw = std::max(lw, l.width);
    if (wrap_ == Wrap::Anywhere && w > 0) lw = std::max(lw, w);
    const qreal h = fm.height() * qreal(std::max<size_t>(1, lines.size()));
    return {std::ceil(lw + 2 * outline_w_), std::ceil(h)};
}

void Label::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Widget::resizeEvent(e);
    if (wrap_ == Wrap::Anywhere && std::abs(e->oldSize().width() - e->newSize().width()) > 0.5) {
        laid_width_ = -2;
        updateGeometry();
    }
}

QRectF Label::boundingRect() const {
    const qreal o = outline_w_ + 1;
    return QRectF(QPointF(0, 0), size()).adjusted(-o, -o, o, o);
}

void Label::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty() || visible_ == 0) return;
    const qreal w = size().width();
    laid_lines();
    const QFontMetricsF fm(font_value_);
    const qreal lh = fm.height();
    const qreal total_h = lh * qreal(lines_.size());
    qreal y0 = outline_w_ * 0;
    if (align_ & Qt::AlignVCenter) y0 = (size().height() - total_h) / 2;
    if (align_ & Qt::AlignBottom) y0 = size().height() - total_h;
    int left = visible_ < 0 ? INT32_MAX : visible_;
    QPainterPath outline_path;
    p->setFont(font_value_);
    p->setPen(color_);
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    for (size_t i = 0; i < lines_.size() && left > 0; ++i) {
        QString s = lines_[i].text;
        const int n = code_points(s);
        if (n > left) s = s.left(index_after(s, left));
        left -= n;
        qreal x = outline_w_;
        if (align_ & Qt::AlignHCenter) x = (w - lines_[i].width) / 2;
        if (align_ & Qt::AlignRight) x = w - lines_[i].width - outline_w_;
        const QPointF base(x, y0 + lh * qreal(i) + fm.ascent());
        if (outline_w_ > 0)
            outline_path.addText(base, font_value_, s);
        else
            p->drawText(base, s);
    }
    if (outline_w_ > 0) {
        // Stroke twice the width so the outside half shows, then fill on top.
        QPen pen(outline_color_, outline_w_ * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p->strokePath(outline_path, pen);
        p->fillPath(outline_path, color_);
    }
}

}  // namespace dl
