// The base of every screen and overlay: it reports its source name, takes its
// inputs in setup(...) before it is added, builds its item tree once when it
// enters the scene, fills its parent, and reports by signals.
#pragma once

#include <QPointer>

#include "kit/widgets.h"

class QKeyEvent;

namespace dl {

class View : public Widget {
    Q_OBJECT
  public:
    explicit View(QGraphicsItem* parent = nullptr);
    // The view's file stem ("room_screen"); the router and tutorial find views by it.
    virtual QString source_name() const = 0;
    bool built() const { return built_; }
    // Removes the view at the end of the frame; safe to call any number of
    // times, from the view itself and from its opener.
    void free();
    // Keys that no focused widget consumed, topmost view first; true consumes.
    virtual bool unhandled_key(QKeyEvent*) { return false; }
    // The cancel action: Esc or the platform's back.
    static bool is_cancel(const QKeyEvent* e);
    // Screens with a top bar redraw their figures (the room, the map, a place).
    virtual void refresh_top() {}
    // True when the view paints every point of the canvas with an opaque
    // picture, so what lies beneath it need not be drawn.
    virtual bool covers_canvas() const { return false; }
    // Laid out at the full UI scale (the title and the room) rather than the content's.
    bool full_ui() const { return full_ui_; }
    void set_full_ui(bool full) { full_ui_ = full; }

  signals:
    // Completion notices shared by many views; others declare their own.
    void done();
    void closed();

  protected:
    // Builds the item tree; called once, when the view first enters a scene.
    virtual void build() = 0;
    // Called after every resize once built (the canvas changed).
    virtual void relayout() {}
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;

  private:
    void follow_parent();
    bool built_ = false;
    bool full_ui_ = false;
};

// Deferred freeing for any item: hidden at once (it stops taking the pointer),
// deleted at the end of the frame; a null or already-freed item is ignored.
void free_later(QGraphicsObject* item);

}  // namespace dl
