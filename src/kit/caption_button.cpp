/*
 * Composes a button from child items: the base gets an empty text and draws the boxes, while a
 * picture and a label lie on top and let the pointer through to it. The pair is centred again
 * after a resize, a new caption or a switch between row and column. The label is also published as
 * a property, so a caption can be read from a plain Button pointer.
 */
#include "kit/caption_button.h"

#include <QCursor>

#include "kit/style.h"

namespace dl {

CaptionButton::CaptionButton(const QString& icon_rel, const QString& caption, bool primary,
                             int caption_size, qreal icon_side, QGraphicsItem* parent)
    : Button(QString(), parent), primary_(primary), icon_side_(icon_side) {
    Style& st = Style::get();
    if (!icon_rel.isEmpty() && st.asset_exists(icon_rel)) {
        icon_ = new Picture(st.asset(icon_rel), icon_side, this);
        icon_->set_ignore_pointer(true);
    }
    caption_ = st.label(caption, caption_size, primary ? Style::WHITE : Style::INK, true);
    caption_->setParentItem(this);
    caption_->set_ignore_pointer(true);
    setProperty("icon_label", QVariant::fromValue(static_cast<QObject*>(caption_)));
    setProperty("primary", primary);
    setCursor(QCursor(Qt::PointingHandCursor));
}

QString CaptionButton::caption() const {
    return caption_->text();
}

void CaptionButton::set_caption(const QString& text) {
    caption_->set_text(text);
    place();
}

void CaptionButton::resizeEvent(QGraphicsSceneResizeEvent* e) {
    Button::resizeEvent(e);
    place();
}

QVariant CaptionButton::itemChange(GraphicsItemChange change, const QVariant& value) {
    // The base's text colours do not reach the label, so it is faded here instead.
    if (change == ItemEnabledHasChanged && caption_) caption_->setOpacity(isEnabled() ? 1.0 : 0.55);
    return Button::itemChange(change, value);
}

// In a 200 px row, a 46 px icon and a 60 px caption start at (200 - 46 - 8 - 60) / 2 = 43, the
// caption at 97. Content wider than the button spills over both sides equally.
void CaptionButton::place() {
    const QSizeF c = caption_->effectiveSizeHint(Qt::PreferredSize);
    const qreal iw = icon_ ? icon_side_ : 0;
    const QSizeF s = size();
    if (row_) {
        const qreal gap = icon_ ? 8 : 0;
        const qreal x0 = (s.width() - iw - gap - c.width()) / 2;
        if (icon_) icon_->setGeometry(QRectF(x0, (s.height() - iw) / 2, iw, iw));
        caption_->setGeometry(QRectF(QPointF(x0 + iw + gap, (s.height() - c.height()) / 2), c));
    } else {
        const qreal gap = icon_ ? 2 : 0;
        const qreal y0 = (s.height() - iw - gap - c.height()) / 2;
        if (icon_) icon_->setGeometry(QRectF((s.width() - iw) / 2, y0, iw, iw));
        caption_->setGeometry(QRectF(QPointF((s.width() - c.width()) / 2, y0 + iw + gap), c));
    }
}

// A null button gives an empty string; one without the property falls back to its own text.
QString caption_of(const Button* b) {
    if (!b) return {};
    if (auto* l = qobject_cast<Label*>(b->property("icon_label").value<QObject*>()))
        return l->text();
    return b->text();
}

QString caption_key(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c != QChar(0x3000) && !(c.unicode() < 128 && c.isSpace())) out += c;
    return out;
}

}  // namespace dl
