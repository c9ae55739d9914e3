/*
 * Feeds the scene it inherits from RinMeetView with yu's own material: the backdrop, acts,
 * chapter, line text and flags come from the game, and an answer goes back to it.
 */
#include "ui/rel/yu_meet_view.h"

#include "kit/style.h"
#include "model/game.h"
#include "ui/rel/relation_rules.h"

namespace dl {

YuMeetView::YuMeetView(const Ctx& ctx, QGraphicsItem* parent) : RinMeetView(ctx, parent) {
    setObjectName(QStringLiteral("YuMeetView"));
}

QString YuMeetView::backdrop() const {
    // A scene that names no bg uses tea, and an empty path falls through to her scene picture.
    const std::string pic = arc_place_picture(get_str(scene_, "bg", "tea"), "tea");
    if (!pic.empty()) return qs(pic);
    return scene_picture(ctx_.game, "yu");
}

const Record& YuMeetView::acts() const {
    return get_list(ctx_.game.tables().yu_arc_data, "acts");
}

int YuMeetView::chapter() const {
    return ctx_.game.yu_chapter();
}

QString YuMeetView::line_text(const Record& line) const {
    return qs(replace_all(get_str(line, "text"), "{address}", ctx_.game.yu_address()));
}

void YuMeetView::record_answer(const std::string& scene_id, int index) {
    ctx_.game.resolve_yu_arc_choice(scene_id, index);
}

const Record& YuMeetView::flags() const {
    return ctx_.game.state().yu_arc.flags;
}

}  // namespace dl
