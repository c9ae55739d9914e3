// The order, day and incident operations as the headless driver answers them.
#include "fixture.h"
#include "sim/driver.h"

namespace dl::test {
namespace {

// One conversation with a single driver. Its lines run in order and share state, so a later answer
// depends on the earlier inputs.
struct Script {
    const char* name;
    std::vector<std::pair<const char*, const char*>> lines;  // input, expected answer
};

// Answers are compared as whole strings, so key order and spacing count. Traced figures: an
// incident of -35 takes 100 to 65, and its repeat is refused with the money unchanged; beginning
// an order of pay 500 costs 23 and leaves 77, which leaving puts back to 100; a gig of pay 100
// costs 13 and leaves 87. In the delivery script orders_today is still 1 after "reload", with no
// save line in between, so the delivery itself must have stored it.
const Script kScripts[] = {
    {"an incident is answered once",
     {
         {R"(["set","day",10])", R"({"ok":true,"result":null})"},
         {R"(["maybe_mid_event"])", R"({"ok":true,"result":null})"},
         {R"(["set","money",100])", R"({"ok":true,"result":null})"},
         {R"(["apply_event_choice",{"money":-35}])", R"({"ok":true,"result":true})"},
         {R"(["apply_event_choice",{"money":-35}])", R"({"ok":true,"result":false})"},
         {R"(["get","money"])", R"({"ok":true,"result":65})"},
         {R"(["get","mid_done"])", R"({"ok":true,"result":{"noise":true}})"},
         {R"(["notices"])", R"({"ok":true,"result":[]})"},
     }},
    {"begin and leave",
     {
         {R"(["begin_order",{"id":"o","pay":500}])", R"({"ok":true,"result":true})"},
         {R"(["get","stamina"])", R"({"ok":true,"result":77})"},
         {R"(["abort_order"])", R"({"ok":true,"result":null})"},
         {R"(["get","stamina"])", R"({"ok":true,"result":100})"},
         {R"(["notices"])", R"({"ok":true,"result":["state_changed","state_changed"]})"},
         {R"(["begin_order",{}])", R"({"ok":true,"result":false})"},
         {R"(["begin_order","o"])",
          R"({"ok":false,"error":"bad arguments: argument 1 must be an object"})"},
     }},
    {"a delivery answers the completed result",
     {
         {R"(["finish_order",{"id":"g","client":"anon","pay":100},{"stars":3,"pay":42}])",
          R"({"ok":true,"result":{"stars":3,"pay":42,"xp_gain":60,"leveled":false,"level_now":1}})"},
         {R"(["get","money"])", R"({"ok":true,"result":42})"},
         {R"(["get","done_orders"])", R"({"ok":true,"result":{"g":true}})"},
         {R"(["pool_today"])", R"({"ok":true,"result":[]})"},
         {R"(["reload"])", R"({"ok":true,"result":null})"},
         {R"(["get","orders_today"])", R"({"ok":true,"result":1})"},
     }},
    {"a delivered order is refused with its reason, its stamina kept",
     {
         {R"(["begin_order",{"id":"g","client":"anon","pay":100}])",
          R"({"ok":true,"result":true})"},
         {R"(["finish_order",{"id":"g","client":"anon","pay":100},{"stars":3,"pay":42}])",
          R"({"ok":true,"result":{"stars":3,"pay":42,"xp_gain":60,"leveled":false,"level_now":1}})"},
         {R"(["get","stamina"])", R"({"ok":true,"result":87})"},
         {R"(["check_begin_order",{"id":"g","client":"anon","pay":100}])",
          R"({"ok":true,"result":{"ok":false,"reason":"这单今天已经做过了"}})"},
         {R"(["begin_order",{"id":"g","client":"anon","pay":100}])",
          R"({"ok":true,"result":false})"},
         {R"(["get","stamina"])", R"({"ok":true,"result":87})"},
         {R"(["get","current_order"])", R"({"ok":true,"result":{}})"},
         {R"(["check_begin_order",{"id":"o","client":"yu","pay":500}])",
          R"({"ok":true,"result":{"ok":true,"reason":""}})"},
         {R"(["set","stamina",5])", R"({"ok":true,"result":null})"},
         {R"(["check_begin_order",{"id":"o","client":"yu","pay":500}])",
          R"({"ok":true,"result":{"ok":false,"reason":"体力不够，接不了这单"}})"},
         {R"(["check_begin_order",{"id":"g2","client":"anon","gig":true,"pay":60}])",
          R"({"ok":true,"result":{"ok":false,"reason":"体力不够"}})"},
         {R"(["check_begin_order",{}])", R"({"ok":true,"result":{"ok":false,"reason":""}})"},
     }},
    {"figures and texts",
     {
         {R"(["stamina_cost",{"pay":150,"mod":"rush"}])", R"({"ok":true,"result":16})"},
         {R"(["order_mod_text",{"mod":"lowball"}])", R"({"ok":true,"result":"低价"})"},
         {R"(["action_cost",15])", R"({"ok":true,"result":15})"},
         {R"(["xp_gain",{"pay":500},3])", R"({"ok":true,"result":62})"},
         {R"(["design_targets",{}])",
          R"({"ok":true,"result":{"tone":"peach","logo":1,"title_size":2}})"},
         {R"(["deadline_text"])", R"({"ok":true,"result":"还有 29 天"})"},
         {R"(["milestone_note",5])",
          R"({"ok":true,"result":"大赛还有二十五天截稿。评委不会等你。"})"},
         {R"(["can_watch_hint_ad"])", R"({"ok":true,"result":false})"},
         {R"(["is_met","anon"])", R"({"ok":true,"result":true})"},
         {R"(["design_reaction","yu","yes",3])",
          R"({"ok":false,"error":"bad arguments: argument 2 must be a bool"})"},
     }},
};

// Plays each script against a fresh driver and checks every answer. A mismatch does not stop the
// script, so one wrong answer early on can bring further failures after it; the first one reported
// is the one to look at.
TEST(OrdersDriver, Scripts) {
    for (const auto& script : kScripts) {
        SCOPED_TRACE(script.name);
        // Serves here for its folder of tables: the state the scripts see belongs to the driver,
        // not to this World's own Game. Declared before the driver, it is destroyed after it, so
        // the folder outlasts the driver's use.
        World w(order_tables());
        sim::DriverOptions opts;
        // Both directories point at the same table folder, so whichever of the two the driver
        // reads a table from, it finds this one.
        opts.res_dir = w.port->data_dir();
        opts.data_dir = w.port->data_dir();
        // A fixed clock keeps the answers from depending on when the test runs.
        opts.clock = 1000;
        // Built inside the loop, so money, stamina or delivered orders from one script cannot leak
        // into the next.
        sim::Driver d(opts);
        for (const auto& [in, out] : script.lines) {
            EXPECT_EQ(d.handle_line(in), out) << in;
        }
    }
}

}  // namespace
}  // namespace dl::test
