// Icons for apps, panel sections, place actions and places, and the content pictures
// (gifts, shop items, fish, poster products) drawn per id from a few motifs.
#include <cmath>

#include "icons.h"
#include "scenery.h"

namespace art {

namespace {

using Words = std::vector<std::pair<std::string, std::string>>;

// The first word found wins, so the more particular words stand first.
const Words& common_words() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A word also counts inside a longer one: "certificate" holds "cat", "scarf" and
    // "card" hold "car", "keyboard" holds "key" and "headphone" holds "phone". Each of these
    // longer words stands ahead of the shorter one, or a scarf would come out as a car. Put a new
    // word before any shorter word it contains when the two lead to different motifs.
    static const Words w = {
        {"keyboard", "tablet"}, {"certificate", "paper"}, {"bag", "bag"},
        {"purse", "bag"},       {"card", "paper"},        {"letter", "paper"},
        {"sketch", "paper"},    {"notice", "paper"},      {"picturebook", "book"},
        {"tea", "cup"},         {"coffee", "cup"},        {"milk", "cup"},
        {"latte", "cup"},       {"brew", "cup"},          {"mug", "cup"},
        {"cup", "cup"},         {"cafe", "house"},        {"flower", "bouquet"},
        {"rose", "bouquet"},    {"bouquet", "bouquet"},   {"osmanthus", "bouquet"},
        {"garden", "plant"},    {"plant", "plant"},       {"cactus", "plant"},
        {"cake", "cake"},       {"dessert", "cake"},      {"cookie", "cake"},
        {"wedding", "cake"},    {"party", "cake"},        {"choc", "chocolate"},
        {"candy", "chocolate"}, {"candle", "candle"},     {"aroma", "candle"},
        {"book", "book"},       {"novel", "book"},        {"album", "book"},
        {"perfume", "bottle"},  {"wine", "bottle"},       {"bottle", "bottle"},
        {"vitamin", "bottle"},  {"earring", "ring"},      {"necklace", "ring"},
        {"jewel", "ring"},      {"bracelet", "ring"},     {"plush", "teddy"},
        {"bear", "teddy"},      {"doll", "teddy"},        {"dog", "teddy"},
        {"cat", "teddy"},       {"scarf", "scarf"},       {"coat", "scarf"},
        {"laundry", "scarf"},   {"glove", "scarf"},       {"headphone", "headphones"},
        {"vinyl", "note"},      {"record", "note"},       {"guitar", "note"},
        {"cello", "note"},      {"piano", "note"},        {"music", "note"},
        {"pencil", "pen"},      {"pen", "pen"},           {"marker", "pen"},
        {"brush", "pen"},       {"lantern", "lamp"},      {"lamp", "lamp"},
        {"light", "lamp"},      {"laptop", "tablet"},     {"phone", "tablet"},
        {"tablet", "tablet"},   {"pad", "tablet"},        {"monitor", "tablet"},
        {"screen", "tablet"},   {"chip", "tablet"},       {"chair", "chair"},
        {"desk", "chair"},      {"bed", "bed"},           {"printer", "printer"},
        {"energy", "can"},      {"drink", "can"},         {"soda", "can"},
        {"juice", "can"},       {"onigiri", "onigiri"},   {"bento", "snack"},
        {"lunch", "snack"},     {"picnic", "snack"},      {"skewer", "snack"},
        {"noodle", "snack"},    {"bread", "snack"},       {"snack", "snack"},
        {"food", "snack"},      {"mango", "fruit"},       {"yuzu", "fruit"},
        {"fruit", "fruit"},     {"orange", "fruit"},      {"apple", "fruit"},
        {"medal", "medal"},     {"trophy", "medal"},      {"badge", "medal"},
        {"auction", "medal"},   {"goggle", "goggles"},    {"float", "buoy"},
        {"pool", "buoy"},       {"swim", "buoy"},         {"dumbbell", "dumbbell"},
        {"car", "car"},         {"scooter", "car"},       {"bike", "car"},
        {"key", "key"},         {"house", "house"},       {"store", "house"},
        {"gallery", "house"},   {"stall", "house"},       {"skyline", "house"},
        {"shop", "house"},      {"poster", "paper"},      {"article", "paper"},
        {"magazine", "paper"},  {"certificate", "paper"}, {"lecture", "paper"},
        {"menu", "paper"},      {"portfolio", "paper"},   {"font", "paper"},
        {"sticker", "paper"},   {"invitation", "paper"},  {"logo", "paper"},
        {"sign", "paper"},      {"plate", "paper"},       {"ribbon", "box"},
        {"fish", "fish"}};
    return w;
}

QPainterPath circ(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Goes in before the item, since the disc spans 4 to 96 across and 6 to 98 down and would cover
// it. The painter is left with no pen and the disc's brush.
void plate(QPainter& p, QColor c) {
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(lighter(c, 0.55), 0.75));
    p.drawEllipse(QPointF(50, 52), 46, 46);
}

// s is half the width: the body is 2s wide and 1.4s high, and the tail tip hangs 1.1s below the
// centre. With s = 34 at (48, 44) the body runs from x 14 to 82 and the tip reaches y 81.4.
void bubble(QPainter& p, QPointF c, double s, QColor col) {
    QPainterPath b;
    b.addRoundedRect(QRectF(c.x() - s, c.y() - s * 0.7, s * 2, s * 1.4), s * 0.6, s * 0.6);
    QPainterPath tail;
    tail.moveTo(c + QPointF(-s * 0.5, s * 0.5));
    tail.lineTo(c + QPointF(-s * 0.8, s * 1.1));
    tail.lineTo(c + QPointF(-s * 0.05, s * 0.6));
    tail.closeSubpath();
    // The tail's two upper corners lie inside the body, so uniting the paths gives one outline
    // with no line across the join.
    fill(p, b.united(tail), col, 3);
}

}  // namespace

