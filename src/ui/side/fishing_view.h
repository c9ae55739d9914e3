// Fishing at the park: a moving cursor over the fish zone, one cast per "收 竿".
// finished carries the catch, or an empty record when nothing was cast.
#pragma once

#include <QRectF>

#include "kit/modal_card.h"
#include "kit/record_meta.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class Rng;

// ---- the rules of a cast, free of the scene ----

// The fish-shadow zone and the cursor as shares of the bar (0 to 1).
struct FishZone {
    double start = 0.4;
    double end = 0.6;
    double width() const { return end - start; }
    double middle() const { return (start + end) / 2; }
};

struct FishCursor {
    double pos = 0.5;
    int dir = 1;  // +1 right, -1 left
};

inline constexpr double FISH_CURSOR_SPEED = 0.85;  // bars per second

// A zone of 0.18..0.26 of the bar starting in 0.12..0.86 - width; a cursor
// from 0.12..0.88 heading for the far side.
FishZone draw_fish_zone(Rng& rng);
FishCursor draw_fish_cursor(Rng& rng);
// One frame of motion, bouncing at both ends.
FishCursor step_fish_cursor(FishCursor c, double dt);

enum class CastKind { Miss, Hit, Perfect };
// Both ends of the zone count; a perfect hit lies within 0.18 zone widths of its middle.
CastKind cast_kind(const FishZone& z, double pos);

// One geometry for drawing and for the hit test: a share t maps to the
// x of the cursor's centre, so the cursor's centre lies over the drawn zone
// exactly when cast_kind calls it a hit.
struct FishBarGeometry {
    qreal width = 800;
    qreal height = 76;
    qreal cursor_w = 8;
    qreal x_of(double t) const { return cursor_w / 2 + (width - cursor_w) * t; }
    QRectF zone_rect(const FishZone& z) const {
        return QRectF(x_of(z.start), 0, x_of(z.end) - x_of(z.start), height);
    }
    QRectF cursor_rect(double pos) const {
        return QRectF(x_of(pos) - cursor_w / 2, 0, cursor_w, height);
    }
};

// The status line after a cast; name is the caught fish's (empty: "鱼").
QString cast_status_text(CastKind k, const QString& fish_name);

class FishBar;

class FishingView : public ModalCard {
    Q_OBJECT
  public:
    explicit FishingView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("fishing_view"); }

    // State, for tests and the screenshot mode.
    const FishZone& zone() const { return zone_; }
    const FishCursor& cursor() const { return cursor_; }
    bool running() const { return running_; }
    const Record& result() const { return result_; }
    // Places the cursor (the tests' and screenshots' stand-in for waiting).
    void set_cursor(FishCursor c);
    // Moves the cursor as one frame of dt seconds would.
    void step(double dt);
    FishBar* bar() const { return bar_; }
    Button* reel_button() const { return reel_; }

  signals:
    void finished(const dl::Record& result);

  protected:
    void build() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void cast();
    void close();

    Ctx ctx_;
    FishZone zone_;
    FishCursor cursor_;
    bool running_ = true;
    Record result_ = Record::object();
    Panel* card_ = nullptr;
    FishBar* bar_ = nullptr;
    Label* status_ = nullptr;
    Button* reel_ = nullptr;
    Button* quit_ = nullptr;
    QObject* ticker_ = nullptr;
};

}  // namespace dl
