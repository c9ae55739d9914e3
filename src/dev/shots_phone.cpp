// The screenshot views of the phone and the two cards the room opens for a
// message and an invitation (--mobile gives the phone arrangement).
#include <functional>

#include "app/router.h"
#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/common/cover_picture.h"
#include "ui/rel/invite_view.h"
#include "ui/phone/msg_overlay.h"
#include "ui/phone/phone_ui.h"

namespace dl {

namespace {

// Mid-run: a few friends met, a date agreed, a parcel waiting, things in storage.
void phone_progress(Game& g) {
    RunState& s = g.edit();
    // Day 12 is the anchor for the dates below: the date with yu on day 14 is two days ahead, one
    // pending parcel carries the current day and the other the next. Moving this day means moving
    // them too.
    s.day = 12;
    s.money = 1860;
    s.stamina = 64;
    for (const auto& [cid, aff] : std::initializer_list<std::pair<const char*, int>>{
             {"yu", 46}, {"man", 31}, {"lin", 18}, {"zhi", 64}, {"boss", 9}}) {
        s.met_flags.set(cid, true);
        s.affinity.set(cid, aff);
    }
    s.unread.set("yu", 2);
    s.scheduled_date = Record{{"cid", "yu"}, {"day", 14}};
    s.owned["chair"] = true;
    s.owned["lamp"] = true;
    s.pending = Record::array(
        {Record{{"id", "monitor"}, {"day", 12}}, Record{{"id", "plant"}, {"day", 13}}});
    s.gifts.set("milk_tea", 2);
    s.gifts.set("flowers", 1);
    s.fish_kinds.set("crucian", 3);
    s.fish_kinds.set("perch", 1);
    // The total is written by hand and matches the kinds above: 3 crucian + 1 perch = 4. Nothing
    // here derives it, so change them together.
    s.fish = 4;
    s.memory["yu"] = Record{{"say", "茶叶蛋是不是又胖了"}, {"day", 10}};
}

// The room with the router on it, then one more step.
class PhoneStage : public View {
  public:
    PhoneStage(const Ctx& ctx, std::function<void(Router&)> then)
        : ctx_(ctx), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("phone_stage"); }

  protected:
    void build() override {
        auto* r = new Router(ctx_);
        r->setParentItem(this);
        r->show_room();
        // A player opens the phone from the bare room: the room's own cards
        // (a message it rolled on entering) would show around the phone.
        r->cards().close_all();
        // An empty std::function throws when called, hence the test. The step comes last because
        // it starts from the room shown and its cards closed.
        if (then_) then_(*r);
    }

  private:
    Ctx ctx_;
    std::function<void(Router&)> then_;
};

// A view over the room picture, as the room lays its cards over itself.
class CardStage : public View {
  public:
    CardStage(const Ctx& ctx, std::function<View*(const Ctx&)> make,
              std::function<void(View&)> then = {})
        : ctx_(ctx), make_(std::move(make)), then_(std::move(then)) {}
    QString source_name() const override { return QStringLiteral("card_stage"); }

  protected:
    void build() override {
        // Siblings of equal z paint in the order they were added, so the picture has to come
        // before the view to lie under it.
        new CoverPicture(this, Style::get().picture(qs(ctx_.game.room_tex()), {1440, 810}));
        View* v = make_(ctx_);
        v->setParentItem(this);
        if (then_) then_(*v);
    }

