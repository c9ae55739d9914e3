// The date scene: paid and invited, the places and their answers, the recall
// line quoted once, the gain with her place bonus; and the gift picker and
// the profile card.
#include <QSignalSpy>

#include "kit_util.h"
#include "rel_fixture.h"
#include "ui/rel/date_view.h"
#include "ui/rel/gift_picker.h"
#include "ui/rel/profile_view.h"

namespace dl::test {
namespace {

// Plays dates, gifts and the profile card as views over a real game state, and checks captions,
// story text, her face and the affinity that results. A date runs in a fixed order: setup with a
// script, a choice of place unless the script names one, one answer, then the button that ends it.
// Tests put affinity, memories and tables in place before the view is opened, because the view
// builds its text from them. A view opened in a loop is freed and settled before the next, so that
// two never stand together. The fixture's today is day 12, which the ages of memories are counted
// from.
class DateTest : public RelTest {
  protected:
    // The view gets its script before it is shown. The test keeps the bare pointer and calls
    // free() on it when another view has to follow.
    DateView* open(const char* cid, const Record& script, bool paid) {
        auto* v = new DateView(ctx());
        v->setup(QString::fromLatin1(cid), script, paid);
        return show(v);
    }
    // Takes the script straight from the tables, without start_date(), for a date that the player
    // has not paid for.
    Record script_of(const char* cid) const { return get_obj(game_->tables().date_data, cid); }
};

TEST_F(DateTest, FirstDateNumberAndPriceLinePaidOrInvited) {
    game_->edit().affinity.set("yu", 40);
    const Record paid_script = game_->start_date("yu");
    ASSERT_FALSE(paid_script.empty());
    DateView* paid = open("yu", paid_script, true);
    EXPECT_TRUE(shown(paid).contains("第 1 次约会"));
    // The stamina figure is asked from the game, since action_cost() may turn the base of 30 into
    // another number. An invited date shows no price at all.
    EXPECT_TRUE(shown(paid).contains(QStringLiteral("¥150 · %1 体力").arg(game_->action_cost(30))));
    EXPECT_EQ(captions(paid), (QStringList{"去江边走走", "去夜市逛逛", "去巷口的梧桐树下坐坐"}));
    paid->free();
    settle();
    EXPECT_EQ(game_->state().date_count.get("yu", 0), 1);

    DateView* invited = open("man", script_of("man"), false);
    EXPECT_TRUE(shown(invited).contains("第 1 次约会"));
    EXPECT_FALSE(shown(invited).contains("¥"));
}

TEST_F(DateTest, EachPlaceLeavesOutTheOtherPlacesAnswers) {
    // "drop" names a text, and the script's answers containing it are left out at that place. The
    // riverside drops 便利店, so 便利店的关东煮 goes and 去河边吹风 stays; the shop drops 河边 and does the
    // reverse. The record shop drops nothing and keeps all three. It also has no face of its own,
    // so hers stays at smile.
    set_table(&Tables::date_places, "lin", Record::parse(R"({"pref": 2, "places": [
        {"t": "江边", "bg": "country", "face": "calm", "line": "江边。", "drop": "便利店",
         "choice": {"t": "「坐一会儿。」", "aff": 12, "reply": "好。"}},
        {"t": "便利店", "bg": "mall", "face": "thinking", "line": "便利店。", "drop": "河边",
         "choice": {"t": "「挑一个。」", "aff": 12, "reply": "好。"}},
        {"t": "唱片店", "bg": "studio", "line": "唱片店。",
         "choice": {"t": "「最近怎么样？」", "aff": 12, "reply": "好。"}}]})"));
    const Record script = Record::parse(R"({"intro": "出门了。",
        "lines": ["「去哪儿？」她问。", "她看着你。"],
        "choices": [{"t": "去河边吹风", "aff": 8}, {"t": "便利店的关东煮", "aff": 8},
                    {"t": "说说今天", "aff": 8}],
        "cold": {"t": "看手机", "aff": 1}})");
    struct Case {
        int place;
        QStringList answers;
        const char *line, *face;
    };
    for (const Case& c :
         {Case{0, {"去河边吹风", "说说今天", "「坐一会儿。」", "看手机"}, "江边。", "calm"},
          Case{1, {"便利店的关东煮", "说说今天", "「挑一个。」", "看手机"}, "便利店。", "thinking"},
          Case{2,
               {"去河边吹风", "便利店的关东煮", "说说今天", "「最近怎么样？」", "看手机"},
               "唱片店。",
               "smile"}}) {
        DateView* v = open("lin", script, false);
        EXPECT_EQ(captions(v), (QStringList{"江边", "便利店", "唱片店"}));
        EXPECT_EQ(v->current_face(), "smile") << "never the day's face before the place";
        v->choose_place(c.place);
        settle();
        // The order is part of the check: the script's remaining answers, then the place's own,
        // then the cold one.
        EXPECT_EQ(captions(v), c.answers) << c.place;
        EXPECT_EQ(v->current_face(), c.face) << "her face follows the place";
        const QStringList story = v->story_texts();
        EXPECT_EQ(story.front(), "出门了。");
        EXPECT_TRUE(story.contains(c.line));
        EXPECT_FALSE(story.join("|").contains("去哪儿")) << "her 去哪儿 line is the place choice's";
        EXPECT_TRUE(story.contains("她看着你。"));
        v->choose_place((c.place + 1) % 3);  // no way back to the places
        EXPECT_EQ(v->place(), c.place);
        v->free();
        settle();
    }
}

