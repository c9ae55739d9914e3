// The pure rules behind the talk, date, gift and arc views, as tables.
#include <gtest/gtest.h>

#include <set>

#include "kit/style.h"
#include "model/game.h"
#include "model/rng.h"
#include "ui/rel/relation_rules.h"

namespace dl {
namespace {

// Calls the relationship rules directly on small tables of inputs and expected results, without
// opening a view or starting a run. Most tests loop over their rows and print a row's input when
// it fails, so one wrong row is easy to find. The face tests share book(), which answers has from
// its own copy of the set, lists the same names in sorted order and takes "tired" as the daily
// face. That daily face need not be in the set, so a result of "tired" usually means the rule fell
// through to it.
FaceBook book(std::set<std::string> has, std::string daily = "tired") {
    FaceBook b;
    b.has = [has](const std::string& f) { return has.count(f) > 0; };
    b.daily = std::move(daily);
    b.all.assign(has.begin(), has.end());
    return b;
}

// Blanks go first, the ideographic space included, and only then is the opening character looked
// at. So " (nods)" comes out as "(nods)" with no quotes around it, while "  你好 " is wrapped with
// no blanks left inside.
TEST(RelRules, QuotesOnceUnlessTheLineOpensItself) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"你好", "「你好」"}, Case{"  你好 ", "「你好」"}, Case{"「你好」", "「你好」"},
          Case{"“你好”", "“你好”"}, Case{"（点点头）", "（点点头）"}, Case{" (nods)", "(nods)"},
          Case{"\u3000你好\u3000", "「你好」"}})
        EXPECT_EQ(talk_quote(c.in), c.out) << c.in;
}

// The bare, the quoted and the padded form all end as the same text, so a caller can pass a line
// that already has its marks without doubling them.
TEST(RelRules, RecallQuotesAMemoryOnce) {
    for (const char* in :
         {"就在这儿坐一会儿吧。", "「就在这儿坐一会儿吧。」", " 「就在这儿坐一会儿吧。」 "})
        EXPECT_EQ(recall_quote(in), "「就在这儿坐一会儿吧。」") << in;
}

// Being tired is decided before the topics are counted: three chats with no topics gives Tired,
// not NoTopics. Stamina equal to the cost is enough, so 15 against 15 still opens the topics and
// 14 does not. Two chats leave room for a third.
TEST(RelRules, TalkOpensWithTopicsOrAnEndLine) {
    struct Case {
        int chats, stamina, cost, topics;
        TalkOpening open;
    };
    for (const Case& c :
         {Case{0, 100, 15, 5, TalkOpening::Topics}, Case{2, 100, 15, 5, TalkOpening::Topics},
          Case{3, 100, 15, 5, TalkOpening::Tired}, Case{0, 14, 15, 5, TalkOpening::Tired},
          Case{0, 15, 15, 5, TalkOpening::Topics}, Case{3, 100, 15, 0, TalkOpening::Tired},
          Case{0, 100, 15, 0, TalkOpening::NoTopics}})
        EXPECT_EQ(talk_opening(c.chats, c.stamina, c.cost, c.topics), c.open)
            << c.chats << " " << c.stamina << " " << c.topics;
}

// Up to three topics are all returned in their own order, so the seed matters only from four on.
TEST(RelRules, TopicDrawIsAllInOrderOrThreeDifferent) {
    Rng rng(42);
    EXPECT_EQ(draw_topics(0, rng), std::vector<int>{});
    EXPECT_EQ(draw_topics(2, rng), (std::vector<int>{0, 1}));
    EXPECT_EQ(draw_topics(3, rng), (std::vector<int>{0, 1, 2}));
    for (int seed = 1; seed < 40; ++seed) {
        // A new generator for each seed lets a failing seed be replayed alone.
        Rng r(static_cast<uint64_t>(seed));
        const auto d = draw_topics(5, r);
        ASSERT_EQ(d.size(), 3u);
        // The set drops repeats, so a size of 3 proves that the three indices differ.
        EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), 3u) << seed;
        for (int i : d) EXPECT_TRUE(i >= 0 && i < 5);
    }
    // The same seed draws the same topics.
    Rng a(9), b(9);
    // Two generators with equal seeds are used so that the result does not depend on what the
    // first draw does to its generator.
    EXPECT_EQ(draw_topics(7, a), draw_topics(7, b));
}

// The bands start at 60 for happy and 30 for smile, both inclusive. A face she lacks passes the
// choice down rather than ending it: at 70 with only smile she smiles, and with neither she shows
// her daily face.
TEST(RelRules, OpeningFace) {
    struct Case {
        int aff;
        std::set<std::string> has;
        const char* face;
    };
    for (const Case& c :
         {Case{60, {"happy", "smile"}, "happy"}, Case{59, {"happy", "smile"}, "smile"},
          Case{30, {"happy", "smile"}, "smile"}, Case{29, {"happy", "smile"}, "tired"},
          Case{70, {"smile"}, "smile"}, Case{70, {}, "tired"}})
        EXPECT_EQ(talk_opening_face(c.aff, book(c.has)), c.face) << c.aff;
}

