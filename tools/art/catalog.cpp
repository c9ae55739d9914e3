/*
 * Builds the list of pictures to paint, each as an output path, a size and a painting function. No
 * drawing happens while the list is built: a job holds a closure that paints when it is called
 * later. Scenes, characters, interface and content pictures are added first, and paths that the
 * tables name themselves come last. That order matters, because the first job added for a path
 * wins. The city closures keep a reference to the Data passed in, so that object must outlive the
 * returned jobs.
 */
#include <set>

#include "art.h"

namespace art {

namespace {

const Phase kPhases[] = {Phase::Am, Phase::Pm, Phase::Night};

// Backdrops are drawn at the largest design canvas; the game covers the window with them.
constexpr int BG_W = 1600, BG_H = 900;
constexpr int PORTRAIT_W = 480, PORTRAIT_H = 640;

// Takes the part between the last slash and the last dot: "assets/icons/gifts/rose.png" has its
// slash at 18 and its dot at 23, so 4 characters are kept, "rose". With no slash, npos + 1 wraps
// to 0 and the stem starts at the first character.
std::string stem_of(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    return path.substr(slash + 1, dot - slash - 1);
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool starts(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::vector<Job> catalog(const Data& d) {
    std::vector<Job> jobs;
    std::set<std::string> seen;
    // The set gets its own copy of the path before the string is moved into the job. A repeated
    // path is dropped without notice, together with its size and painter.
    auto add = [&](std::string path, int w, int h, std::function<void(QPainter&, int, int)> f) {
        if (seen.insert(path).second) jobs.push_back({std::move(path), w, h, std::move(f)});
    };

    // Room, city, cover and title.
    for (Phase ph : kPhases) {
        std::string k = phase_key(ph);
        add("assets/room_" + k + ".jpg", BG_W, BG_H,
            [ph](QPainter& p, int w, int h) { draw_room(p, w, h, ph); });
        // The morning map is a PNG while the other two phases are JPEGs, so code that builds these
        // names has to make the same choice.
        add(std::string("assets/city_") + k + (ph == Phase::Am ? ".png" : ".jpg"), BG_W, BG_H,
            [ph, &d](QPainter& p, int w, int h) { draw_city(p, w, h, ph, d); });
    }
    add("assets/bg_soft.png", BG_W, BG_H, draw_soft_bg);
    // The morning room again, stored under a second name and as a PNG.
    add("assets/bg_room.png", BG_W, BG_H,
        [](QPainter& p, int w, int h) { draw_room(p, w, h, Phase::Am); });
    add("assets/title_base.jpg", BG_W, BG_H, draw_title_base);
    add("assets/title_logo_new.png", 1200, 560, draw_title_logo);

    // Places: the picture keys of the place screen, plus the ids themselves for home and country.
    const char* keys[] = {"tea",   "park", "studio",  "office", "mall",
                          "villa", "pool", "country", "home"};
    // Copying each key into a std::string lets the path be joined with + and lets the closure own
    // its key after the loop ends.
    for (std::string key : keys)
        for (Phase ph : kPhases)
            add("assets/places/" + key + "_" + phase_key(ph) + ".jpg", BG_W, BG_H,
                [key, ph](QPainter& p, int w, int h) {
                    // Home has no place painting; its three pictures are the room at the same
                    // phase.
                    if (key == "home")
                        draw_room(p, w, h, ph);
                    else
                        draw_place(p, w, h, key, ph);
                });

    // Portraits and each character's own scene picture.
    for (const auto& c : d.characters) {
        // The character is captured by value, as are the ids and names in the closures below, so
        // these jobs do not depend on the loop variables.
        add("assets/scenes/" + c.id + ".png", BG_W, BG_H,
            [c](QPainter& p, int w, int h) { draw_scene(p, w, h, c); });
        // The plain portrait wears the calm face. If "calm" is also in the character's list, it is
        // painted again under the name ending in "_calm".
        add("assets/characters/" + c.id + ".png", PORTRAIT_W, PORTRAIT_H,
            [c](QPainter& p, int w, int h) { draw_portrait(p, w, h, c, "calm"); });
        // Expressions are matched by id, not by position. A character without an entry still gets
        // the scene and the plain portrait.
        for (const auto& [cid, list] : d.expressions) {
            if (cid != c.id) continue;
            for (const auto& e : list)
                add("assets/characters/" + c.id + "_" + e + ".png", PORTRAIT_W, PORTRAIT_H,
                    [c, e](QPainter& p, int w, int h) { draw_portrait(p, w, h, c, e); });
        }
    }

    // Interface pictures.
    for (std::string k : {"petal", "sparkle", "bokeh", "dust", "leaf"})
        add("assets/ui/particles/" + k + ".png", k == "bokeh" ? 96 : 64, k == "bokeh" ? 96 : 64,
            [k](QPainter& p, int w, int h) { draw_particle(p, w, h, k); });
    for (std::string n :
         {"icon_calendar", "icon_coin", "icon_stamina", "icon_phone_v2", "icon_music", "icon_sfx",
          "icon_ad", "icon_back", "icon_close", "icon_pc", "icon_bed", "icon_door", "icon_person",
          "star_on", "star_off", "sum_done", "sum_income", "sum_balance"})
        add("assets/ui/icons_v2/" + n + ".png", 128, 128,
            [n](QPainter& p, int w, int h) { draw_ui_icon(p, w, h, n); });
    for (int i = 1; i <= 5; ++i)
        add("assets/ui/new/heart" + std::to_string(i) + ".png", 64, 64,
            [i](QPainter& p, int w, int h) { draw_heart(p, w, h, i); });
    add("assets/ui/new/lock1.png", 64, 64,
        [](QPainter& p, int w, int h) { draw_ui_icon(p, w, h, "lock"); });
    add("assets/ui/stamp.png", 320, 320, draw_stamp);
    add("assets/icons/ui/trophy.png", 128, 128,
        [](QPainter& p, int w, int h) { draw_ui_icon(p, w, h, "trophy"); });
    for (std::string b : {"love", "friend", "single", "harem", "evict", "giveup"})
        add("assets/icons/badges/" + b + ".png", 192, 192,
            [b](QPainter& p, int w, int h) { draw_badge(p, w, h, b); });
    for (std::string a : {"chat", "gift", "date", "task"})
        add("assets/icons/actions/" + a + ".png", 96, 96,
            [a](QPainter& p, int w, int h) { draw_action_icon(p, w, h, a); });
    for (std::string s : {"store", "gift", "recycle", "work", "stall"})
        add("assets/icons/sections/" + s + ".png", 80, 80,
            [s](QPainter& p, int w, int h) { draw_section_icon(p, w, h, s); });
    for (std::string a : {"social", "shop", "mail", "storage", "calendar", "settings"})
        add("assets/icons/apps/" + a + ".png", 192, 192,
            [a](QPainter& p, int w, int h) { draw_app_icon(p, w, h, a); });
    for (std::string pl : {"home", "tea", "office", "press", "pool", "villa", "country", "mall"})
        add("assets/icons/places/" + pl + ".png", 120, 120,
            [pl](QPainter& p, int w, int h) { draw_place_icon(p, w, h, pl); });

    // Content pictures, one per id the tables hold.
    for (const auto& g : d.gifts)
        add("assets/icons/gifts/" + g + ".png", 160, 160,
            [g](QPainter& p, int w, int h) { draw_gift(p, w, h, g); });
    for (const auto& it : d.shop)
        add("assets/icons/shop/" + it.id + ".png", 160, 160,
            [it](QPainter& p, int w, int h) { draw_shop_item(p, w, h, it); });
    for (const auto& f : d.fish)
        add("assets/icons/fish/" + f + ".png", 160, 160,
            [f](QPainter& p, int w, int h) { draw_fish(p, w, h, f); });
    add("assets/props/prop_fish.png", 512, 512,
        [](QPainter& p, int w, int h) { draw_prop(p, w, h, "prop_fish"); });

    // Any other picture a table names by path: drawn by its folder's kind.
    for (const auto& path : d.named_paths) {
        // Skips the work for paths already covered above, where the painter had the full table
        // entry, such as a shop item with its category.
        if (seen.count(path)) continue;
        std::string stem = stem_of(path);
        if (starts(path, "assets/icons/gifts/"))
            add(path, 160, 160, [stem](QPainter& p, int w, int h) { draw_gift(p, w, h, stem); });
        else if (starts(path, "assets/icons/shop/"))
            add(path, 160, 160, [stem](QPainter& p, int w, int h) {
                // Only the file name is known here, so the item gets its stem as id and an empty
                // category.
                draw_shop_item(p, w, h, {stem, ""});
            });
        else if (starts(path, "assets/icons/fish/"))
            add(path, 160, 160, [stem](QPainter& p, int w, int h) { draw_fish(p, w, h, stem); });
        else
            add(path, 512, 512, [stem](QPainter& p, int w, int h) { draw_prop(p, w, h, stem); });
    }
    return jobs;
}

}  // namespace art
