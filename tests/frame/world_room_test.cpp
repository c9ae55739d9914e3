// The room: its hotspots, its dust, and the dispatch of waiting cards as a
// table of prepared states: which cards open in which order as each one
// reports, what the room leaves in Game, and whether the save file changed.
#include <QFile>
#include <QSignalSpy>

#include "model/quiet_run.h"
#include "model/room_cards.h"
#include "router_fixture.h"
#include "screens/room_screen.h"
#include "screens/world_kit.h"
#include "ui/hud/hud_bar.h"

namespace dl::test {
namespace {

TEST(HotspotRect, ScalesForTouchAndKeepsInsideTheEdges) {
    struct Case {
        const char* name;
        QSizeF screen;
        QPointF share;
        QSizeF box;
        Record insets;
        QRectF want;
    };
    const Record none = Record::object();
    // In the second row the centre is 784 and the right limit 800 - 64 = 736, so the box starts at
    // 736 - 236 = 500. In the fourth the left limit is 64 + 30 = 94 and the bottom one 720 - 64 -
    // 20. In the last row 236 does not fit between 64 and 136, so the edges are given up and the
    // box is centred.
    const Case cases[] = {
        {"the computer at 1440x810",
         {1440, 810},
         {0.22, 0.74},
         {220, 74},
         none,
         QRectF(316.8 - 129.8, 599.4 - 43.66, 259.6, 87.32)},
        {"pushed in from the right edge",
         {800, 600},
         {0.98, 0.5},
         {200, 70},
         none,
         QRectF(800 - 64 - 236, 300 - 41.3, 236, 82.6)},
        {"pushed down from the top",
         {1280, 720},
         {0.5, 0.0},
         {190, 74},
         none,
         QRectF(640 - 112.1, 64, 224.2, 87.32)},
        {"insets move the limits in",
         {1280, 720},
         {0.0, 1.0},
         {190, 74},
         Record{{"left", 30}, {"bottom", 20}},
         QRectF(94, 720 - 84 - 87.32, 224.2, 87.32)},
        {"a screen too small centres the box",
         {200, 150},
         {0.9, 0.9},
         {200, 70},
         none,
         QRectF(100 - 118, 75 - 41.3, 236, 82.6)},
    };
    for (const Case& c : cases) {
        const QRectF r = hotspot_rect(c.screen, c.share, c.box, c.insets);
        // A small tolerance, as the expected values are products of decimals that floating point
        // does not hold exactly.
        EXPECT_NEAR(r.x(), c.want.x(), 0.01) << c.name;
        EXPECT_NEAR(r.y(), c.want.y(), 0.01) << c.name;
        EXPECT_NEAR(r.width(), c.want.width(), 0.01) << c.name;
        EXPECT_NEAR(r.height(), c.want.height(), 0.01) << c.name;
    }
}

// The whole first word is matched, and the door icon is also what an unknown word gets, so a
// renamed caption would lose its icon without an error.
TEST(HotspotIcon, FollowsTheCaptionsFirstWord) {
    EXPECT_EQ(hotspot_icon(QStringLiteral("电脑 · 接活")), "icon_pc");
    EXPECT_EQ(hotspot_icon(QStringLiteral("床 · 收工")), "icon_bed");
    EXPECT_EQ(hotspot_icon(QStringLiteral("门 · 出门")), "icon_door");
    EXPECT_EQ(hotspot_icon(QStringLiteral("电脑桌")), "icon_door") << "a word, not a prefix";
}

// Fixture for the room. A test prepares the state, usually from quiet(), and build_room() then
// opens the first waiting cards; play_through() answers them from the top, and each answer may
// bring the next card.
class RoomTest : public RouterTest {
  protected:
    // An unreadable or absent file gives an empty string, so a before and after comparison also
    // notices a save that is written for the first time.
    std::string save_text() const {
        QFile f(QString::fromStdString(save_path()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Replaces room_ without deleting the old one; a test that builds twice deletes the first room
    // itself. The cards are already open on return.
    RoomScreen* build_room() {
        room_ = new RoomScreen(ctx());
        room_->setParentItem(window_->root());
        settle();
        return room_;
    }

    // The room's open cards, bottom to top.
    std::vector<View*> cards() const { return cards_->cards(); }

    // Closes the topmost card by its report, as its view would.
    void answer(View* v) {
        // Views report under different signal names, so a new kind of card that does not end with
        // "done" needs a branch here, or play_through() would never move on from it.
        const QString src = v->source_name();
        if (src == "invite_view")
            emit_by_name(v, accept_invite_ ? "accepted" : "declined");
        else if (src == "confess_chain")
            emit_by_name(v, "picked", pick_);
        else if (src == "contest_tutorial_view")
            emit_by_name(v, "go_pressed");
        else
            emit_by_name(v, "done");
        settle();
    }

    // Every card as it comes to the top, each answered in turn; the incident
    // card is answered last, as it lies beneath the rest.
    std::vector<std::string> play_through() {
        // Returns the view names in the order they were answered, for comparison with a case's
        // list.
        std::vector<std::string> seen;
        // Twelve turns are more than any case here needs; the limit ends the loop if a card stays
        // open after its answer.
        for (int guard = 0; guard < 12; ++guard) {
            // Read again on every turn, because the answer before may have closed one card and
            // opened another.
            const std::vector<View*> open = cards();
            if (open.empty()) break;
            View* top = open.back();
            // The name is copied before answering, since the view may be gone afterwards.
            const std::string src = top->source_name().toStdString();
            seen.push_back(src);
            answer(top);
            if (src == "event_view") break;  // the router would build a new room
        }
        return seen;
    }

    RoomScreen* room_ = nullptr;
    // Chooses which of its two signals an invitation sends. The table test sets it anew for each
    // row.
    bool accept_invite_ = true;
    // The id a confession reports as picked; empty stands for nobody.
    QString pick_;
};

// Only the stamina differs between the two rounds, so it alone accounts for the thinner and
// fainter dust: 22 grains at 0.7 opacity when rested, 12 at 0.45 when tired.
TEST_F(RoomTest, BuildsTheHotspotsTheHudAndDustByPhase) {
    quiet(*game_);
    for (int stamina : {100, 20}) {
        game_->edit().stamina = stamina;
        RoomScreen* r = build_room();
        ASSERT_TRUE(r->hud());
        EXPECT_EQ(r->hud()->objectName(), "HudBar");
        // The bar keeps 20 clear on both sides, hence the width less 40.
        EXPECT_EQ(r->hud()->geometry(), QRectF(20, 18, r->size().width() - 40, 120));
        // The index is fixed: 0 is the computer, 1 the bed, 2 the door. The other tests reach the
        // hotspots by these numbers.
        const char* captions[] = {"电脑 · 接活", "床 · 收工", "门 · 出门"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(r->hotspot(i));
            EXPECT_EQ(caption_of(r->hotspot(i)), QString::fromUtf8(captions[i]));
            EXPECT_TRUE(r->hotspot(i)->text().isEmpty()) << "the caption is a label of its own";
        }
        EXPECT_EQ(r->dust()->count(), stamina == 100 ? 22 : 12);
        EXPECT_DOUBLE_EQ(r->dust()->spec().opacity, stamina == 100 ? 0.7 : 0.45);
        // Shows that quiet() leaves no card waiting, which the cases below build on.
        EXPECT_TRUE(cards().empty());
        delete r;
    }
}

TEST_F(RoomTest, HotspotsPlayClickAndReport) {
    quiet(*game_);
    RoomScreen* r = build_room();
    QSignalSpy work(r, &RoomScreen::work_pressed), sleep(r, &RoomScreen::sleep_pressed),
        door(r, &RoomScreen::door_pressed);
    // All three are clicked before any count is read, so a hotspot wired to a neighbour's signal
    // would show up as a 2 and a 0.
    for (int i = 0; i < 3; ++i) r->hotspot(i)->click();
    settle();
    EXPECT_EQ(work.count(), 1);
    EXPECT_EQ(sleep.count(), 1);
    EXPECT_EQ(door.count(), 1);
}

// Hovering ends at a scale of 1.14 and pressing at 0.9. A finished bounce removes itself, so the
// next event must not try to stop one that is already gone.
TEST_F(RoomTest, IconBouncesFollowOneAnotherAfterTheLastHasEnded) {
    quiet(*game_);
    RoomScreen* r = build_room();
    CaptionButton* pc = r->hotspot(0);
    ASSERT_TRUE(pc->icon_widget());
    Q_EMIT pc->hover_entered();
    settle();  // the bounce ends and goes
    EXPECT_NEAR(pc->icon_widget()->scale(), 1.14, 1e-6);
    Q_EMIT pc->hover_left();  // stops nothing that is gone
    // Sent with no settle() in between, while the bounce back from hover_left is still under way.
    // Ending at 0.9 shows that the press took over and the older bounce did not pull the scale
    // back.
    Q_EMIT pc->down();        // stops the one running
    settle();
    EXPECT_NEAR(pc->icon_widget()->scale(), 0.9, 1e-6);
}

TEST_F(RoomTest, NoLabelBeforeTheHotspotsNamesTheComputerOrTheDoor) {
    quiet(*game_);
    RoomScreen* r = build_room();
    QStringList labels;
    // Ascending order lists the lowest item first. The scene also holds items outside the room,
    // which the ancestor test leaves out.
    for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
        if (auto* l = dynamic_cast<Label*>(it); l && r->isAncestorOf(l)) labels << l->text();
    // The first label naming each is the hotspot's own.
    auto first_with = [&](const QString& w) {
        for (const QString& t : labels)
            if (t.contains(w)) return t;
        // An empty string matches neither expected caption, so a label that is not found fails the
        // check.
        return QString();
    };
    EXPECT_EQ(first_with(QStringLiteral("电脑")), QStringLiteral("电脑 · 接活"));
    EXPECT_EQ(first_with(QStringLiteral("门")), QStringLiteral("门 · 出门"));
}

// One visit to the room: prepare sets the state up, the cards are played through, and check looks
// at what is left in the run.
struct DispatchCase {
    const char* name;
    std::function<void(Game&)> prepare;
    std::vector<std::string> cards;  // in the order they come to the top
    std::function<void(const RunState&)> check;
    bool saves;  // the save file changed during the visit
    // The last two fields are the player's answers, with defaults so that rows without an
    // invitation or a confession can leave them out.
    bool accept_invite = true;
    const char* pick = "";
};

// The order of the cards is the model's (tests/model/room_cards_test.cpp):
// the room opens each card the model answers, in its order.
TEST_F(RoomTest, TheRoomOpensTheCardsTheModelAnswers) {
    // Translates the model's card names into the names of the views. A card not listed makes at()
    // throw, so the test fails instead of passing over it.
    static const std::map<std::string, std::string> view_of = {
        {"message", "msg_overlay"},
        {"story_beat", "story_beat_view"},
        {"character_story", "character_story_view"}};
    quiet(*game_);
    // Several things are left waiting for yu and in the story at once, so that there is an order
    // to compare.
    game_->edit().affinity.set("yu", 100);
    game_->edit().bond_seen.set("yu_30", false);
    game_->edit().story_seen.erase("3");
    game_->edit().char_story_seen.set("yu", 0);
    // Asking the model for cards changes the run, so the state is kept as a copy and put back
    // before the room is built. Otherwise the room would find the cards already used up.
    const RunState before = game_->state();
    std::vector<std::string> answered;
    RoomVisit visit;
    // The same visit object goes into every call, and the loop ends at the card None.
    for (RoomStep s = next_room_card(*game_, visit); s.card != RoomCard::None;
         s = next_room_card(*game_, visit))
        answered.push_back(view_of.at(room_card_name(s.card)));
    // With a single card the comparison would say nothing about order.
    ASSERT_GE(answered.size(), 2u) << "a card and what follows it";
    game_->edit() = before;
    build_room();
    EXPECT_EQ(play_through(), answered);
}

// What the room does with a card's report: the pick, the answer to an
// invitation, the invited date's bookkeeping, the contest notice's way on.
TEST_F(RoomTest, ACardsReportLeadsOnAsItSays) {
    const DispatchCase cases[] = {
        {"a confession with two candidates picks nobody",
         [](Game& g) {
             quiet(g, 31);
             g.edit().affinity.set("yu", 90);
             g.edit().affinity.set("man", 85);
             // A message is queued on purpose: had the room shown it, msg_overlay would appear
             // among the cards.
             g.edit().pending_msg = Record{{"cid", "yu"}, {"text", "在吗"}};
         },
         {"confess_chain"},
         [](const RunState& s) {
             EXPECT_EQ(s.confession, "none");
             EXPECT_EQ(s.confess_target, "");
             EXPECT_TRUE(s.pending_msg.empty()) << "a queued message is dropped";
         },
         true},
        {"a confession with two candidates picks her, then her scene",
         [](Game& g) {
             quiet(g, 31);
             g.edit().affinity.set("yu", 90);
             g.edit().affinity.set("man", 85);
         },
         {"confess_chain", "confession_view"},
         [](const RunState& s) { EXPECT_EQ(s.confess_target, "man"); },
         true,
         true,
         "man"},
        {"the invited date has come: no charge, then the bookkeeping",
         [](Game& g) {
             // Less than the 150 a date costs elsewhere, so the visit also shows that the invited
             // date opens without the money for it.
             g.edit().money = 40;
             g.edit().scheduled_date = Record{{"cid", "yu"}, {"day", 5}};
         },
         {"date_view"},
         [](const RunState& s) {
             EXPECT_EQ(s.money, 40);
             EXPECT_TRUE(s.scheduled_date.empty());
             EXPECT_EQ(s.date_count.get("yu", 0), 1);
             EXPECT_EQ(s.after_date_msg, (Record{{"cid", "yu"}, {"day", 5}}));
         },
         true},
        {"an invitation scheduled now, accepted",
         [](Game& g) {
             g.edit().affinity.set("yu", 65);
             // At 65 with the invitation unused, the room schedules it while being built.
             // Accepting keeps the date for day 10; declining clears the date but still uses the
             // invitation up.
             g.edit().invites_done.set("yu", false);
         },
         {"invite_view"},
         [](const RunState& s) {
             EXPECT_EQ(get_str(s.scheduled_date, "cid"), "yu");
             EXPECT_EQ(get_int(s.scheduled_date, "day", 0), 10);
         },
         true},
        {"an invitation scheduled now, declined",
         [](Game& g) {
             g.edit().affinity.set("yu", 65);
             g.edit().invites_done.set("yu", false);
         },
         {"invite_view"},
         [](const RunState& s) {
             EXPECT_TRUE(s.scheduled_date.empty());
             EXPECT_TRUE(s.invites_done.get("yu", false)) << "the invitation counts as used";
         },
         true,
         false},
        {"the contest notice from day 21",
         [](Game& g) {
             quiet(g, 21);
             g.edit().contest_tutorial_seen = false;
         },
         {"contest_tutorial_view"},
         [](const RunState& s) { EXPECT_TRUE(s.contest_tutorial_seen); },
         true},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A blank run first, then quiet(), then the row's own changes, so nothing carries over
        // from the row before.
        game_->edit() = RunState{};
        quiet(*game_);
        c.prepare(*game_);
        // Puts the prepared state on disk before the visit. Any later difference in the file then
        // comes from the room and not from the setup.
        game_->save_game();
        const std::string before = save_text();
        accept_invite_ = c.accept_invite;
        pick_ = QString::fromUtf8(c.pick);
        RoomScreen* r = build_room();
        // The signals belong to the new room, so the spies can only be set after it is built. They
        // still catch the reports, which come from play_through().
        QSignalSpy contest(r, &RoomScreen::contest_pressed), ended(r, &RoomScreen::confession_done);
        EXPECT_EQ(play_through(), c.cards);
        c.check(game_->state());
        EXPECT_EQ(save_text() != before, c.saves);
        if (!c.cards.empty() && c.cards.back() == "contest_tutorial_view") {
            EXPECT_EQ(contest.count(), 1);
        }
        // rfind with position 0 is a test for the prefix. The end is reported once per confession,
        // even when the pick is followed by a second card.
        if (!c.cards.empty() && c.cards[0].rfind("confess", 0) == 0) {
            EXPECT_EQ(ended.count(), 1);
        }
        delete r;
        settle();
    }
}

TEST_F(RoomTest, IncidentMessageAndBeatInOneVisit) {
    quiet(*game_, 10);
    game_->edit().story_seen.erase("10");
    // Called before the room is built, so that the incident is already waiting when the cards are
    // opened.
    game_->maybe_mid_event();
    game_->edit().pending_msg = Record{{"cid", "man"}, {"text", "今天下雨了"}};
    RoomScreen* r = build_room();
    QSignalSpy rebuilt(r, &RoomScreen::event_done);
    std::vector<std::string> open;
    for (View* v : cards()) open.push_back(v->source_name().toStdString());
    // Two cards lie open at once, the incident at the bottom. The story beat is not among them
    // yet; it comes only when the message has been answered, and still goes before the incident.
    EXPECT_EQ(open, (std::vector<std::string>{"event_view", "msg_overlay"}));
    EXPECT_EQ(play_through(),
              (std::vector<std::string>{"msg_overlay", "story_beat_view", "event_view"}));
    EXPECT_EQ(rebuilt.count(), 1) << "the router builds a new room";
}

// The invitation is worked out while the room is built, but the message and man's story take this
// visit. Its card is then lost for good, although the date itself stays in the run.
TEST_F(RoomTest, InvitationNotShownOnItsVisitIsNeverShownLater) {
    quiet(*game_);
    game_->edit().affinity.set("yu", 65);
    game_->edit().invites_done.set("yu", false);
    game_->edit().pending_msg = Record{{"cid", "man"}, {"text", "今天下雨了"}};
    game_->edit().char_story_seen.set("man", 0);
    game_->edit().affinity.set("man", 100);
    // Without a story waiting after the message the visit might have had room for the invitation,
    // so this is made certain first.
    ASSERT_FALSE(game_->pending_character_story().empty());
    RoomScreen* r = build_room();
    EXPECT_EQ(get_str(r->invite_result(), "cid"), "yu");
    EXPECT_EQ(play_through(), (std::vector<std::string>{"msg_overlay", "character_story_view"}));
    delete r;
    settle();
    // The next visit: the date stays scheduled, its card never comes.
    game_->edit().char_story_seen.set("man", 4);
    r = build_room();
    EXPECT_TRUE(r->invite_result().empty());
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(get_str(game_->state().scheduled_date, "cid"), "yu");
}

TEST_F(RoomTest, ACardReportingTwiceIsHandledAndFreedOnce) {
    quiet(*game_, 12);
    // Opens three beats again. The one for day 3 is up first, and the one for day 10 has to follow
    // it exactly once.
    for (const char* d : {"3", "10", "18"}) game_->edit().story_seen.erase(d);
    RoomScreen* r = build_room();
    std::vector<View*> open = cards();
    ASSERT_EQ(open.size(), 1u);
    // A QPointer turns null when its object is destroyed, which lets the test see that the card is
    // really gone.
    QPointer<View> first = open[0];
    // The card frees itself and reports; the room's own free is the same one.
    first->free();
    emit_by_name(first, "done");
    emit_by_name(first, "done");
    settle();
    EXPECT_FALSE(first);
    open = cards();
    ASSERT_EQ(open.size(), 1u) << "the second beat, once";
    EXPECT_EQ(open[0]->source_name(), "story_beat_view");
    EXPECT_TRUE(game_->state().story_seen.has("10"));
    EXPECT_FALSE(game_->state().story_seen.has("18")) << "a second report took the next beat";
    (void)r;
}

// The cancel key belongs to the card on top: under a message it opens no menu.
TEST_F(RoomTest, CancelUnderAWaitingCardOpensNoMenu) {
    quiet(*game_);
    game_->edit().pending_msg = Record{{"cid", "yu"}, {"text", "在吗"}};
    RoomScreen* r = build_room();
    QSignalSpy menu(r, &RoomScreen::menu_pressed);
    // The press goes through the window like a real key, so it tests which of the two, card or
    // room, gets it first.
    press_key(Qt::Key_Escape);
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(cards().size(), 1u) << "the message card stays";
}

}  // namespace
}  // namespace dl::test
