// The content check over the shipped data, and the faults it must catch.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/game.h"
#include "model/plain_port.h"
#include "model/validate.h"

namespace dl {
namespace {

// Puts each finding on its own line, indented by two spaces, so a failing test prints a readable
// list under its heading. An empty vector gives an empty string.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& f : v) s += "  " + f + "\n";
    return s;
}

// The shipped tables, loaded once; the fault cases below spoil one table each.
const Tables& real_tables() {
    // The lambda runs on the first call only, and later calls return a reference to the same
    // object. It is const because every case starts from it: a change made through it would leak
    // into the cases that run afterwards.
    static const Tables t = [] {
        // The directory macro has to expand to a string literal, since "/.." is joined to it by
        // literal concatenation. The port is a local of the lambda and is destroyed on return, so
        // the tables kept in the static have to stand without it.
        PlainPort port(DEADLINE_DATA_DIR "/..", std::filesystem::temp_directory_path().string());
        Tables out;
        out.load_all(port, DEADLINE_DATA_DIR);
        out.load_fish(port, DEADLINE_DATA_DIR);
        return out;
    }();
    return t;
}

// Walks the places in table order and returns the id of the first one whose "chars" list holds
// cid, or an empty string when none does. It is handed to validate_tables as the lookup for where
// a character is found, and it reads the shipped tables even when a case has replaced locations.
// In PlaceWrongCharacter the fixture puts "lu" into "tea", yet the lookup still answers "mall",
// which is how the two can disagree.
std::string real_place(const std::string& cid) {
    for (const auto& l : real_tables().locations)
        for (const auto& c : get_list(l, "chars"))
            if (to_text(c) == cid) return get_str(l, "id");
    return "";
}

TEST(Content, ShippedDataHasNoFindings) {
    PlainPort port(DEADLINE_DATA_DIR "/..", std::filesystem::temp_directory_path().string());
    // The data directory is set on the port before the Game is built from it, so the game already
    // has it during construction.
    port.set_data_dir(DEADLINE_DATA_DIR);
    Game game(port, GameOptions{1, false});
    // This asks a running Game for its findings instead of calling validate_tables on
    // real_tables(), so the game's own way of loading the data is under test as well.
    std::vector<std::string> findings = game.content_findings();
    // The streamed part is printed only on failure: the number of findings first, then one finding
    // a line.
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << joined(findings);
}

TEST(Content, ShippedDataHoldsWhatTheRunNeeds) {
    const Tables& t = real_tables();
    // The checks are EXPECT, not ASSERT, so one run names each cast member who is short of orders
    // instead of stopping at the first.
    for (const auto& cid : kCastIds) {
        int ordinary = 0;
        // An order without an "exclusive" key counts as ordinary, because the default passed here
        // is false. Only an order that sets it to true is left out of the count.
        for (const auto& o : t.orders)
            if (get_str(o, "client") == cid && !get_bool(o, "exclusive", false)) ++ordinary;
        // One commission a day at most: thirty days should not run dry before the repeats.
        EXPECT_GE(ordinary, 4) << cid;
    }
    // The bound is unsigned to match size(), which avoids a comparison between signed and unsigned
    // values.
    EXPECT_GE(t.gig_templates.size(), 16u);
}

// One row of the fault list. The text fields are bare pointers that own nothing, so whatever they
// point at must live until the tests have run: a string literal, or the buffer of a string at
// namespace scope.
struct FaultCase {
    const char* name;
    // A pointer to member picks the table to spoil, so a single test body serves all the rows. It
    // can name only members of Tables that have the type Record.
    Record Tables::*table;
    const char* fixture;  // replaces the whole table
    const char* expect;   // a finding holds this text
};

// The closing fields shared by the order fixtures, so that each fixture shows little beyond its
// fault. Being a plain pointer to a literal, it is ready before the strings below are built at
// start-up through order().
const char* const kOrderTail =
    R"("title": "t", "product": "assets/props/cup.png", "poster_title": "a",
       "poster_tag": "b", "logo_text": "c")";