// The number picks the band: for a topic, 10 and up, 5 to 9, and below 5. For a follow-up the tone
// counts only from 4 on, so a warm line at 3 still gives the awkward list. The boss keeps her own
// list even at 2, where another character would get the awkward one.
TEST(RelRules, FacePreferencesAfterATopicAndAFollowUp) {
    using V = std::vector<std::string>;
    EXPECT_EQ(topic_faces("boss", 12), (V{"happy", "daily5"}));
    EXPECT_EQ(topic_faces("yu", 10), (V{"happy", "smile", "surprised"}));
    EXPECT_EQ(topic_faces("yu", 9), (V{"smile", "calm", "happy"}));
    EXPECT_EQ(topic_faces("yu", 5), (V{"smile", "calm", "happy"}));
    EXPECT_EQ(topic_faces("yu", 4), (V{"awkward", "concern", "calm"}));
    EXPECT_EQ(topic_faces("yu", 0), (V{"awkward", "concern", "calm"}));
    EXPECT_EQ(followup_faces("boss", 2, "warm"), (V{"happy", "daily5"}));
    EXPECT_EQ(followup_faces("yu", 3, "warm"), (V{"awkward", "concern", "calm"}));
    EXPECT_EQ(followup_faces("yu", 4, "warm"), (V{"shy", "happy", "smile"}));
    EXPECT_EQ(followup_faces("yu", 6, "joke"), (V{"smug", "happy", "smile"}));
    EXPECT_EQ(followup_faces("yu", 6, "quiet"), (V{"calm", "concern", "shy"}));
}

TEST(RelRules, DifferentFaceRule) {
    struct Case {
        std::vector<std::string> prefs;
        const char* current;
        std::set<std::string> has;
        const char* face;
    };
    const std::vector<std::string> low{"awkward", "concern", "calm"};
    for (const Case& c : {
             Case{low, "smile", {"awkward", "calm", "smile"}, "awkward"},  // first she has
             Case{low, "awkward", {"awkward", "calm"}, "calm"},            // next one differing
             Case{low, "smile", {"calm", "smile"}, "calm"},                // skips faces she lacks
             Case{low, "calm", {"calm"}, "calm"},                          // nothing else to take
         }) {
        // A preferred face must be one she has and differ from the current one. With awkward
        // showing, concern is skipped because she lacks it and calm is taken. In the last row calm
        // stays although her daily face is "tired": the daily face is a fallback only when she has
        // none of the list.
        EXPECT_EQ(pick_new_face(c.prefs, c.current, book(c.has)), c.face) << c.current;
    }
    // None of the list: her daily face, when it is new.
    EXPECT_EQ(pick_new_face(low, "smile", book({"smile"}, "tired")), "tired");
    // Daily face already shown: the first other face of her list that is not angry.
    FaceBook b = book({"smile"}, "tired");
    // Only the full list changes here; has still knows just smile. The preferences therefore fail,
    // the daily face is already showing, and the scan passes tired as current and angry as barred
    // before it takes shy.
    b.all = {"tired", "angry", "shy"};
    EXPECT_EQ(pick_new_face(low, "tired", b), "shy");
    // With shy gone nothing is left to change to, so the current face is kept instead of an empty
    // name.
    b.all = {"tired", "angry"};
    EXPECT_EQ(pick_new_face(low, "tired", b), "tired");
}

// A wanted face that she lacks gives way to the daily one: asked 3 at affinity 50 shows angry if
// she has it and tired if not. Having the happy face is not enough by itself, as the row with 14
// and 79 shows.
TEST(RelRules, DateFaceByAffinityAsked) {
    struct Case {
        int asked, before;
        std::set<std::string> has;
        const char* face;
    };
    for (const Case& c : {Case{16, 80, {"happy"}, "happy"}, Case{14, 79, {"happy"}, "tired"},
                          Case{3, 50, {"angry"}, "angry"}, Case{3, 50, {}, "tired"},
                          Case{10, 50, {"smile"}, "smile"}, Case{13, 90, {}, "tired"}})
        EXPECT_EQ(date_face(c.asked, c.before, book(c.has)), c.face) << c.asked << " " << c.before;
}

// The count holds finished dates, so 2 makes this the third. A count of -1 would give 0 and is
// lifted to 1.
TEST(RelRules, DateNumberCountsTheDateBeingPlayed) {
    struct Case {
        int count;
        int number;
    };
    // Paid or invited, a date is counted only when it ends.
    for (const Case& c : {Case{0, 1}, Case{2, 3}, Case{-1, 1}})
        EXPECT_EQ(date_number(c.count), c.number) << c.count;
}

