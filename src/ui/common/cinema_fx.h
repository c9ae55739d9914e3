// Scene dressing for the story scenes and hubs: a dimmed cover picture,
// petals and light spots, letterbox bars, a fade from black, a warm vignette
// and the typewriter reveal. Stateless: every layer belongs to its parent.
#pragma once

#include <QGraphicsObject>
#include <QString>
#include <functional>

namespace dl {

class Label;

namespace CinemaFx {

// A picture covering the parent, under a veil of dim; it grows about its middle,
// so slow_zoom may push it in (zoom is kept for the callers that say so).
QGraphicsObject* backdrop(QGraphicsItem* parent, const QString& path, double dim = 0.42,
                          bool zoom = true);
// The backdrop's slow push in, 100 % to 105 % over 35 s, about its middle.
void slow_zoom(QGraphicsObject* cover);
QGraphicsObject* petals(QGraphicsItem* parent, int amount = 14);
QGraphicsObject* bokeh(QGraphicsItem* parent, int amount = 16);
void letterbox(QGraphicsItem* parent, qreal height = 42);
QGraphicsObject* fade_in(QGraphicsItem* parent);
QGraphicsObject* vignette(QGraphicsItem* parent, double strength = 0.55);
// The vignette as one picture of the device size given (what the layer draws):
// its shading stretched smoothly over that size.
QImage vignette_picture(QSize device, double strength);
// The shading alone, at half the device size: whoever draws it stretches it
// over the device size, and no full-size copy of it need ever exist.
QImage vignette_shading(QSize device, double strength);
// Lays out the whole text at once and reveals it on the frame clock; then
// (or when it is finished early) runs then.
void typewrite(Label* label, const QString& text, double chars_per_second = 55, double delay = 0.15,
               std::function<void()> then = {});
// Shows the whole text now; the reveal's then runs once, here.
void finish_typewrite(Label* label);
bool is_typing(const Label* label);

// The vignette's colour at (u, v) across the layer, premultiplied alpha in [0, 1].
struct VignetteSample {
    double r, g, b, a;
};
VignetteSample vignette_at(double u, double v, double strength);

}  // namespace CinemaFx
}  // namespace dl
