/*
 * Builds a message pill from a Panel and a bold Label, centres it across its parent and within the
 * given vertical band, then plays one animation sequence that also ends its life. The sequence
 * fades the pill in, pauses for a time that depends on the text's length, fades it out and has it
 * deleted. The pill is measured before it is placed, and its pivot is set before it is scaled.
 */
#include "kit/toast.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>
#include <cmath>

#include "kit/game_window.h"
#include "kit/style.h"

namespace dl {

namespace {
// Seconds a character takes at a comfortable read (a glance, not a study).
constexpr double READ_S_PER_CHAR = 0.12;
}  // namespace

double reading_hold(const QString& text) {
    return READ_S_PER_CHAR * double(text.toUcs4().size());  // code points
}

Widget* show_toast(QGraphicsItem* parent, const QString& text, const ToastOptions& opt) {
    if (!parent) return nullptr;
    Style& st = Style::get();
    auto* pill = new Panel(st.panel_style(Style::with_alpha(Style::HALO_DARK, 0.88), 22));
    Label* l = st.label(text, Style::TYPE_LEAD, Style::WHITE, true);
    l->set_align(Qt::AlignHCenter | Qt::AlignVCenter);
    pill->add(l);
    pill->set_ignore_pointer(true);
    pill->setParentItem(parent);
    pill->setZValue(100);
    const QSizeF sz = pill->effectiveSizeHint(Qt::PreferredSize);
    pill->resize(sz);
    qreal width = canvas_size().width();
    if (auto* pw = dynamic_cast<QGraphicsWidget*>(parent)) width = pw->size().width();
    const qreal band_mid = (opt.band_top + opt.band_bottom) / 2;
    pill->setPos((width - sz.width()) / 2, band_mid - sz.height() / 2);
    Style::center_pivot(pill);
    pill->setOpacity(0);
    pill->setScale(opt.grow ? 0.94 : 1.0);

    // A child of the pill, so the animation goes too if the parent is deleted mid-show.
    auto* seq = new QSequentialAnimationGroup(pill);
    auto* in = new QParallelAnimationGroup;
    auto* fade = new QPropertyAnimation(pill, "opacity");
    fade->setEndValue(1.0);
    fade->setDuration(150);
    in->addAnimation(fade);
    if (opt.grow) {
        auto* grow = new QPropertyAnimation(pill, "scale");
        grow->setEndValue(1.0);
        grow->setDuration(220);
        grow->setEasingCurve(QEasingCurve::OutBack);
        in->addAnimation(grow);
    }
    seq->addAnimation(in);
    // The longer time wins: 20 characters need 2.4 s, so the pause is 2400 ms; 5 need 0.6 s, so
    // the default 0.7 s stands.
    seq->addPause(int(std::lround(std::max(opt.hold, reading_hold(text)) * 1000)));
    auto* out = new QPropertyAnimation(pill, "opacity");
    out->setEndValue(0.0);
    out->setDuration(300);
    seq->addAnimation(out);
    QObject::connect(seq, &QAbstractAnimation::finished, pill, &QObject::deleteLater);
    seq->start(QAbstractAnimation::DeleteWhenStopped);
    return pill;
}

}  // namespace dl