TEST(RelRules, AnswersByPlace) {
    // The order of answers is fixed: the script's choices, then the place's own answer, then the
    // cold one. The second choice has no aff, which does not keep it off the list.
    const Record script{{"choices",
                         {{{"t", "去河边放风筝"}, {"aff", 9}},
                          {{"t", "在便利店买关东煮"}},
                          {{"t", "聊聊工作"}, {"aff", 5}}}},
                        {"cold", {{"t", "看手机"}, {"aff", 1}}}};
    auto captions = [](const Record& list) {
        std::vector<std::string> out;
        for (const auto& a : list) out.push_back(get_str(a, "t"));
        return out;
    };
    using V = std::vector<std::string>;
    // The drop word is matched inside a caption, not against the whole of it: 便利店 removes
    // 在便利店买关东煮. It keeps the script from offering a trip to the place where the date already is.
    const Record river{{"drop", "便利店"}, {"choice", {{"t", "「坐一会儿。」"}, {"aff", 12}}}};
    const Record shop{{"drop", "河边"}, {"choice", {{"t", "「挑一个。」"}}}};
    const Record quiet{{"choice", {{"t", "「最近怎么样？」"}}}};
    EXPECT_EQ(captions(date_answers(script, river)),
              (V{"去河边放风筝", "聊聊工作", "「坐一会儿。」", "看手机"}));
    EXPECT_EQ(captions(date_answers(script, shop)),
              (V{"在便利店买关东煮", "聊聊工作", "「挑一个。」", "看手机"}));
    EXPECT_EQ(captions(date_answers(script, quiet)),
              (V{"去河边放风筝", "在便利店买关东煮", "聊聊工作", "「最近怎么样？」", "看手机"}));
    // A script naming its own place: no place, no place answer.
    EXPECT_EQ(captions(date_answers(script, Record::object())),
              (V{"去河边放风筝", "在便利店买关东煮", "聊聊工作", "看手机"}));
    // No script: the place's own answer alone; an empty cold answer is left out.
    EXPECT_EQ(captions(date_answers(Record::object(), shop)), (V{"「挑一个。」"}));
    // Here the cold entry exists but is an empty record, and it must not turn into a blank button.
    EXPECT_EQ(captions(date_answers(Record{{"cold", Record::object()}}, quiet)),
              (V{"「最近怎么样？」"}));
    // Index 2 is the place's answer, after the two script choices that survive the drop. Its aff
    // of 12 shows that the whole record is passed on and not just the caption.
    EXPECT_EQ(get_int(date_answers(script, river)[2], "aff", 0), 12);
}