// Makes a JSON array from a head whose last object is still open: it adds the opening bracket, the
// shared tail, then the closing brace and bracket. A head of {"id": "x1" becomes [{"id": "x1",
// "title": "t", ... "logo_text": "c"}]. A head that closes its last brace itself would give broken
// JSON, and a head that sets a key of the tail would hold that key twice.
std::string order(const std::string& head) {
    return "[" + head + ", " + kOrderTail + "}]";
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it the parameter would be printed as raw bytes in listings and failures.
void PrintTo(const FaultCase& fc, std::ostream* os) {
    *os << fc.name;
}

// Holds no state of its own; it exists so that TEST_P can hand each row to the body through
// GetParam().
class FaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, IsReported) {
    const FaultCase& fc = GetParam();
    // A copy, so the shared tables stay as shipped. Starting from the full set also matters for
    // checks that compare tables: in FactNamedWithTwoValuesSecond the fixture names only "一千五",
    // and the clashing "一千米" has to come from another table.
    Tables t = real_tables();
    // The fixture takes the place of the whole table and is not merged into it. A short fixture
    // therefore also removes the shipped entries, which is what cases such as CharacterMissing or
    // PlaceMissing rely on.
    t.*fc.table = Record::parse(fc.fixture);
    std::vector<std::string> findings = validate_tables(t, real_place);
    bool hit = false;
    // One matching finding is enough, and the others are ignored, since a tiny fixture usually
    // sets off several checks at once. The match is by substring, so a row may give only the
    // telling part of a message; too short a part could be met by an unrelated finding.
    for (const auto& f : findings) hit = hit || f.find(fc.expect) != std::string::npos;
    EXPECT_TRUE(hit) << "expected \"" << fc.expect << "\" among:\n" << joined(findings);
}

// The strings from here on stand at namespace scope because the rows keep only their c_str()
// pointers. This one names a client who is not in the cast.
const std::string kStrangerOrder = order(R"({"id": "x1", "client": "stranger", "exclusive": true)");
// Written out in full because order() would add the very "product" key whose absence is the fault.
const std::string kNoProduct =
    R"([{"id": "x1", "client": "yu", "exclusive": true, "title": "t", "poster_title": "a",
         "poster_tag": "b", "logo_text": "c"}])";
// The demand is well formed apart from its key, "font", which the expected finding quotes.
const std::string kBadDemand =
    order(R"({"id": "yu_1", "client": "yu", "demands": [{"key": "font", "text": "大一点"}])");
// Serves two rows: the tone "red" is looked for by OrderWantedTone and the logo value 3 by
// OrderWantedLogo.
const std::string kBadWants = order(R"({"id": "yu_1", "client": "yu",
    "wants": {"tone": "red", "logo": 3, "coverage": "full"})");
// The fault is the repeated key "tone"; the two wishes have different texts, so comparing texts
// would not reveal it.
const std::string kTwoToneWishes = order(R"({"id": "yu_1", "client": "yu", "demands": [
    {"key": "tone", "text": "粉一点"}, {"key": "tone", "text": "还是蓝吧"}])");
// An exclusive order with the id x10 and no no_fragment key, which the expected finding asks for.
const std::string kLateNoFragment = order(R"({"id": "x10", "client": "yu", "exclusive": true)");
// The poster title has nine characters, one more than the eight named in the finding. It is
// written out because order() supplies its own one-letter title.
const std::string kLongTitle = R"([{"id": "yu_1", "client": "yu", "title": "t",
    "product": "assets/props/cup.png", "poster_title": "一二三四五六七八九",
    "poster_tag": "b", "logo_text": "c"}])";
// The path lies outside assets/props/. It is written out because the tail of order() already
// carries a valid product.
const std::string kBadProduct = R"([{"id": "yu_1", "client": "yu", "title": "t",
    "product": "pictures/Cup.jpg", "poster_title": "a", "poster_tag": "b", "logo_text": "c"}])";
// The head closes its first object itself, so only the second gets the shared tail, and the array
// holds two orders with the id yu_1. Three rows use it: one for the duplicate, and two for what is
// gone once these replace the whole table, namely the exclusive order x1 and any ordinary order of
// "rin".
const std::string kTwice =
    order(R"({"id": "yu_1", "client": "yu"}, {"id": "yu_1", "client": "yu")");

