// The phone over the current screen: the app grid and its pages (chats, shop,
// parcels, storage, calendar). It never frees itself; the router does.
// The frame and the app grid live in phone_ui.cpp, the other pages in
// phone_shop.cpp, phone_storage.cpp and phone_chat.cpp.
#pragma once

#include <QPointer>

#include "kit/modal_card.h"
#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

class QGraphicsLinearLayout;

namespace dl {

class Button;
class Label;
class Panel;
class TouchScroll;
class DimLayer;

class PhoneOverlay : public View {
    Q_OBJECT
  public:
    explicit PhoneOverlay(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("phone_ui"); }

    // The page shown: "apps", "chat", "chat_one", "shop", "mail", "storage",
    // "calendar" or "gigs". Set by the router after the phone is added.
    const QString& view() const { return view_; }
    void set_view(const QString& page) { view_ = page; }
    // The character whose chat "chat_one" shows.
    const QString& chat_char() const { return chat_char_; }
    void set_chat_char(const QString& cid) { chat_char_ = cid; }
    // Opened from a place's chat button: back and the end button close the phone.
    bool from_location() const { return from_location_; }
    void set_from_location(bool v) { from_location_ = v; }
    // Builds the page named by view() afresh: fades in from the top, or with
    // preserve_scroll (after a purchase) keeps the offset and does not fade.
    void _rebuild(bool preserve_scroll = false);
    bool unhandled_key(QKeyEvent* e) override;

    // What tests and the tutorial look at.
    Button* back_button() const { return back_; }
    Button* close_button() const { return close_; }
    Label* title_label() const { return title_; }
    TouchScroll* page_area() const { return scroll_; }
    Widget* page_list() const { return list_; }
    Panel* card() const { return card_; }

  signals:
    void close_pressed();
    void menu_pressed();
    // Declared for the router; no tile emits them.
    void album_pressed();
    void map_pressed();
    void order_pressed(const dl::Record& order);

  protected:
    void build() override;
    void relayout() override;

  private:
    // ---- frame (phone_ui.cpp) ----
    void build_status(QGraphicsLinearLayout* col);
    void build_head(QGraphicsLinearLayout* col);
    void go_back();
    void clear_page();
    void add_row(QGraphicsLayoutItem* item);
    // The rows of this page fade in one after another (rows on their way out are skipped).
    void stagger_rows(double base, double step);
    void touch_size(QGraphicsItem* root);
    void refit_page();
    void toast(const QString& text);
    qreal page_width() const;
    // ---- pages ----
    void build_apps();
    void open_app(const QString& id);
    void build_shop();
    Widget* item_card(const Record& item, const std::vector<std::string>& deals);
    void build_mail();
    void build_storage();
    void build_calendar();
    void build_gigs();
    void build_friends();
    void build_chat_one();
    void pick_topic(int index);
    void _followup(const std::string& tone);
    // Her face when her chat or her row opens.
    std::string _initial_chat_expr(const std::string& cid) const;
    Widget* reply_row(const QString& face, const QString& line);
    Widget* portrait(const QString& cid, const QString& face, bool badge, qreal side);

    Ctx ctx_;
    QString view_ = QStringLiteral("apps");
    QString chat_char_;
    bool from_location_ = false;
    bool keep_still_ = false;  // a rebuild after a purchase: nothing fades

    Backdrop* dim_ = nullptr;
    Button* dim_button_ = nullptr;
    Panel* card_ = nullptr;
    Label* status_left_ = nullptr;
    Button* back_ = nullptr;
    Button* close_ = nullptr;
    Label* title_ = nullptr;
    TouchScroll* scroll_ = nullptr;
    Widget* list_ = nullptr;
    QGraphicsLinearLayout* rows_ = nullptr;
};

}  // namespace dl
