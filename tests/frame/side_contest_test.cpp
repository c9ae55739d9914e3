// The contest on screen: the notice, the editor through a run's last ten
// days (finish, revisions, the all-nighter), its freeing, and the judging
// card in both arrangements.
#include "app/router_test_access.h"
#include "router_fixture.h"
#include "ui/side/contest_tutorial_view.h"
#include "ui/side/contest_view.h"
#include "ui/side/contest_work_view.h"

namespace dl::test {
namespace {

// The tests change the run through s(), open the editor, press its buttons by their shown text,
// then check the editor and the run together. A change made behind an open editor is not relied on
// to reach it: next_day() folds it and opens it again.
class ContestUiTest : public RouterTest {
  protected:
    void SetUp() override {
        RouterTest::SetUp();
        start_router();
        router_->show_city();
        settle();
        RunState& st = game_->edit();
        st.day = 21;
        st.stamina = 100;
    }
    RunState& s() { return game_->edit(); }

    // Finds a visible button below root by its text, or gives nullptr. Plain spaces are removed on
    // both sides, so "收 起" also matches 收起 and the tests need not follow the letter spacing. With
    // several matches the lowest in the stacking order wins, since the items come in ascending
    // order.
    Button* button(const QGraphicsItem* root, const QString& text) const {
        QString want = text;
        want.remove(' ');
        for (QGraphicsItem* it : window_->game_scene()->items(Qt::AscendingOrder))
            if (auto* b = dynamic_cast<Button*>(it); b && root->isAncestorOf(b) && b->isVisible()) {
                QString t = b->text();
                if (t.remove(' ') == want) return b;
            }
        return nullptr;
    }
    bool has_button(const QGraphicsItem* root, const QString& text) const {
        return button(root, text) != nullptr;
    }
    // A disabled button fails here instead of passing as a click with no effect. The press may
    // free its view, as folding the editor does, so look views and buttons up again after it.
    void press(Button* b) {
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
        settle();
    }
    ContestWorkView* editor() const {
        return qobject_cast<ContestWorkView*>(overlay("contest_work_view"));
    }
    ContestWorkView* open_editor() {
        EXPECT_TRUE(router_->open("ContestWorkView"));
        settle();
        return editor();
    }
    // A new day, as the editor would meet it when opened again.
    ContestWorkView* next_day(int day) {
        // Also used with the day unchanged, as a plain reopening. Stamina goes back to 100 either
        // way, so later checks count costs from there: 100 - 10 = 90 after one insight.
        if (ContestWorkView* e = editor()) {
            press(button(e, "收 起"));
        }
        s().day = day;
        s().stamina = 100;
        return open_editor();
    }
    void pick(ContestWorkView* e, const char* theme_name, const char* statement_label) {
        press(button(e, QString::fromUtf8(theme_name)));
        press(button(e, QString::fromUtf8(statement_label)));
    }
    // Turns a theme's shown name into the id that contest_work stores; an unknown name gives an
    // empty string.
    std::string theme_id(const char* name) const {
        for (const Record& t : get_list(game_->tables().contest_work_data, "themes"))
            if (get_str(t, "name") == name) return get_str(t, "id");
        return {};
    }
};

TEST_F(ContestUiTest, TheNoticeLeadsToTheEditorOrNowhereAndFreesItself) {
    for (const bool go : {true, false}) {
        router_->show_contest_notice();
        settle();
        auto* n = qobject_cast<ContestTutorialView*>(overlay("contest_tutorial_view"));
        ASSERT_TRUE(n) << go;
        QPointer<ContestTutorialView> guard(n);
        int answers = 0;
        QObject::connect(n, &ContestTutorialView::go_pressed, [&answers] { ++answers; });
        QObject::connect(n, &ContestTutorialView::skip_pressed, [&answers] { ++answers; });
        Button* b = go ? n->go_button() : n->skip_button();
        // No settle between the clicks: the notice must still exist after the first, be freed
        // later, and ignore the second.
        b->click();
        b->click();  // a second press in the same frame
        settle();
        EXPECT_EQ(answers, 1) << go;
        EXPECT_FALSE(guard) << go;
        EXPECT_EQ(bool(editor()), go) << go;
        if (ContestWorkView* e = editor()) press(button(e, "收 起"));
    }
}

TEST_F(ContestUiTest, TheEditorIsFreedOnceWhoeverAsksFirst) {
    struct Case {
        const char* what;
        std::function<void(ContestWorkView*)> close;
    };
    const Case cases[] = {
        {"fold, then the key in the same frame",
         [this](ContestWorkView* e) {
             // click() and not press(): press() settles, which would free the editor before the
             // key reaches it.
             button(e, "收 起")->click();
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             e->unhandled_key(&key);
         }},
        {"the key", [this](ContestWorkView*) { press_key(Qt::Key_Escape); }},
        {"the router first",
         [this](ContestWorkView* e) {
             // The signal is raised on e after the router has closed it, so close() must leave the
             // object alive until the event loop runs.
             RouterTestAccess::close(*router_, e);
             Q_EMIT e->closed();
         }},
    };
    for (const Case& c : cases) {
        ContestWorkView* e = open_editor();
        ASSERT_TRUE(e) << c.what;
        QPointer<ContestWorkView> guard(e);
        int closed = 0;
        QObject::connect(e, &View::closed, [&closed] { ++closed; });
        c.close(e);
        settle();
        EXPECT_FALSE(guard) << c.what;
        EXPECT_LE(closed, 1) << c.what;
        EXPECT_FALSE(editor()) << c.what;
        // e is dangling by now; it is compared as an address and not followed.
        for (View* v : router_->overlays()) EXPECT_NE(v, e) << c.what;
    }
}

TEST_F(ContestUiTest, FinishThenOneRevisionADay) {
    s().day = 22;
    ContestWorkView* e = open_editor();
    ASSERT_TRUE(e);
    Button* finish = button(e, "完 成 作 品（体力 -20）");
    ASSERT_TRUE(finish);
    EXPECT_FALSE(finish->isEnabled()) << "no theme or statement yet";
    EXPECT_FALSE(has_button(e, "通 宵 赶 工（评分 ×0.7）")) << "only from day 29";
    pick(e, "老街", "外婆的字");
    EXPECT_EQ(e->theme(), theme_id("老街"));
    EXPECT_EQ(e->preview_texts(), QStringList({"还没拆的那条街", "巷", "原创单元"}));
    EXPECT_EQ(e->tone(), "peach") << "the theme's own visual targets";
    press(button(e, "完 成 作 品（体力 -20）"));
    EXPECT_TRUE(game_->contest_work_ready());
    EXPECT_EQ(s().stamina, 80);
    EXPECT_EQ(e->status_text(), "作品完成了。明天起可以每天加入一条新感悟。");
    EXPECT_TRUE(texts_under(e).contains("已完成 · 第 30 天评审"));
    EXPECT_TRUE(texts_under(e).contains("明天起每天可加入一条新感悟。"));

    // The next day an insight waits; it goes in once.
    s().insights.set("lin", true);
    e = next_day(23);
    const QString lin = qs(get_str(game_->character("lin"), "name"));
    EXPECT_TRUE(texts_under(e).contains("今日感悟：" + lin));
    press(button(e, "写 入 今 日 感 悟（体力 -10 · +2 分）"));
    EXPECT_EQ(e->status_text(), "已加入「" + lin + "」的感悟。");
    EXPECT_EQ(s().stamina, 90);
    EXPECT_EQ(get_int(s().contest_work, "revisions", -1), 1);
    EXPECT_EQ(e->preview_texts().back(), "感悟 1 条");
    // A second insight the same day is refused: no button, the footer says so.
    s().insights.set("su", true);
    // The same day again with stamina back at 100, so the refusal comes from the day and not from
    // a lack of stamina.
    e = next_day(23);
    EXPECT_FALSE(has_button(e, "写 入 今 日 感 悟（体力 -10 · +2 分）"));
    EXPECT_TRUE(texts_under(e).contains("今天已改过，明天再来。"));
    // The rule holds in the game as well as in the view: saving the same work directly is refused
    // too.
    EXPECT_TRUE(game_->save_contest_work(e->theme(), e->statement(), e->tone(), e->logo(),
                                         e->title_size()) == false);
}

TEST_F(ContestUiTest, TheAllNightersFactorSurvivesALaterRevision) {
    // On day 29 the all-nighter is on offer, and 15 stamina lies between the two costs: too little
    // for finishing at 20, enough for the all-nighter, which takes 10 and leaves 5.
    s().day = 29;
    s().stamina = 15;
    ContestWorkView* e = open_editor();
    Button* rush = button(e, "通 宵 赶 工（评分 ×0.7）");
    ASSERT_TRUE(rush);
    EXPECT_FALSE(rush->isEnabled());
    pick(e, "一条江", "江上的桥");
    EXPECT_FALSE(button(e, "完 成 作 品（体力 -20）")->isEnabled()) << "15 stamina is short";
    press(button(e, "通 宵 赶 工（评分 ×0.7）"));
    EXPECT_EQ(e->status_text(), "通宵赶工完成，最终评分 ×0.7。");
    EXPECT_EQ(s().stamina, 5);
    // The all-nighter uses up the day's change, so the first insight has to wait for day 30.
    EXPECT_TRUE(texts_under(e).contains("今天已改过，明天再来。"));
    const int rushed = get_int(game_->contest_result(), "total", -1);

    s().insights.set("yu", true);
    e = next_day(30);
    // Two points before the x0.7 are one after it, and the button says one.
    press(button(e, "写 入 今 日 感 悟（体力 -10 · +1 分）"));
    EXPECT_TRUE(get_bool(s().contest_work, "emergency", false));
    const Record r = game_->contest_result();
    EXPECT_TRUE(get_bool(r, "emergency", false));
    // Undoes the factor, adds the two points and applies it again. With rushed at 70: 70 / 0.7 =
    // 100, plus 2 is 102, times 0.7 is 71.4, rounded 71, one point more.
    EXPECT_EQ(get_int(r, "total", -1), round_half_away((rushed / 0.7 + 2) * 0.7))
        << "the new insight counts, under the same x0.7";
}

TEST_F(ContestUiTest, TheBonusInsightsOfFullAffinityOneAfterAnother) {
    s().day = 24;
    // A finished work written straight into the run. last_revision_day equals today, so the daily
    // revision is spent; the bonus insights below must go in regardless.
    s().contest_work = Record{{"concept", theme_id("一条江")},
                              {"statement", "bridge"},
                              {"tone", "sky"},
                              {"logo", 1},
                              {"title_size", 0},
                              {"complete", true},
                              {"last_revision_day", 24},
                              {"revisions", 0},
                              {"insights", Record::array()},
                              {"bonus_insights", Record::array()}};
    s().affinity.set("man", 100);
    s().affinity.set("su", 100);
    ContestWorkView* e = open_editor();
    for (const char* cid : {"man", "su"}) {
        const QString name = qs(get_str(game_->character(cid), "name"));
        press(button(e, "满好感感悟 · " + name + "（+2 分）"));
        EXPECT_EQ(e->status_text(), "满好感感悟 +2：「" + name + "」");
    }
    EXPECT_EQ(game_->contest_insight_count(), 2);
    EXPECT_EQ(s().stamina, 100) << "bonus insights cost nothing";
    EXPECT_EQ(e->preview_texts().back(), "感悟 2 条");
    // No bonus button may be left. The status line also begins with 满好感感悟 but goes on with +2, so
    // it does not match the dot searched for here.
    EXPECT_FALSE(texts_under(e).contains("满好感感悟 ·"));
}

TEST_F(ContestUiTest, ASavedThemeTheTableNoLongerHas) {
    // Besides the unknown theme, tone, logo and title size are absent, so the editor also has to
    // open on a partial record.
    s().contest_work = Record{{"concept", "gone"}, {"statement", "bridge"}, {"complete", false}};
    ContestWorkView* e = open_editor();
    EXPECT_EQ(e->preview_texts(), QStringList({"未选择主题", "你", "原创单元"}));
    EXPECT_TRUE(texts_under(e).contains("选一个方向。"));
    EXPECT_EQ(e->theme(), "gone") << "kept until a theme is chosen";
    // Since the saved id belongs to no theme in the table, no theme button may look chosen.
    for (const Record& t : get_list(game_->tables().contest_work_data, "themes"))
        EXPECT_FALSE(button(e, qs(get_str(t, "name")))->property("primary").toBool());
}

TEST_F(ContestUiTest, TheJudgingCardInBothArrangements) {
    s().day = 31;
    s().contest_work = Record{{"concept", theme_id("一条江")},
                              {"statement", "bridge"},
                              {"tone", "sky"},
                              {"logo", 1},
                              {"title_size", 0},
                              {"complete", true}};
    for (const bool phone : {false, true}) {
        // The style is set before the screen is shown, so each round checks a new view in its own
        // arrangement.
        s().force_mobile_style = phone;
        const Record r = game_->contest_result();
        ASSERT_EQ(get_str(r, "rank"), "gold");
        router_->show_contest_result(r);
        settle();
        auto* v = qobject_cast<ContestView*>(router_->current_screen());
        ASSERT_TRUE(v);
        EXPECT_EQ(v->phone(), phone);
        EXPECT_EQ(bool(v->scroll()), phone) << "the lines scroll on phones";
        const QRectF card = v->card()->geometry();
        const QRectF end = v->end_button()->mapRectToItem(v, v->end_button()->rect());
        EXPECT_TRUE(card.contains(end)) << phone << ": the button stays in the card";
        EXPECT_LE(card.bottom(), v->size().height()) << phone;
        if (phone) {
            // Clear of the phone's rounded edge.
            EXPECT_GE(card.left(), 24);
            EXPECT_GE(card.top(), 24);
            EXPECT_GE(v->size().height() - card.bottom(), 24);
            EXPECT_GE(v->size().width() - card.right(), 24);
            // The last judge's line is in sight, or the cue says more lies below
            // until the area is scrolled to it.
            ScrollArea* a = v->scroll();
            const Record last = game_->contest_judging().back();
            const QString line = qs(get_str(last, "n") + "：" + get_str(last, "t"));
            Label* l = nullptr;
            // Walks the content depth first with its own stack and stops at the first label whose
            // whole text is the judge's line.
            std::vector<QGraphicsItem*> todo{a->content()};
            while (!todo.empty() && !l) {
                QGraphicsItem* it = todo.back();
                todo.pop_back();
                if (auto* x = dynamic_cast<Label*>(it); x && x->text() == line) l = x;
                for (QGraphicsItem* k : it->childItems()) todo.push_back(k);
            }
            ASSERT_TRUE(l);
            auto in_sight = [&] {
                // One pixel is taken off each side, so a label that touches the edge or is off by
                // a rounding error still counts as in sight.
                return a->rect().contains(l->mapRectToItem(a, l->rect()).adjusted(1, 1, -1, -1));
            };
            // Exactly one of the two must hold: a visible last line with the cue on fails as much
            // as a hidden line without it.
            EXPECT_NE(in_sight(), a->scroll_cue());
            a->set_scroll_y(a->max_scroll());
            EXPECT_TRUE(in_sight());
            EXPECT_FALSE(a->scroll_cue());
        } else {
            EXPECT_GE(card.width(), 980);
        }
        const QString all = texts_under(v);
        EXPECT_TRUE(all.contains("城市设计大赛 · " + qs(get_str(r, "title"))));
        for (const Record& c : game_->contest_judging())
            EXPECT_TRUE(all.contains(qs(get_str(c, "n") + "：" + get_str(c, "t"))));
        int done = 0;
        QObject::connect(v, &View::done, [&done] { ++done; });
        v->end_button()->click();
        // Checked before settling: done must come from within click(). The settle after it lets
        // the router act on the signal before the next round.
        EXPECT_EQ(done, 1);
        settle();
    }
}

TEST_F(ContestUiTest, NoEntryIsJudgedAsNotEntered) {
    s().day = 31;
    // An empty object stands for no entry. The judging still yields a result to show, with 未提交 in
    // its heading and no total.
    s().contest_work = Record::object();
    router_->show_contest_result(game_->contest_result());
    settle();
    const QString all = texts_under(router_->current_screen());
    EXPECT_TRUE(all.contains("城市设计大赛 · 未提交"));
    EXPECT_TRUE(all.contains("原创单元：未提交作品"));
    EXPECT_FALSE(all.contains("总分"));
}

}  // namespace
}  // namespace dl::test