// The sequence of the demands is the point: tone stands first, while the finding says that logo
// matters most to her. Swapping the two entries would take the fault away.
const std::string kToneBeforeLogo = order(R"({"id": "yu_1", "client": "yu", "demands": [
    {"key": "tone", "text": "暖一点"}, {"key": "logo", "text": "招牌中等"}])");
// The out-of-season word sits inside the sentence of the brief, so the check has to search the
// text and not compare it whole.
const std::string kAutumnOrder = R"([{"id": "yu_1", "client": "yu", "title": "t",
    "brief": "入秋了，想做一张新品海报。", "product": "assets/props/cup.png",
    "poster_title": "a", "poster_tag": "b", "logo_text": "c"}])";

// Registers one test a row, named like Content/FaultTest.IsReported/OrderTwice. The lambda takes
// the last part from the row's name, so names must be unique and hold only letters, digits or
// underscores. Many rows sit right at a limit. In OpeningTemplateEverywhere four of five texts
// start with "后来，" and the fifth has it inside, so the count is 4 against at most 3. In
// BeatCountsWrong day 25 of 30 leaves 5 days, but the text says six. Editing a fixture can thus
// silence its finding.
INSTANTIATE_TEST_SUITE_P(
    Content, FaultTest,
    testing::Values(
        FaultCase{"StockPhraseEverywhere", &Tables::idle_lines,
                  R"({"yu": ["她愣了一下。", "她愣了一下，笑了。", "她愣了一下，没说话。",
                             "她愣了一下，点头。", "她愣了一下，走了。"]})",
                  "\"她愣了一下\" stands in"},
        // An opening template counts where a text starts, not where it stands inside one.
        FaultCase{"OpeningTemplateEverywhere", &Tables::idle_lines,
                  R"({"yu": ["后来，她笑了。", "后来，店关了。", "后来，雨停了。", "后来，猫睡了。",
                             "她说，后来，就好了。"]})",
                  "\"后来，\" opens 4 texts; at most 3"},
        FaultCase{"StammerBorrowedFromBai", &Tables::idle_lines,
                  R"({"bai": ["「我、我没事的！」"], "zhi": ["「你、你说什么呢！」"]})",
                  "idle.json/zhi[0]: zhi borrows bai's stammer"},
        FaultCase{"FactNamedWithTwoValues", &Tables::idle_lines,
                  R"({"zhi": ["今天游了一千米。", "今天游了一千五。"]})",
                  "zhi's daily swim is \"一千米\" at "},
        FaultCase{"FactNamedWithTwoValuesSecond", &Tables::idle_lines,
                  R"({"zhi": ["今天游了一千五。"]})", "but \"一千五\" at idle.json/zhi[0]"},
        FaultCase{"PlayerAsStaff", &Tables::idle_lines, R"({"rin": ["凛靠在你工位的隔板上。"]})",
                  "idle.json.rin[0]: \"你工位\" makes the player staff"},
        FaultCase{"GreetingSaidAtEveryVisit", &Tables::chats,
                  R"({"su": {"greeting": "她来开门。", "greeting_80": "她亲自来开的门。"}})",
                  "chat.json: su.greeting_80: a lone text is said at every visit"},
        FaultCase{"ResultLineSaidEveryTime", &Tables::result_lines,
                  R"({"yu": {"praise": "我要把它裱起来。", "neutral": ["再来"], "sad": ["没事"]}})",
                  "result_lines.json: yu.praise: a lone text is said at every visit"},
        FaultCase{"GigAsksForNothing", &Tables::gig_templates,
                  R"([{"title": "t", "brief": "b", "prop": "assets/props/cup.png",
                       "poster_title": "a", "poster_tag": "b", "logo_text": "c"}])",
                  "should say what the brief wants"},
        FaultCase{"QuoteInsideAQuote", &Tables::idle_lines, R"({"yu": ["「她说「好」。」"]})",
                  "idle.json.yu[0]: 「」 inside 「」"},
        FaultCase{"FullAffinityEpilogueOfAFriend", &Tables::epilogue_data,
                  R"({"friend_yu_100": "一年后。"})",
                  "epilogues.json: friend_yu_100: only a lover's ending"},
        FaultCase{"OrderFocusSpokenLater", &Tables::orders, kToneBeforeLogo.c_str(),
                  "yu_1 demands[0]: speaks of \"tone\" first; she cares most about \"logo\""},
        FaultCase{"ReactionsWithoutHerOwnLines", &Tables::reaction_more,
                  R"({"yu": {"good": [], "mild": [], "bad": []}})", "reactions.json: yu base"},
        FaultCase{"OffSeasonWord", &Tables::orders, kAutumnOrder.c_str(),
                  "brief: \"入秋\" is out of the run's season or year"},
        FaultCase{"PostNeedsNoOrder", &Tables::moments,
                  R"({"yu": [{"text": "新海报贴上了。", "needs": "yu_9"}]})",
                  "moments.json: yu[0]: needs yu_9, which is no order"},
        FaultCase{"PostNeedsAnothersOrder", &Tables::moments,
                  R"({"yu": ["栀子花开了。", {"text": "新海报贴上了。", "needs": "lin_1"}]})",
                  "moments.json: yu[1]: needs lin_1, which is not her order"},
        FaultCase{"BeatNamesDayNotAFlag", &Tables::story_beats,
                  R"({"29": {"title": "截稿前夜", "body": "明天。", "names_day": "yes"}})",
                  "story_beats.json: 29: names_day is not true or false"},
        FaultCase{"BeatCountsWrong", &Tables::story_beats,
                  R"({"25": {"title": "最后几天", "body": "还剩六天。"}})",
                  "story_beats.json: 25.body: says 6 days are left, the game counts 5"},
        FaultCase{"CountOnAManyDayLine", &Tables::idle_lines, R"({"yu": ["还有两天就截稿了。"]})",
                  "idle.json.yu[0]: writes a count of days left"},
        FaultCase{"OrderClient", &Tables::orders, kStrangerOrder.c_str(),
                  "no character \"stranger\""},
        FaultCase{"OrderRequiredKey", &Tables::orders, kNoProduct.c_str(), "missing \"product\""},
        FaultCase{"OrderDemandKey", &Tables::orders, kBadDemand.c_str(), "key \"font\""},
        FaultCase{"OrderDemandTwice", &Tables::orders, kTwoToneWishes.c_str(),
                  "a second wish about \"tone\""},
        FaultCase{"OrderWantedTone", &Tables::orders, kBadWants.c_str(), "wanted tone \"red\""},
        FaultCase{"OrderWantedLogo", &Tables::orders, kBadWants.c_str(), "\"logo\" should be"},
        FaultCase{"OrderAfterScene", &Tables::orders, kLateNoFragment.c_str(),
                  "should carry no_fragment"},
        FaultCase{"OrderPosterTooLong", &Tables::orders, kLongTitle.c_str(), "at most 8 fit"},
        FaultCase{"OrderProductPath", &Tables::orders, kBadProduct.c_str(), "assets/props/"},
        FaultCase{"OrderTwice", &Tables::orders, kTwice.c_str(), "\"yu_1\" appears twice"},
        FaultCase{"OrderTutorial", &Tables::orders, kTwice.c_str(), "no exclusive order \"x1\""},
        FaultCase{"OrderNoneOfHers", &Tables::orders, kTwice.c_str(),
                  "no ordinary order of \"rin\""},
        FaultCase{"CharacterRequiredKey", &Tables::characters,
                  R"({"yu": {"name": "柚子", "role": "r", "praise": "p", "neutral": "n"}})",
                  "orders.json: characters.yu: missing \"sad\""},
        FaultCase{"CharacterMissing", &Tables::characters, R"({})", "no entry for \"rin\""},
        FaultCase{"PlaceCharacter", &Tables::locations,
                  R"([{"id": "tea", "name": "n", "sub": "s", "x": 0.1, "y": 0.2,
                       "chars": ["ghost"]}])",
                  "no character \"ghost\""},
        FaultCase{"PlaceWrongCharacter", &Tables::locations,
                  R"([{"id": "tea", "name": "n", "sub": "s", "x": 0.1, "y": 0.2,
                       "chars": ["yu", "lu"]}])",
                  "\"lu\" is found at \"mall\", not here"},
        FaultCase{"PlaceMissing", &Tables::locations, R"([])", "no place \"country\""},
        FaultCase{"PlaceTutorialName", &Tables::locations,
                  R"([{"id": "tea", "name": "老茶馆", "sub": "s", "x": 0.1, "y": 0.2}])",
                  "the name of \"tea\" should hold \"柚子奶茶\""},
        FaultCase{"PlaceUnknown", &Tables::locations,
                  R"([{"id": "beach", "name": "n", "sub": "s", "x": 0.1, "y": 1.5}])",
                  "place \"beach\" is not one of"},
        FaultCase{"PlacePin", &Tables::locations,
                  R"([{"id": "tea", "name": "n", "sub": "s", "x": 0.1, "y": 1.5}])",
                  "\"y\" lies outside 0..1"},
        FaultCase{"FavouriteGift", &Tables::favorites, R"({"yu": "rock"})", "no gift \"rock\""},
        FaultCase{"FavouriteMissing", &Tables::favorites, R"({"yu": "clay_cup"})",
                  "favorites.json: no entry for \"man\""},
        FaultCase{"GiftRequiredKey", &Tables::gift_data,
                  R"([{"id": "tea", "name": "茶", "aff": 3}])", "missing \"price\""},
        FaultCase{"EndingAchievement", &Tables::ach_items,
                  R"([{"id": "single", "title": "t", "desc": "d", "group": "g"}])",
                  "endings.json: yu_100: no achievement \"love_yu\""},
        FaultCase{"EndingText", &Tables::ending_data, R"({"single": "完。"})",
                  "no text for the ending \"rin_friend\""},
        FaultCase{"EpilogueAchievement", &Tables::epilogue_data, R"({"love_nobody": "后来。"})",
                  "no achievement \"love_nobody\""},
        FaultCase{"ExpressionUnknown", &Tables::expressions, R"({"yu": ["calm", "grin"]})",
                  "no portrait face \"grin\" for \"yu\""},
        FaultCase{"ExpressionBossOnly", &Tables::expressions, R"({"yu": ["calm", "daily5"]})",
                  "no portrait face \"daily5\" for \"yu\""},
        FaultCase{"ExpressionNoCalm", &Tables::expressions, R"({"yu": ["happy"]})",
                  "has no \"calm\""},
        FaultCase{"MoodLineUnknownFace", &Tables::expr_lines, R"({"grin": "笑。"})",
                  "no portrait face \"grin\""},
        FaultCase{"OrderMessageKey", &Tables::order_msgs, R"({"yu": {"high": "好", "mid": "行"}})",
                  "order_msgs.json: yu: missing \"low\""},
        FaultCase{"OrderMessageNotAList", &Tables::order_msgs, R"({"yu": {"high": "好"}})",
                  "order_msgs.json: yu.high: is not a list"},
        FaultCase{"OrderMessageTooFew", &Tables::order_msgs,
                  R"({"yu": {"high": ["一", "二", "三", "四", "五"]}})",
                  "order_msgs.json: yu.high: has fewer than 6 texts"},
        FaultCase{"OrderMessageNotAText", &Tables::order_msgs, R"({"yu": {"low": ["一", 2]}})",
                  "order_msgs.json: yu.low[1]: is not a text"},
        FaultCase{"OrderMessageSaidByTwo", &Tables::order_msgs,
                  R"({"yu": {"high": ["好看！"]}, "rin": {"mid": ["还行。", "好看！"]}})",
                  "order_msgs.json: rin/mid[1]: says again what yu/high[0] says"},
        FaultCase{"OrderMessageSaidTwiceByOne", &Tables::order_msgs,
                  R"({"lu": {"mid": ["能卖。", "不错。"], "low": ["能卖。"]}})",
                  "order_msgs.json: lu/low[0]: says again what lu/mid[0] says"},
        FaultCase{"LinesUnknownClient", &Tables::line_data,
                  R"({"yuu": {"msgs": ["晚安"], "order": "来"}})", "no character \"yuu\""},
        FaultCase{"AfterSceneMissing", &Tables::exclusive_after2, R"({})",
                  "no after-scene of \"yu\" for her order \"x10\""},
        FaultCase{"StatementTheme", &Tables::contest_work_data,
                  R"({"themes": [{"id": "river", "name": "n", "sub": "s", "title": "t",
                      "tone": "sky", "logo": 1, "title_size": 0}],
                      "statements": [{"id": "a", "text": "t", "best": "sea"}]})",
                  "no contest theme \"sea\""},
        FaultCase{
            "PartTimeCharacter", &Tables::part_times,
            R"({"tea": {"name": "n", "desc": "d", "events": [{"text": "t", "char": "ghost"}]}})",
            "no character \"ghost\""},
        FaultCase{"PartTimePlace", &Tables::part_times, R"({"moon": {"name": "n", "desc": "d"}})",
                  "no place \"moon\""},
        FaultCase{"GigsTooFew", &Tables::gig_templates,
                  R"([{"title": "t", "brief": "b", "prop": "assets/props/cup.png",
                       "poster_title": "a", "poster_tag": "b", "logo_text": "c"}])",
                  "holds 1 templates"},
        FaultCase{"ShopEffect", &Tables::shop_items,
                  R"([{"id": "a", "name": "n", "effect": {"type": "luck", "value": 1}}])",
                  "effect \"luck\""},
        FaultCase{"FishEmpty", &Tables::fish_data, R"([])", "holds no fish"},
        FaultCase{"StoryBeatPaysNothing", &Tables::story_beats,
                  R"({"3": {"title": "迟到的尾款", "body": "老客户终于把尾款结了。"}})",
                  "story_beats.json: 3.title: tells of money (\"尾款\") that no rule pays"},
        FaultCase{"StoryBeatDay", &Tables::story_beats, R"({"31": {"title": "t", "body": "b"}})",
                  "is not a day from 1 to 30"},
        FaultCase{"StoryBeatPlaceholder", &Tables::story_beats,
                  R"({"3": {"title": "t", "body": "还剩 {days} 天"}})",
                  "the placeholder {days} is never filled"},
        FaultCase{"EpiloguePlaceholder", &Tables::epilogue_data,
                  R"({"single": "{address}，{name}。"})", "the placeholder {name} is never filled"},
        FaultCase{"HalfWidthPunctuation", &Tables::moments, R"({"yu": ["今天好热,店里人好多!"]})",
                  "moments.json.yu[0]: half-width punctuation"},
        FaultCase{"ReactionsNotLists", &Tables::reaction_more,
                  R"({"yu": {"good": "好", "mild": [], "bad": ["不行"]}})",
                  "reactions.json: yu good: is not a list"},
        FaultCase{"TableOfWrongKind", &Tables::order_more, R"([])",
                  "order_more.json: is not an object"},
        FaultCase{"LevelsThatDoNotRise", &Tables::level_xp, R"([0, 180, 180])",
                  "levels.json: xp[2]: does not rise above the level before"},
        FaultCase{"LevelOneAboveZero", &Tables::level_xp, R"([10, 180])",
                  "levels.json: xp: level 1 should start at 0"},
        FaultCase{"LevelNotANumber", &Tables::level_xp, R"([0, "180"])",
                  "levels.json: xp[1]: is not a whole number"},
        FaultCase{"TierNamesShort", &Tables::tier_names, R"(["陌生", "熟识"])",
                  "tiers.json: names: should name 5 tiers"},
        FaultCase{"MeetingAfterTheRun", &Tables::meet_days, R"({"yu": 31})",
                  "meet_days.json: yu: should be a day from 1 to 30"},
        FaultCase{"MeetingOfAStranger", &Tables::meet_days, R"({"stranger": 2})",
                  "meet_days.json: \"stranger\": no character \"stranger\""},
        FaultCase{"MeetingDayMissing", &Tables::meet_days, R"({"yu": 1})",
                  "meet_days.json: no entry for \"rin\""},
        FaultCase{"PlaceNotOnTheMap", &Tables::char_places, R"({"yu": "moon"})",
                  "char_places.json: yu: no place \"moon\""},
        FaultCase{"CharacterPlaceMissing", &Tables::char_places, R"({"yu": "tea"})",
                  "char_places.json: no entry for \"zhi\""}),
    [](const testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

// A fact counts only in its own speaker's texts: the narration of her scenes,
// not another's line nor a sum of money elsewhere.
TEST(Content, AFactIsHersAlone) {
    struct Case {
        const char* name;
        const char* table;
        // The exact number of findings wanted, so the rows with 0 guard against false alarms as
        // much as the others guard against misses.
        size_t findings;
    };
    // Each value that differs from the first one named gives a finding: "一千米", "一千五", "两千米" makes
    // two, while "一千米" said twice makes none. A scene line without a "who" counts as hers, and so
    // does the narrator's, so "一千二" clashes with "一千米". A line marked "lu" inside her scene is
    // passed over, as is the price under lu's own key.
    const Case cases[] = {
        {"one value", R"({"zhi": ["一千米。", "又是一千米。"]})", 0},
        {"two values", R"({"zhi": ["一千米。", "一千五。", "两千米。"]})", 2},
        {"another's money", R"({"zhi": ["一千米。"], "lu": ["这件一千五。"]})", 0},
        {"her scene's narration",
         R"({"zhi": {"lines": [{"who": "narrator", "text": "她游了一千二。"}, "一千米。"]}})", 1},
        {"another speaker in her scene",
         R"({"zhi": {"lines": [{"who": "lu", "text": "一千五，不讲价。"}, "一千米。"]}})", 0},
    };
    for (const Case& c : cases) {
        // Kept in a named variable because the call below takes its address, so the record must
        // outlive that call.
        const Record t = Record::parse(c.table);
        // The argument is a list of pairs, a file name with a pointer to its table; here the list
        // has a single pair.
        EXPECT_EQ(facts_named_twice({{"idle.json", &t}}).size(), c.findings) << c.name;
    }
}

TEST(Content, WrittenCountsOfDaysLeft) {
    // Pairs a text with the count it should yield, where -1 means that no count of days left was
    // found. Digits and Chinese numerals both work, with tens put together: "二十九" is 2 × 10 + 9 =
    // 29. The -1 rows mark the borders: a placeholder is no number, "三个人" counts people, the "一"
    // in "一会儿" is not a day count, and "展开了三天" tells of days gone by, without a phrase for what is
    // left.
    const std::pair<const char*, int> cases[] = {
        {"还有四天。", 4},        {"还剩 3 天就截稿", 3},     {"只剩下两天了", 2},
        {"还有十天", 10},         {"还有十二天", 12},         {"还剩二十九天", 29},
        {"还有 {left} 天", -1},   {"明天就是最后一天了", -1}, {"还有三个人在排队", -1},
        {"还有一会儿才下班", -1}, {"回顾展开了三天", -1},     {"", -1},
    };
    // The text is streamed because the values alone, say 4 against -1, would not tell which row
    // failed.
    for (const auto& [text, days] : cases) EXPECT_EQ(written_days_left(text), days) << text;
}

TEST(Content, OffSeasonWordsAndYears) {
    // Pairs a text with the word that should be reported, or an empty string when nothing is
    // wrong. A single character is not enough: "雪克杯" is a shaker and passes, while "下雪" is caught.
    // The year 2026 passes and 2027 is caught, but the 2027 within 120270 is not, so a year counts
    // only when no other digits touch it.
    const std::pair<const char*, const char*> cases[] = {
        {"梅雨季，什么都是潮的。", ""}, {"她擦着雪克杯。", ""},    {"年度作品 2026", ""},
        {"窗外下雪了。", "下雪"},       {"2027 年度盛典", "2027"}, {"编号 120270", ""},
        {"一件浅灰色毛衣", "毛衣"},
    };
    for (const auto& [text, word] : cases) EXPECT_EQ(off_season(text), word) << text;
}

}  // namespace
}  // namespace dl
