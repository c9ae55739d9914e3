// The first-run tutorial's layer above every screen: the intro and closing
// cards, and the coach that spotlights one widget of whatever is on screen.
// It reads the router's open views and asks for the widget to point at
// through a small host interface, so it never depends on the router itself.
#pragma once

#include <QPointer>
#include <optional>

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

// The widget to spotlight and what the hint card says about it.
struct TutorialTarget {
    QPointer<QGraphicsWidget> node;
    QString key, tag, title, body;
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
struct SpotLayout {
    QRectF hole, top, bottom, left, right;
    bool arrow_down = true;
    QPointF arrow;
    QPointF card;  // the hint card's top left
};
SpotLayout spot_layout(const QRectF& target, QSizeF viewport, qreal card_height);

// The intro and closing cards' texts by step.
struct TutorialCardText {
    QString tag, title, body, primary, second;
};
TutorialCardText tutorial_card_text(int step);

class TutorialManager : public Widget {
    Q_OBJECT
  public:
    static constexpr qreal LEVEL = 20;
    static constexpr double POLL_S = 0.12;
    static constexpr qreal CARD_W = 560;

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
        QRectF hole;  // the spotlight, canvas coordinates; empty without a target
    };
    Status status() const;
    // One poll now (tests step it instead of waiting for the frame clock).
    void poll_now() { update_coach(false); }

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    void build_once();
    void show_card(int step);
    void start_coach();
    void update_coach(bool forced);
    void spotlight(QGraphicsWidget* w);
    void spotlight_none();
    void hide_coach_overlay();
    void hide_all();
    void lock(QGraphicsWidget* w);
    void give_back();
    bool covered_by_card() const;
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
    Label *hint_tag_ = nullptr, *hint_progress_ = nullptr, *hint_title_ = nullptr,
          *hint_body_ = nullptr;
    Button* hint_skip_ = nullptr;
    // the target
    QPointer<QGraphicsWidget> target_;
    QString key_;
    QRectF hole_;
    QPointer<Button> locked_;
    Qt::FocusPolicy locked_policy_ = Qt::StrongFocus;
    double countdown_ = 0;
};

}  // namespace dl
