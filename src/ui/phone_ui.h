// The phone over the current screen: the app grid and its pages (chats, shop,
// parcels, storage, calendar). It never frees itself; the router does.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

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
    // Builds the page named by view() afresh.
    void _rebuild();
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void close_pressed();
    void menu_pressed();
    // Declared for the router; no tile emits them.
    void album_pressed();
    void map_pressed();
    void order_pressed(const dl::Record& order);

  protected:
    void build() override;

  private:
    QString detail() const;

    Ctx ctx_;
    QString view_ = QStringLiteral("apps");
    QString chat_char_;
    bool from_location_ = false;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
