// The short message pill near the top: fades in while growing from 94 %,
// holds, fades out and removes itself.
#pragma once

#include <QString>

class QGraphicsItem;

namespace dl {

class Widget;

struct ToastOptions {
    qreal band_top = 190;  // the band the pill is centred in
    qreal band_bottom = 340;
    double hold = 0.7;  // 0.8 on the place screen
    bool grow = true;   // the phone's toast does not grow
};

// How long a text needs to be read, in seconds: a longer toast holds at least this.
double reading_hold(const QString& text);

// Adds the toast to parent (the router or a screen) as its last child; it
// holds opt.hold, or longer when its text needs the time to be read.
Widget* show_toast(QGraphicsItem* parent, const QString& text, const ToastOptions& opt = {});

}  // namespace dl