// The gain already includes the place's part: 8 with a bonus of 4 reads +8 in all, not +12.
TEST(RelRules, DateGainLine) {
    struct Row {
        int gain, bonus, now;
        const char* line;
    };
    const Row rows[] = {
        {8, 4, 93, "好感 +8（她喜欢这个地方 +4）｜ 现在 93"},
        {12, 0, 42, "好感 +12 ｜ 现在 42"},
        // Cut at the top: the place's part fits in what she gave, or is not named.
        {3, 4, 100, "好感 +3（她喜欢这个地方 +3）｜ 现在 100"},
        {0, 4, 100, "好感 +0 ｜ 现在 100"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(date_gain_line(r.gain, r.bonus, r.now), r.line) << r.gain << " " << r.bonus;
}

// The number is printed as given. Liking a gift adds the star and the words but does not raise the
// figure, so 8 stays +8.
TEST(RelRules, GiftCaptionsAndResults) {
    EXPECT_EQ(gift_caption("奶茶", 2, 3, false), "奶茶 × 2（好感 +3）");
    EXPECT_EQ(gift_caption("手作陶杯", 1, 8, true), "★ 手作陶杯 × 1（好感 +8，她喜欢）");
    EXPECT_EQ(gift_result_line(8, true), "好感 +8（她很喜欢这个）");
    EXPECT_EQ(gift_result_line(3, false), "好感 +3");
}

TEST(RelRules, PosterCardFacts) {
    struct Case {
        Record ls;
        int stars;
        std::string title;
        std::string swatch;
        int logo;
        std::string layout;
    };
    // Seventeen characters, one over the limit: the title keeps its first sixteen and gains an
    // ellipsis. The last row's sixteen characters stay whole.
    const std::string t17 = "一二三四五六七八九十一二三四五六七";
    // Numbers out of range are pulled to the nearest end, so 9 stars become 3, 0 become 1, and
    // logo 7 gives the largest size, 64. Missing values take the middle size and layout, and an
    // unknown tone such as teal falls back to PEACH.
    for (const Case& c : {
             Case{Record::object(), 1, "给她的设计", "PEACH", 48, "适中"},
             Case{{{"stars", 3}, {"tone", "mint"}, {"logo", 0}, {"title_size", 2}},
                  3,
                  "给她的设计",
                  "MINT",
                  34,
                  "满版"},
             Case{{{"stars", 9}, {"tone", "gold"}, {"logo", 7}, {"title_size", -1}},
                  3,
                  "给她的设计",
                  "GOLD",
                  64,
                  "留白"},
             Case{{{"stars", 0}, {"tone", "teal"}, {"order_title", t17}},
                  1,
                  "一二三四五六七八九十一二三四五六…",
                  "PEACH",
                  48,
                  "适中"},
             Case{{{"tone", "sky"}, {"order_title", "一二三四五六七八九十一二三四五六"}},
                  1,
                  "一二三四五六七八九十一二三四五六",
                  "SKY",
                  48,
                  "适中"},
         }) {
        const PosterFacts f = poster_facts(c.ls);
        EXPECT_EQ(f.stars, c.stars) << c.ls.dump();
        EXPECT_EQ(f.title, c.title) << c.ls.dump();
        EXPECT_EQ(f.swatch, c.swatch) << c.ls.dump();
        // The swatch is a colour name that the style must know; a name it could not resolve would
        // leave the card without a valid colour.
        EXPECT_TRUE(Style::color(QString::fromStdString(f.swatch)).isValid()) << f.swatch;
        EXPECT_EQ(f.logo_px, c.logo) << c.ls.dump();
        EXPECT_EQ(f.layout, c.layout) << c.ls.dump();
    }
}

TEST(RelRules, ArcLinesByFlags) {
    const Record lines = Record::parse(R"([
        {"text": "a"},
        {"text": "b", "if_flags": ["x"]},
        {"text": "c", "if_none": ["x"]},
        {"text": "d", "if_flags": ["x", "y"]},
        "not a record",
        {"text": "e", "if_chapter": 2}
    ])");
    // Joins the texts that remain, so one short string shows both which lines passed and their
    // order. The entry that is not a record is skipped without stopping the ones after it.
    auto texts = [&](const Record& flags, int chapter) {
        std::string out;
        for (const auto& l : visible_arc_lines(lines, flags, chapter)) out += get_str(l, "text");
        return out;
    };
    EXPECT_EQ(texts(Record::object(), 0), "ace");
    // With x alone, b appears and c goes, while d stays hidden because if_flags needs every flag
    // it names.
    EXPECT_EQ(texts(Record{{"x", true}}, 0), "abe");
    EXPECT_EQ(texts(Record{{"x", true}, {"y", true}}, 0), "abde");
    // A flag stored as false counts as not set, so the result equals that of an empty record.
    EXPECT_EQ(texts(Record{{"x", false}}, 0), "ace");
    // The chapter filter is the yu scene's; rin's scene passes 0.
    EXPECT_EQ(texts(Record::object(), 1), "ac");
    EXPECT_EQ(texts(Record::object(), 2), "ace");
}

// The acts begin on days 1, 8, 16 and 24, and days past 30 stay in the last one.
TEST(RelRules, ActCaptionByDayBand) {
    const Record acts{"一", "二", "三", "四"};
    struct Case {
        int day;
        const char* act;
    };
    for (const Case& c :
         {Case{1, "一"}, Case{7, "一"}, Case{8, "二"}, Case{15, "二"}, Case{16, "三"},
          Case{23, "三"}, Case{24, "四"}, Case{30, "四"}, Case{31, "四"}})
        EXPECT_EQ(act_caption(acts, c.day), c.act) << c.day;
    // Day 9 needs the second caption. When the list is too short for the day's band the result is
    // empty, not the nearest caption there is.
    EXPECT_EQ(act_caption(Record::array(), 9), "");
    EXPECT_EQ(act_caption(Record{"一"}, 9), "");
}

// A bare place name gets its afternoon picture. A key for another place is normally refused with
// an empty path, but the park's night picture is accepted from the tea shop and not from the
// office.
TEST(RelRules, ArcBackdropKeys) {
    struct Case {
        const char* key;
        const char* place;
        const char* path;
    };
    for (const Case& c :
         {Case{"office", "office", "assets/places/office_pm.jpg"},
          Case{"office_night", "office", "assets/places/office_night.jpg"},
          Case{"office_am", "office", "assets/places/office_am.jpg"},
          Case{"office_pm", "office", "assets/places/office_pm.jpg"}, Case{"rooftop", "office", ""},
          Case{"tea_night", "tea", "assets/places/tea_night.jpg"},
          Case{"park_night", "tea", "assets/places/park_night.jpg"},
          Case{"park_night", "office", ""}})
        EXPECT_EQ(arc_place_picture(c.key, c.place), c.path) << c.key;
}

}  // namespace
}  // namespace dl
