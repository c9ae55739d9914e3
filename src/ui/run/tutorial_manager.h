// The first-run tutorial's layer above every screen: the intro and closing
// cards, and the coach that spotlights one widget of whatever is on screen.
// It reads the router's open views and asks for the widget to point at
// through a small host interface, so it never depends on the router itself.
#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "kit/style.h"
#include "kit/widgets.h"
#include "model/signal.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class View;
class PcGigsView;
class PhoneOverlay;

// The widget to spotlight and what the hint card says about it. keep: what
// the step talks about beside its target (a figure, a title), which the hint
// card leaves uncovered.
struct TutorialTarget {
    QPointer<QGraphicsWidget> node;
    QString key, tag, title, body;
    std::vector<QPointer<QGraphicsWidget>> keep = {};
    // What the step asks the player to read, lit with the target (no shade on it).
    std::vector<QPointer<QGraphicsWidget>> lit = {};
};

// What the tutorial reads of the router.
class TutorialHost {
  public:
    virtual ~TutorialHost() = default;
    virtual View* current_screen() const = 0;
    virtual PcGigsView* pc_gigs() const = 0;
    virtual PhoneOverlay* phone() const = 0;
    // The place id when the current screen is a place screen, else empty.
    virtual QString current_place_id() const = 0;
    // The widget the target rules pick for the current step, if any.
    virtual std::optional<TutorialTarget> tutorial_target() const = 0;
};

// Where the coach's pieces go for a spotlight on rect (canvas coordinates).
// The hint card stays on the canvas, off the hole, its arrow and the keep
// rects; only a target too large to leave room may lie under it.
struct SpotLayout {
    QRectF hole, top, bottom, left, right;
    bool arrow_down = true;
    QPointF arrow;
    QPointF card;        // the hint card's top left
    bool clear = false;  // the card covers neither the hole with its arrow nor the keep rects
};
SpotLayout spot_layout(const QRectF& target, QSizeF viewport, QSizeF card_size,
                       const std::vector<QRectF>& keep = {});

// The intro and closing cards' texts by step. The intro states the run's
// figures as they stand: a second run starts with what it carried over.
struct TutorialCardText {
    QString tag, title, body, primary, second;
};
TutorialCardText tutorial_card_text(int step, int money, int stamina);

class TutorialManager : public Widget {
    Q_OBJECT
  public:
    static constexpr qreal LEVEL = 20;
    static constexpr double POLL_S = 0.12;
    static constexpr qreal CARD_W = 560;
    static constexpr qreal HINT_BODY_W = 520;  // the hint's body at its usual width
    // The hint card's least distance to the canvas' edge.
    static constexpr qreal CARD_MARGIN = Style::CARD_EDGE;
    // The skip button's height in the phone arrangement: 44 physical px at
    // the smallest phone window (540 px high for the 810 canvas).
    static constexpr qreal PHONE_SKIP_H = 66;

    TutorialManager(const Ctx& ctx, TutorialHost& host, QGraphicsItem* parent = nullptr);
    ~TutorialManager() override;
    // Shows the card or the coach of the current step, if the tutorial runs.
    void start_for_room();
    void hide_tutorial();

    // What a test or the driver reads.
    struct Status {
        bool card = false;   // the intro or closing card shows
        bool coach = false;  // the coach's dims and hint show
        QString key, tag, title;
        QPointer<QGraphicsWidget> target;
        QRectF hole;               // the spotlight, canvas coordinates; empty without a target
        QRectF hint;               // the hint card, canvas coordinates; empty when it is hidden
        std::vector<QRectF> keep;  // what the hint card keeps clear of, canvas coordinates
    };
    Status status() const;
    // One poll now (tests step it instead of waiting for the frame clock).
    void poll_now() { update_coach(false); }

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void build_once();
    void show_card(int step);
    void start_coach();
    void update_coach(bool forced);
    void spotlight(QGraphicsWidget* w, bool scroll = true);
    void follow(QGraphicsWidget* w);
    void unfollow();
    void respot();
    void size_skip();
    QSizeF hint_size(qreal w_max = 1e6) const;
    std::vector<QRectF> keep_rects() const;
    void spotlight_none();
    void hide_coach_overlay();
    void hide_all();
    void lock(QGraphicsWidget* w);
    void give_back();
    bool covered_by_card() const;
    // The target is on the scene and shown.
    bool target_shown() const;
    void repoll_soon();
    void on_primary();
    void on_skip();

    Ctx ctx_;
    TutorialHost& host_;
    Connection changed_;
    bool built_ = false;
    // the cards
    Widget* card_root_ = nullptr;
    Widget* card_dim_ = nullptr;
    Panel* card_ = nullptr;
    Label *card_tag_ = nullptr, *card_title_ = nullptr, *card_body_ = nullptr;
    Button *card_primary_ = nullptr, *card_second_ = nullptr;
    // the coach
    Widget* coach_root_ = nullptr;
    Widget* dims_[4] = {};
    Widget* halo_ = nullptr;
    Label* arrow_ = nullptr;
    Panel* hint_ = nullptr;
    Label *hint_tag_ = nullptr, *hint_title_ = nullptr, *hint_body_ = nullptr;
    Button* hint_skip_ = nullptr;
    // the target
    QPointer<QGraphicsWidget> target_;
    std::vector<QPointer<QGraphicsWidget>> keep_, lit_;
    QString key_;
    // The target, the keep widgets and their parents: any move re-places the spotlight.
    std::vector<QMetaObject::Connection> follows_;
    bool placing_ = false;
    QRectF hole_;
    QPointer<Button> locked_;
    Qt::FocusPolicy locked_policy_ = Qt::StrongFocus;
    double countdown_ = 0;
    bool watching_presses_ = false;
};

}  // namespace dl