// A date whose script says where it goes asks for no place and has no place answer.
TEST_F(DateTest, AScriptThatNamesItsPlaceAsksForNone) {
    // "where" replaces the whole choice of place, so the answers stand there from the start and
    // the face comes from the script.
    const Record script = Record::parse(R"({"intro": "她带你去了城郊的柚子园。",
        "where": "城郊的柚子园", "bg": "country", "face": "happy",
        "lines": ["「我还没为自己关过店呢。」"],
        "choices": [{"t": "听她讲", "aff": 12, "reply": "她讲得入了神。"}],
        "cold": {"t": "看手机", "aff": 2, "reply": "她不说了。"}})");
    game_->edit().affinity.set("yu", 62);
    DateView* v = open("yu", script, false);
    settle();
    EXPECT_EQ(captions(v), (QStringList{"听她讲", "看手机"}));
    EXPECT_FALSE(shown(v).contains("去哪儿"));
    EXPECT_TRUE(v->story_texts().contains("「我还没为自己关过店呢。」"));
    EXPECT_EQ(v->current_face(), "happy");
    v->answer(0);
    // The place is remembered by the script's own words, since no entry of the places table was
    // chosen.
    EXPECT_EQ(get_str(game_->state().date_memory["yu"], "place"), "城郊的柚子园");
    EXPECT_TRUE(shown(v).contains("她喜欢这个地方 +4")) << "the place she chose is her favourite";
}

TEST_F(DateTest, AtEightyFiveHerPlaceAsksSixteenAndGainsEight) {
    // Asked from the game, so the test holds whichever of her places is the favourite.
    const int pref = game_->date_pref_index("lin");
    game_->edit().affinity.set("lin", 85);
    DateView* v = open("lin", Record::object(), false);
    QSignalSpy done(v, &View::done);
    v->choose_place(pref);
    settle();
    ASSERT_TRUE(press_quoted(v));  // the place's own answer, worth 12
    // The answer's 12 and the place's 4 make 16. From 80 on a gain is halved, so 85 + 8 = 93.
    EXPECT_EQ(game_->affinity_of("lin"), 93);
    EXPECT_TRUE(shown(v).contains("好感 +8（她喜欢这个地方 +4）｜ 现在 93"));
    EXPECT_EQ(v->current_face(), "happy");
    const Record& mem = game_->state().date_memory["lin"];
    EXPECT_EQ(get_str(mem, "place"), game_->date_pref_title("lin"));
    EXPECT_EQ(get_int(mem, "day", 0), 12);
    EXPECT_EQ(captions(v), (QStringList{"回去"}));
    // A second answer must change nothing, even though its index was valid a moment ago.
    v->answer(0);  // one answer per date
    EXPECT_EQ(game_->affinity_of("lin"), 93);
    ASSERT_TRUE(press(v, "回去"));
    EXPECT_EQ(done.size(), 1);
}