  private:
    Ctx ctx_;
    std::function<View*(const Ctx&)> make_;
    std::function<void(View&)> then_;
};

// Presses the first button inside the item named `box`.
void press_first_in(QGraphicsItem* root, const QString& box) {
    // Depth first. objectName belongs to QObject, so only widgets can match, but plain items are
    // still searched for boxes further down. Only direct children of the box count as its buttons;
    // with no such box nothing is pressed.
    for (QGraphicsItem* it : root->childItems()) {
        auto* w = dynamic_cast<QGraphicsWidget*>(it);
        if (w && w->objectName() == box) {
            for (QGraphicsItem* c : w->childItems())
                if (auto* b = dynamic_cast<Button*>(c)) {
                    b->click();
                    return;
                }
        }
        press_first_in(it, box);
    }
}

// Fills the save at once, but leaves the navigation to a step that runs in PhoneStage::build,
// after this function has returned; that is why page and mid_chat are captured by value. The name
// "chat_one" is handled here as a conversation with yu and is not passed to set_view, and mid_chat
// counts for it alone.
QGraphicsWidget* phone_on(const Ctx& c, const QString& page, bool mid_chat = false) {
    phone_progress(c.game);
    return new PhoneStage(c, [page, mid_chat](Router& r) {
        if (page == QLatin1String("chat_one")) {
            r.show_phone(QStringLiteral("yu"));
            if (mid_chat && r.phone()) press_first_in(r.phone(), QStringLiteral("TutorialTopics"));
            return;
        }
        r.show_phone();
        // An empty page keeps whatever show_phone opened. The phone is asked for only after
        // show_phone, and tested before use.
        if (!page.isEmpty() && r.phone()) {
            r.phone()->set_view(page);
            r.phone()->_rebuild();
        }
    });
}

const ShotRegistrar apps("phone_ui", [](const Ctx& c) { return phone_on(c, {}); });
const ShotRegistrar chat("phone_ui_chat",
                         [](const Ctx& c) { return phone_on(c, QStringLiteral("chat")); });
const ShotRegistrar chat_one("phone_ui_chat_one", [](const Ctx& c) {
    return phone_on(c, QStringLiteral("chat_one"), true);
});
// The same conversation as above with mid_chat left false, so no topic is pressed and the choice
// stays open.
const ShotRegistrar chat_start("phone_ui_chat_topics", [](const Ctx& c) {
    return phone_on(c, QStringLiteral("chat_one"));
});
const ShotRegistrar shop("phone_ui_shop",
                         [](const Ctx& c) { return phone_on(c, QStringLiteral("shop")); });
const ShotRegistrar mail("phone_ui_mail",
                         [](const Ctx& c) { return phone_on(c, QStringLiteral("mail")); });
const ShotRegistrar storage("phone_ui_storage",
                            [](const Ctx& c) { return phone_on(c, QStringLiteral("storage")); });
const ShotRegistrar calendar("phone_ui_calendar",
                             [](const Ctx& c) { return phone_on(c, QStringLiteral("calendar")); });

QGraphicsWidget* msg_card(const Ctx& c, bool picked) {
    phone_progress(c.game);
    const std::string text = "今天的海报我贴在门口了，好多客人问是谁做的呀。";
    // The save is told of the same sender and text that the card gets below, so the two agree when
    // a reply is picked.
    c.game.set_pending_msg("yu", text);
    return new CardStage(
        c,
        [text](const Ctx& cx) {
            auto* m = new MsgOverlay(cx);
            m->setup(QStringLiteral("yu"), qs(text));
            return m;
        },
        [picked](View& v) {
            if (picked) press_first_in(&v, QStringLiteral("TutorialMsgChoices"));
        });
}

const ShotRegistrar msg("msg_overlay", [](const Ctx& c) { return msg_card(c, false); });
const ShotRegistrar msg_picked("msg_overlay_picked",
                               [](const Ctx& c) { return msg_card(c, true); });

const ShotRegistrar invite("invite_view", [](const Ctx& c) {
    phone_progress(c.game);
    // Must follow phone_progress, which sets day 12: with day 10 the invitation for day 14 is four
    // days off instead of two.
    c.game.edit().day = 10;
    return new CardStage(c, [](const Ctx& cx) {
        auto* v = new InviteView(cx);
        v->setup(QStringLiteral("yu"), 14, cx.game.invite_data("yu"));
        return v;
    });
});

}  // namespace

}  // namespace dl
