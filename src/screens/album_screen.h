// The album: the confession gallery of the nine with her story replays, the
// achievements with a hint for each locked one, and the memory list. Its
// overlays (memory list, story archive, confession replay) are its children,
// freed by it when they report.
#pragma once

#include <QPointer>

class QGraphicsGridLayout;

#include "kit/view.h"
#include "model/json.h"
#include "ui/common/ctx.h"

namespace dl {

class TouchScroll;
class Widget;
class Label;

class AlbumScreen : public View {
    Q_OBJECT
  public:
    explicit AlbumScreen(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("album_screen"); }
    bool unhandled_key(QKeyEvent* e) override;

    // The overlays the album opens on itself.
    void open_memory();
    void open_archive(const QString& cid);
    void open_confession(const QString& cid);
    // Scrolls the list to the heading of the achievements.
    void scroll_to_achievements();

  signals:
    void back_pressed();

  protected:
    void build() override;
    void relayout() override;

  private:
    Widget* gallery();
    Widget* gallery_card(const std::string& cid);
    Widget* achievement_card(const Record& item);
    Widget* achievements();
    void add_child_view(View* v);

    Ctx ctx_;
    Widget* header_ = nullptr;
    TouchScroll* scroll_ = nullptr;
    Widget* page_ = nullptr;
    Label* ach_heading_ = nullptr;
    QGraphicsGridLayout* gallery_grid_ = nullptr;
    QGraphicsGridLayout* ach_grid_ = nullptr;
    bool to_achievements_ = false;
    qreal left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;  // margins with the safe area
};

}  // namespace dl