TEST_F(DateTest, LowAnswersTurnHerAngryAndPlainOnesSmile) {
    // The second answer has no "aff" and so counts as 10. The script has no cold answer, and its
    // own answers come before the place's, so 0 and 1 are exactly these two.
    const Record script = Record::parse(R"({"choices": [{"t": "冷淡", "aff": 2}, {"t": "平常"}]})");
    struct Case {
        int index;
        const char* face;
        int gain;
    };
    for (const Case& c : {Case{0, "angry", 2}, Case{1, "smile", 10}}) {
        game_->edit().affinity.set("man", 40);
        // The place after the favourite, wrapping round: a favourite of 2 gives (2 + 1) % 3 = 0.
        // Together with a start at 40, below the halving, this makes the gain equal the answer's
        // own worth, to 42 and 50.
        const int place = (game_->date_pref_index("man") + 1) % 3;  // no bonus
        DateView* v = open("man", script, false);
        v->choose_place(place);
        v->answer(c.index);
        settle();
        EXPECT_EQ(v->current_face(), c.face);
        EXPECT_EQ(game_->affinity_of("man"), 40 + c.gain);
        v->free();
        settle();
    }
}

TEST_F(DateTest, RecallLinesQuoteAMemoryOnceAndFollowTheirAge) {
    set_table(&Tables::memory_voice, "su", Record::object());  // the plain recall lines
    struct Case {
        Record date, chat;
        QString expect;
        bool shows;
    };
    const Record place_answer{{"choice", "「就在这儿坐一会儿吧。」"}, {"day", 11}, {"place", "x"}};
    // With today at 12, a date from day 11 is recalled and one from day 4, eight days old, is not.
    // A chat from today is recalled and one from day 7 is not. A remark in （） is something the
    // player did, so it goes into the sentence without 「」 and without 说.
    for (const Case& c : {
             Case{place_answer, Record::object(),
                  "（她还记得上次你说的「就在这儿坐一会儿吧。」。）", true},
             Case{{{"choice", "看星星"}, {"day", 4}}, Record::object(), "（她还记得", false},
             Case{Record::object(),
                  {{"say", "一起吃饭吧"}, {"day", 12}},
                  "（上次聊天你说「一起吃饭吧」，她一直记着。）",
                  true},
             Case{Record::object(),
                  {{"say", "（递上热茶）"}, {"day", 12}},
                  "（上次聊天，你（递上热茶），她一直记着。）",
                  true},
             Case{Record::object(), {{"say", "一起吃饭吧"}, {"day", 7}}, "（上次聊天", false},
         }) {
        // Both memories are emptied first, so that a line can come only from the one this case
        // sets.
        game_->edit().date_memory = Record::object();
        game_->edit().memory = Record::object();
        if (!c.date.empty()) game_->edit().date_memory["su"] = c.date;
        if (!c.chat.empty()) game_->edit().memory["su"] = c.chat;
        DateView* v = open("su", Record::object(), false);
        v->choose_place(2);
        settle();
        // The cases that must stay silent give only the opening words, so the line is caught
        // whatever it quotes.
        EXPECT_EQ(v->story_texts().join("|").contains(c.expect), c.shows)
            << c.expect.toStdString() << "\n"
            << v->story_texts().join("|").toStdString();
        EXPECT_FALSE(v->story_texts().join("|").contains("「「"));
        v->free();
        settle();
    }
}

TEST_F(DateTest, AMemoryOfAPlaceAnswerIsQuotedOnceEverywhere) {
    // The fixed answers carry their own 「」: every recall shows one pair.
    game_->edit().date_memory["yu"] =
        Record{{"choice", "「就在这儿坐一会儿吧。」"}, {"day", 11}, {"place", "去河边走走"}};
    const std::string talk = game_->offline_memory_line("yu", 3);
    const std::string voiced = game_->memory_voice_line("yu", "date", "「就在这儿坐一会儿吧。」");
    // With her own voice lines in place the wording is left open; only the quoted words and the
    // single pair of marks are checked. Once the table is emptied below, the plain sentence can be
    // compared in full.
    EXPECT_NE(talk.find("就在这儿坐一会儿吧"), std::string::npos) << talk;
    EXPECT_EQ(talk.find("「「"), std::string::npos) << talk;
    EXPECT_EQ(voiced.find("「「"), std::string::npos) << voiced;
    set_table(&Tables::memory_voice, "yu", Record::object());
    EXPECT_EQ(game_->offline_memory_line("yu", 3),
              "她记得上次约会，你选了「就在这儿坐一会儿吧。」");
}

