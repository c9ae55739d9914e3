// The place screen's own panels: the mall's convenience store, gift shop,
// used market and stall entry, the park's fishing card and basket line, and
// the part-time card of any place with a job. The place screen puts the
// column where its layout leaves room for it and forwards the signals.
#pragma once

#include "kit/widgets.h"
#include "ui/ctx.h"

namespace dl {

class View;

class LocationPanels : public Widget {
    Q_OBJECT
  public:
    // host: the place screen, which the panels' overlays (fishing, stall)
    // and toasts are added to.
    LocationPanels(const Ctx& ctx, const QString& loc_id, View& host,
                   QGraphicsItem* parent = nullptr);
    // False when the place has no panel at all (the column can be left out).
    bool has_panels() const { return has_panels_; }
    // The in-place refresh: enabled states, captions and figures from Game.
    void refresh();

  signals:
    // The place asks to be built again (a used purchase, a gift bought during
    // the tutorial, the end of fishing or the stall).
    void rebuild_requested();
    // Money or stamina changed in place: the host redraws its top bar.
    void figures_changed();

  private:
    Ctx ctx_;
    QString loc_id_;
    View& host_;
    bool has_panels_ = false;
};

}  // namespace dl
