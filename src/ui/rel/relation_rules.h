// The pure rules behind the talk, date, gift and arc views: which line, which
// face, which answers. No Qt, so tests read them as tables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/json.h"

namespace dl {

class Game;
class Rng;

// ---- lines and quoting ----

// Blanks trimmed; wrapped in 「」 unless it already opens with 「, “, （ or (.
std::string talk_quote(const std::string& text);
// "…" after the first max code points of a longer text.
std::string clip_text(const std::string& text, int max_cp);

// The poster card of her last design: stars 1 to 3, the title cut at 16,
// the tone's swatch colour, the logo badge's width and the layout's name.
struct PosterFacts {
    int stars;
    std::string title;
    std::string swatch;  // a palette name
    int logo_px;
    std::string layout;
};
PosterFacts poster_facts(const Record& last_style);

// ---- faces ----

// Whether she has a face, and her face of the day.
struct FaceBook {
    std::function<bool(const std::string&)> has;
    std::string daily;
    std::vector<std::string> all;  // her face list, in table order
};
std::string talk_opening_face(int aff, const FaceBook& book);
std::vector<std::string> topic_faces(const std::string& cid, int gain);
std::vector<std::string> followup_faces(const std::string& cid, int asked, const std::string& tone);
// Prefers a face of the list that differs from the current one.
std::string pick_new_face(const std::vector<std::string>& prefs, const std::string& current,
                          const FaceBook& book);
std::string date_face(int asked, int aff_before, const FaceBook& book);
FaceBook face_book(const Game& g, const std::string& cid);

// ---- talk ----

enum class TalkOpening { Topics, Tired, NoTopics };
TalkOpening talk_opening(int chat_count, int stamina, int cost, int topic_count);
// Positions of the topics to offer: all in order up to three, else three
// different ones in the order drawn.
std::vector<int> draw_topics(int topic_count, Rng& rng);

// ---- dates and gifts ----

// The date being played: a paid one was counted when it was bought, an
// invited one is counted when it ends.
int date_number(int date_count, bool paid);
// Her answers at a place: the script's (minus those naming the word the place
// drops), the place's own, then her cold answer. A script that names its own
// place passes an empty place: no place answer.
Record date_answers(const Record& script, const Record& place);
// A memory shown in 「」 once, whether or not it carries its own.
std::string recall_quote(const std::string& text);
std::string date_gain_line(int gain, int bonus, int now);
std::string gift_caption(const std::string& name, int held, int gain, bool favourite);
std::string gift_result_line(int aff, bool loved);

// ---- arc scenes ----

// The lines whose flag conditions hold, records only.
Record visible_arc_lines(const Record& lines, const Record& flags, int chapter = 0);
// The act of the run by its day bands (days 1, 8, 16, 24).
int act_of_day(int day);
// The act caption from a list of four; "" when the list lacks it.
std::string act_caption(const Record& acts, int day);
// The picture of an office or tea-shop key, "" when the key names neither.
std::string arc_place_picture(const std::string& key, const std::string& place);

}  // namespace dl