// ---- gifts ----

TEST_F(DateTest, GiftButtonsShowTheGainAndGivingShowsIt) {
    // The favourite is read from the tables. It has to be a gift other than milk tea, whose plain
    // caption is expected beside it.
    const std::string fav = get_str(game_->tables().favorites, "yu");
    ASSERT_FALSE(fav.empty());
    const Record& gift = game_->gift_by_id(fav);
    game_->edit().gifts.set(fav, 1);
    game_->edit().gifts.set("milk_tea", 2);
    game_->edit().affinity.set("yu", 90);
    auto* p = new GiftPicker(ctx());
    p->setup("yu");
    show(p);
    // At 80 and over a gain is halved (rounded up): the buttons and the card say so.
    const int fav_gain = (round_half_away(get_int(gift, "aff", 5) * 1.5) + 1) / 2;
    const QString fav_caption =
        qs(get_str(gift, "name")) + QStringLiteral(" × 1（好感 +%1，她喜欢）").arg(fav_gain);
    EXPECT_TRUE(captions(p).contains("★ " + fav_caption)) << captions(p).join("|").toStdString();
    EXPECT_TRUE(captions(p).contains("奶茶 × 2（好感 +2）"));
    QSignalSpy done(p, &View::done);
    ASSERT_TRUE(press(p, "★ " + fav_caption));
    EXPECT_TRUE(shown(p).contains(QStringLiteral("好感 +%1（她很喜欢这个）").arg(fav_gain)));
    EXPECT_EQ(game_->affinity_of("yu"), 90 + fav_gain);
    EXPECT_EQ(captions(p), (QStringList{"好"}));
    // Called directly, since the picker no longer offers any gift. Two milk teas are still held,
    // so the refusal comes from the day's limit and not from an empty stock.
    EXPECT_FALSE(p->give("milk_tea")) << "one gift a day";
    ASSERT_TRUE(press(p, "好"));
    EXPECT_EQ(done.size(), 1);
}

TEST_F(DateTest, NoGiftsHeldSaysWhereToBuyThem) {
    auto* p = new GiftPicker(ctx());
    p->setup("lin");
    show(p);
    EXPECT_TRUE(shown(p).contains("仓库里没有礼物。去商业区的礼品店买。"));
    EXPECT_EQ(captions(p), (QStringList{"算了"}));
    QSignalSpy done(p, &View::done);
    // A click outside the card ends the picker just as its button would, and must raise done once
    // only.
    kit_test::click(*window_->game_scene(), QPointF(20, 20));  // the dim
    EXPECT_EQ(done.size(), 1);
}

TEST_F(DateTest, ProfileOfAStrangerReadsZeroes) {
    game_->edit().affinity.set("bai", 0);
    auto* p = new ProfileView(ctx());
    p->setup("bai");
    show(p);
    const QString all = shown(p);
    EXPECT_TRUE(all.contains("约会 0 次 ｜ 收到礼物 0 次")) << all.toStdString();
    EXPECT_TRUE(all.contains(
        qs(get_str(game_->character("bai"), "role") + " · " + game_->tier_name("bai"))));
    const std::string pref = game_->date_pref_title("bai");
    // She may have no favourite place to name; then there is no such line to look for.
    if (!pref.empty()) {
        EXPECT_TRUE(all.contains(qs("合她心意的约会：" + pref)));
    }
    // The profile card reports its end through closed, where the date and the gift picker use
    // done.
    QSignalSpy closed(p, &View::closed);
    ASSERT_TRUE(press(p, "关 闭"));
    EXPECT_EQ(closed.size(), 1);
}

}  // namespace
}  // namespace dl::test