// Picks a tile colour by name, paints the tile, then the glyph for the same name. The names are
// tested in two separate chains, so a new app needs a branch in both.
void draw_app_icon(QPainter& p, int w, int h, const std::string& name) {
    p.save();
    icon_box(p, w, h);
    // This grey stays for a name that none of the tests below match; the glyph chain then gives it
    // the star.
    QColor c = hex("BFBFBF", pal::INK_SOFT);
    if (name == "social")
        c = hex("7BC96F", c);
    else if (name == "shop")
        c = hex("F2C14E", c);
    else if (name == "mail")
        c = hex("FFD9A0", c);
    else if (name == "storage")
        c = hex("C7B3E5", c);
    else if (name == "calendar")
        c = hex("9ED6A8", c);
    // The shadow is the tile's own shape 5 units lower. The tile covers it except for the strip
    // below its bottom edge, so it has to be painted first.
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(darker(c, 0.3), 0.25));
    p.drawRoundedRect(QRectF(8, 11, 84, 84), 24, 24);
    // The gradient is in the same units as the tile and runs from its top, 6, to its bottom, 90.
    // If the tile moves, these must move with it.
    QLinearGradient g(0, 6, 0, 90);
    g.setColorAt(0, lighter(c, 0.25));
    g.setColorAt(1, c);
    p.setPen(ink_pen(2.6, 0.35));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 6, 84, 84), 24, 24);
    const QColor wht(255, 255, 255);
    if (name == "social") {
        // The small bubble comes last because it overlaps the lower right of the large one.
        bubble(p, {44, 42}, 22, wht);
        fill(p, heart_path({44, 43}, 20), pal::ROSE, 0);
        bubble(p, {66, 62}, 12, lighter(c, 0.7));
    } else if (name == "shop") {
        p.setPen(QPen(wht, 5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half of the ellipse. Its ends stop at y 33 and the bag, drawn next
        // from y 34, covers the foot of the thick stroke.
        p.drawArc(QRectF(36, 18, 28, 30), 0, 180 * 16);
        fill(p, rr({24, 34, 52, 44}, 8), wht, 3);
        fill(p, heart_path({50, 56}, 20), pal::ROSE, 0);
    } else if (name == "mail") {
        fill(p, rr({18, 28, 64, 44}, 8), wht, 3);
        p.setPen(QPen(darker(c, 0.35), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(22, 32), QPointF(50, 54));
        p.drawLine(QPointF(78, 32), QPointF(50, 54));
        fill(p, heart_path({50, 60}, 14), pal::ROSE, 0);
    } else if (name == "storage") {
        fill(p, rr({20, 38, 60, 40}, 6), wht, 3);
        // The lid is 4 units wider than the box on each side and overlaps its top by 4, so it is
        // drawn second.
        fill(p, rr({16, 26, 68, 16}, 5), lighter(c, 0.6), 3);
        fill(p, rr({42, 48, 16, 8}, 3), darker(c, 0.2), 0);
    } else if (name == "calendar") {
        fill(p, rr({20, 22, 60, 56}, 8), wht, 3);
        fill(p, rr({20, 22, 60, 16}, 8), pal::ROSE, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(darker(c, 0.4), 0.8));
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(31 + k * 13, 52 + r * 13), 3.6, 3.6);
    } else {
        // Eight shallow points with a disc in the middle, for names without a glyph of their own.
        fill(p, star_path({50, 48}, 28, 20, 8), wht, 3);
        fill(p, circ({50, 48}, 10), c, 3);
    }
    shine(p, {26, 20}, 6);
    p.restore();
}

// A name outside the four tested gets the market stall with its umbrella and table.
void draw_section_icon(QPainter& p, int w, int h, const std::string& name) {
    p.save();
    icon_box(p, w, h);
    if (name == "store") {
        fill(p, rr({18, 44, 64, 42}, 6), pal::CREAM);
        // Four strips of 18 units run from x 14 to 86, which overhangs the wall by 4 on each side;
        // even ones are rose, odd ones cream. The 14.0 keeps the sum a double, as braces do not
        // accept an int variable where a double is wanted.
        for (int i = 0; i < 4; ++i)
            fill(p, rr({14.0 + i * 18, 24, 18, 22}, 4), i % 2 ? pal::CREAM : pal::ROSE, 2.6);
        fill(p, rr({42, 60, 16, 26}, 3), pal::SKY, 2.6);
    } else if (name == "gift") {
        motif(p, "box", pal::PINK, 1);
    } else if (name == "recycle") {
        // The used market: an open crate of second-hand things with a price tag.
        fill(p, rr({28, 20, 16, 30}, 3), pal::SKY, 2.6);
        // The goods reach down to y 50 and 48, and the crate painted next starts at y 44, so they
        // seem to stand inside it.
        fill(p, ell({60, 34}, 14, 14), pal::GOLD, 2.6);
        fill(p, rr({14, 44, 72, 40}, 5), QColor(0xD9, 0xB8, 0x96));
        // fill() leaves its own pen behind, so the slats set theirs before drawing.
        p.setPen(icon_pen(2.4));
        p.drawLine(QPointF(14, 58), QPointF(86, 58));
        p.drawLine(QPointF(14, 70), QPointF(86, 70));
        QPainterPath tag;
        tag.moveTo(62, 52);
        tag.lineTo(84, 52);
        tag.lineTo(92, 62);
        tag.lineTo(84, 72);
        tag.lineTo(62, 72);
        tag.closeSubpath();
        fill(p, tag, pal::ROSE, 2.6);
        fill(p, circ({84, 62}, 2.6), pal::CREAM, 0);
        p.setPen(QPen(pal::CREAM, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(68, 58), QPointF(76, 58));
        p.drawLine(QPointF(68, 66), QPointF(74, 66));
    } else if (name == "work") {
        // The handle goes down to y 36 while the case starts at y 32, so the case must follow to
        // hide its lower edge. Without the empty brush the handle would be filled with whatever
        // brush was set before.
        p.setPen(QPen(darker(pal::GOLD, 0.4), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(36, 18, 28, 18), 6, 6);
        fill(p, rr({14, 32, 72, 50}, 10), pal::GOLD);
        fill(p, rr({14, 48, 72, 8}, 0), darker(pal::GOLD, 0.12), 0);
        fill(p, rr({44, 44, 12, 14}, 3), pal::CREAM, 2.4);
    } else {
        QPainterPath um;
        um.moveTo(10, 44);
        // Both control points sit at y 10, but the curve itself peaks at 18.5: an eighth of 44
        // twice plus three eighths of 10 twice.
        um.cubicTo(20, 10, 80, 10, 90, 44);
        um.closeSubpath();
        fill(p, um, pal::PEACH);
        p.setPen(icon_pen(4));
        p.drawLine(QPointF(50, 44), QPointF(50, 70));
        // The table top starts at y 66 and covers the end of the pole, which runs on to 70.
        fill(p, rr({16, 66, 68, 20}, 6), QColor(0xD9, 0xB8, 0x96));
        fill(p, circ({34, 62}, 7), pal::SKY, 2.4);
        fill(p, circ({62, 62}, 7), pal::ROSE, 2.4);
    }
    p.restore();
}

// A name other than chat, gift or date gets the clipboard with three lines.
void draw_action_icon(QPainter& p, int w, int h, const std::string& name) {
    p.save();
    icon_box(p, w, h);
    if (name == "chat") {
        bubble(p, {48, 44}, 34, pal::SKY);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        // The dots stand at x 32, 48 and 64, centred on the bubble's own 48.
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(32 + i * 16, 44), 5, 5);
    } else if (name == "gift") {
        motif(p, "box", pal::PINK, 2);
    } else if (name == "date") {
        fill(p, heart_path({50, 54}, 92), pal::ROSE);
        shine(p, {34, 38}, 7);
        fill(p, star_path({80, 20}, 12, 5), pal::GOLD, 2.4);
    } else {
        fill(p, rr({22, 16, 56, 74}, 8), pal::CREAM);
        fill(p, rr({36, 10, 28, 14}, 5), pal::GOLD);
        // The pen is set again in each round because fill() with width 0 has just switched it off,
        // and the line would not show.
        for (int i = 0; i < 3; ++i) {
            fill(p, circ({36, 40.0 + i * 16}, 4), pal::SAGE, 0);
            p.setPen(QPen(alpha(pal::INK_SOFT, 0.8), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(46, 40.0 + i * 16), QPointF(66, 40.0 + i * 16));
        }
    }
    p.restore();
}

// Works on a 200 x 200 grid instead of calling icon_box(), so coordinates here are twice as fine
// as in the other icons.
void draw_place_icon(QPainter& p, int w, int h, const std::string& name) {
    p.save();
    // The swap comes before the hash and the landmark call, so "press" gets both the colour and
    // the building of "studio".
    const std::string id = name == "press" ? "studio" : name;
    QColor bg = pick_colour(hash_id(id));
    p.scale(w / 200.0, h / 200.0);
    p.setPen(ink_pen(3, 0.4));
    p.setBrush(lighter(bg, 0.5));
    p.drawRoundedRect(QRectF(8, 8, 184, 184), 48, 48);
    // The inner save and restore pairs confine the clip, and below also the shift and scale, to
    // one layer each.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(QRectF(8, 8, 184, 184), 48, 48);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(pal::MINT, 0.8));
    // Centred near the tile's lower edge, the ellipse rises to y 140 and runs far past both sides;
    // the clip leaves just a low hill. The landmark's origin at y 146 puts it slightly below the
    // crest.
    p.drawEllipse(QPointF(100, 190), 130, 50);
    p.restore();
    p.save();
    p.setClipPath(clip);
    // The shift has to come before the scale. The other way round it would shrink too, and the
    // origin would land at (82, 119.72) instead of (100, 146).
    p.translate(100, 146);
    p.scale(0.82, 0.82);
    landmark(p, id, QPointF(0, 0), false);
    p.restore();
    p.restore();
}

// Tries draw_object() for the exact id first, and falls back to a motif chosen by keyword when
// that returns false. The painter must already be in 100 x 100 units, and the callers here wrap
// the call in save and restore because nothing is put back.
void draw_item_alone(QPainter& p, const std::string& folder, const std::string& id,
                     const std::string& category) {
    const uint32_t hs = hash_id(id);
    if (folder == "gifts") {
        const QColor c = pick_colour(hs);
        if (!draw_object(p, id, c))
            motif(p, motif_for(id, common_words(), {"box", "bouquet", "cake", "candle", "teddy"}),
                  c, hs);
    } else if (folder == "shop") {
        // pick_colour() looks at the lowest three bits, so the shift makes shop items use the next
        // three. A hash of 46 gives colour 6 as a gift but 46 >> 3 = 5 in the shop.
        // draw_shop_item() shifts the same way to match its plate.
        const QColor c = pick_colour(hs >> 3);
        std::vector<std::string> fall = {"box", "bag"};
        if (category == "equipment")
            fall = {"tablet", "chair", "lamp", "headphones", "pen"};
        else if (category == "life")
            fall = {"plant", "lamp", "cup", "book", "candle"};
        else if (category == "consumable")
            fall = {"can", "snack", "cup", "bottle"};
        // The shop sells some things under an id a poster product also uses.
        std::string obj = id;
        // Just the exact ids are renamed, and just for draw_object(). The motif search, the colour
        // and the seed still use the id as given.
        if (obj == "coffee") obj = "canned_coffee";
        if (obj == "portfolio") obj = "portfolio_site";
        if (!draw_object(p, obj, c)) motif(p, motif_for(id, common_words(), fall), c, hs);
    } else {
        // Any other folder ends here, "props" from draw_prop() among them, and the category plays
        // no part.
        const QColor c = pick_colour(hs);
        if (!draw_object(p, id, c))
            motif(p, motif_for(id, common_words(), {"box", "bottle", "bag", "cup", "cake"}), c, hs);
    }
}

void draw_gift(QPainter& p, int w, int h, const std::string& id) {
    p.save();
    icon_box(p, w, h);
    plate(p, pick_colour(hash_id(id)));
    // Shrinks the item about the middle of the box: 0 maps to 8, 50 stays at 50 and 100 maps to
    // 92, which leaves a margin of plate around it.
    p.translate(8, 8);
    p.scale(0.84, 0.84);
    draw_item_alone(p, "gifts", id, "");
    p.restore();
}

void draw_shop_item(QPainter& p, int w, int h, const ItemArt& it) {
    p.save();
    icon_box(p, w, h);
    const QColor c = pick_colour(hash_id(it.id) >> 3);
    // Equipment and life items get a fixed plate; other categories take the item's own colour.
    plate(p, it.category == "equipment" ? pal::SKY : it.category == "life" ? pal::MINT : c);
    p.translate(8, 8);
    p.scale(0.84, 0.84);
    draw_item_alone(p, "shop", it.id, it.category);
    p.restore();
}

// The fish faces left and is built from the back: tail and fin, body, belly and markings, then the
// eye.
void draw_fish(QPainter& p, int w, int h, const std::string& id) {
    p.save();
    icon_box(p, w, h);
    uint32_t s = hash_id(id);
    const QColor c = pick_colour(s);
    plate(p, pal::SKY);
    // A match anywhere in the id counts, so "old_boot" draws a boot on the plate instead of a
    // fish.
    if (id.find("boot") != std::string::npos || id.find("shoe") != std::string::npos ||
        id.find("trash") != std::string::npos || id.find("junk") != std::string::npos) {
        QPainterPath b;
        b.moveTo(34, 18);
        b.lineTo(58, 18);
        b.lineTo(58, 60);
        b.lineTo(82, 66);
        b.lineTo(82, 82);
        b.lineTo(30, 82);
        b.closeSubpath();
        fill(p, b, QColor(0x9A, 0x86, 0x76));
        // This early exit needs its own restore to balance the save at the top.
        p.restore();
        return;
    }
    // len sets the reach either side of x 50 and fat the thickness about y 52. With len 35 and fat
    // 18 the nose is at x 15, the body ends at 78, and the tail tips are at x 97, y 34 and 70.
    const double len = 30 + rand01(s) * 10, fat = 14 + rand01(s) * 8;
    QPainterPath body;
    body.moveTo(50 - len, 52);
    body.cubicTo(50 - len * 0.5, 52 - fat * 1.6, 50 + len * 0.6, 52 - fat * 1.4, 50 + len * 0.8,
                 52);
    body.cubicTo(50 + len * 0.6, 52 + fat * 1.4, 50 - len * 0.5, 52 + fat * 1.6, 50 - len, 52);
    QPainterPath tail;
    // The tail starts at 0.7 of len while the body goes on to 0.8, so the body painted later hides
    // the root.
    tail.moveTo(50 + len * 0.7, 52);
    tail.lineTo(50 + len + 12, 52 - fat);
    tail.quadTo(50 + len + 4, 52, 50 + len + 12, 52 + fat);
    tail.closeSubpath();
    fill(p, tail, darker(c, 0.12));
    QPainterPath fin;
    fin.moveTo(44, 52 - fat * 1.05);
    fin.quadTo(54, 52 - fat * 1.9, 64, 52 - fat * 1.0);
    // The path is left open: Qt fills it as if closed but strokes no line along the base.
    fill(p, fin, darker(c, 0.08), 2.6);
    fill(p, body, c);
    p.save();
    // The belly and the stripes reach past the fish, so they are cut to its outline until the
    // restore.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(lighter(c, 0.6), 0.9));
    p.drawEllipse(QPointF(48, 52 + fat * 0.9), len, fat * 0.7);
    // One bit of s chooses the markings: 40 has it set and gives stripes, 16 does not and gives
    // spots.
    if ((s >> 5) & 1) {
        p.setBrush(alpha(darker(c, 0.2), 0.6));
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(40 + i * 12, 30, 5, 50));
    } else {
        p.setBrush(alpha(QColor(255, 255, 255), 0.7));
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(40 + rand01(s) * 30, 42 + rand01(s) * 12), 3, 3);
    }
    p.restore();
    // The restore brought back the outline pen used for the body, so it is switched off again for
    // the eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(50 - len * 0.62, 48), 5.5, 5.5);
    p.setBrush(pal::INK);
    // The pupil sits 0.02 of len nearer the nose than the white, so the fish looks ahead.
    p.drawEllipse(QPointF(50 - len * 0.64, 48), 3, 3);
    p.restore();
}

void draw_prop(QPainter& p, int w, int h, const std::string& name) {
    p.save();
    icon_box(p, w, h);
    // Painted before the shift and scale, so the shadow keeps to the full box while the prop
    // shrinks to x 6 to 94 and y 4 to 92 and overlaps it.
    soft_shadow(p, QRectF(18, 84, 64, 14), 0.22);
    p.translate(6, 4);
    p.scale(0.88, 0.88);
    draw_item_alone(p, "props", name, "");
    p.restore();
}

}  // namespace art
