// The first-run tutorial's layer above every screen: its cards and its coach.
// It reads the router's open views through a small host interface, so it
// never depends on the router itself.
#pragma once

#include "kit/widgets.h"
#include "ui/ctx.h"

namespace dl {

class View;
class PcGigsView;
class PhoneOverlay;

// What the tutorial reads of the router.
class TutorialHost {
  public:
    virtual ~TutorialHost() = default;
    virtual View* current_screen() const = 0;
    virtual PcGigsView* pc_gigs() const = 0;
    virtual PhoneOverlay* phone() const = 0;
};

class TutorialManager : public Widget {
    Q_OBJECT
  public:
    static constexpr qreal LEVEL = 20;

    TutorialManager(const Ctx& ctx, TutorialHost& host, QGraphicsItem* parent = nullptr);
    // Shows the card or the coach of the current step, if the tutorial runs.
    void start_for_room();
    void hide_tutorial();

  private:
    Ctx ctx_;
    TutorialHost& host_;
};

}  // namespace dl
