// Portraits: a bust per character on a 480x640 grid, transparent around the figure.
// Each client is told apart by her accent, hair silhouette and one or two accessories.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art.h"
#include "portrait.h"

namespace art {

namespace {

enum class Back { None, Long, Wavy, Bob, Pony, LowTail, Short };
enum class Bangs { Swept, Straight, Parted, Choppy };
enum class Top { Apron, Stripes, Turtle, Track, Blazer, Dress, Shirt, Scarf, Hoodie, Cardigan };

struct Look {
    QColor hair, iris;
    Back back;
    Bangs bangs;
    Top top;
    bool bun = false, chignon = false, beret = false, glasses = false, headband = false, hat = false,
         clip = false, phones = false, hood = false, braid = false, shades = false,
         earrings = false, pearls = false, lanyard = false, whistle = false, flower = false,
         ribbon = false;
    double tilt = 0;
};

Look look_for(const std::string& id, const std::string& expr) {
    Look l{QColor(0x5A, 0x3A, 0x32), QColor(0x7A, 0x52, 0x40), Back::Long, Bangs::Swept,
           Top::Shirt};
    if (id == "yu") {
        l = {QColor(0x5E, 0x3B, 0x33), QColor(0x9A, 0x5B, 0x4E), Back::Short, Bangs::Parted,
             Top::Apron};
        l.bun = l.flower = true;
        l.tilt = 2;
    } else if (id == "man") {
        l = {QColor(0x33, 0x36, 0x4D), QColor(0x4F, 0x74, 0xA8), Back::Bob, Bangs::Straight,
             Top::Stripes};
        l.beret = true;
    } else if (id == "lin") {
        l = {QColor(0x7A, 0x4B, 0x36), QColor(0x5E, 0x7D, 0x4E), Back::Long, Bangs::Parted,
             Top::Turtle};
        l.glasses = true;
        l.tilt = -2;
    } else if (id == "zhi") {
        l = {QColor(0x2C, 0x2C, 0x34), QColor(0x2F, 0x8C, 0x88), Back::Pony, Bangs::Choppy,
             Top::Track};
        l.headband = l.whistle = true;
        l.tilt = 3;
    } else if (id == "boss") {
        l = {QColor(0x4A, 0x2C, 0x2A), QColor(0x8A, 0x5A, 0x36), Back::Short, Bangs::Swept,
             Top::Blazer};
        l.chignon = l.earrings = true;
        l.tilt = 7;
        if (expr == "daily5") {
            l.back = Back::Wavy;
            l.chignon = false;
            l.top = Top::Cardigan;
        }
    } else if (id == "su") {
        l = {QColor(0x9C, 0x6B, 0x48), QColor(0x8E, 0x6A, 0xA8), Back::Wavy, Bangs::Parted,
             Top::Dress};
        l.hat = l.pearls = true;
        l.tilt = -6;
    } else if (id == "bai") {
        l = {QColor(0x2B, 0x26, 0x24), QColor(0x6B, 0x5E, 0x56), Back::LowTail, Bangs::Straight,
             Top::Shirt};
        l.lanyard = l.ribbon = true;
        l.tilt = -4;
    } else if (id == "lu") {
        l = {QColor(0xA8, 0x6B, 0x3C), QColor(0xB0, 0x6A, 0x2E), Back::Wavy, Bangs::Swept,
             Top::Scarf};
        l.braid = l.shades = true;
        l.tilt = 5;
    } else if (id == "rin") {
        l = {QColor(0x2E, 0x34, 0x50), QColor(0x4C, 0x5C, 0xA8), Back::Short, Bangs::Swept,
             Top::Hoodie};
        l.clip = l.phones = true;
        l.tilt = 9;
    } else if (id == "anon") {
        l = {QColor(0x4B, 0x3A, 0x30), QColor(0x6E, 0x55, 0x45), Back::Short, Bangs::Choppy,
             Top::Hoodie};
        l.hood = true;
    } else {
        // A client the art does not know yet: a look picked by her id.
        uint32_t h = hash_id(id);
        l.back = Back(h % 6 + 1);
        l.bangs = Bangs((h >> 4) % 4);
        l.top = Top((h >> 8) % 9);
        l.clip = (h >> 12) & 1;
    }
    return l;
}

QPen outline() { return ink_pen(3.2, 0.72); }

void fill_hair_shade(QPainter& p, const QPainterPath& path, const QColor& hair, double deeper) {
    QLinearGradient g(0, 120, 0, 600);
    g.setColorAt(0, lighter(darker(hair, deeper), 0.18));
    g.setColorAt(1, darker(hair, 0.15 + deeper));
    p.setPen(outline());
    p.setBrush(g);
    p.drawPath(path);
}

void fill_hair(QPainter& p, const QPainterPath& path, const QColor& hair) {
    fill_hair_shade(p, path, hair, 0);
}

// Hair behind the head is drawn a shade deeper, so the face and fringe stand forward.
void fill_hair_back(QPainter& p, const QPainterPath& path, const QColor& hair) {
    fill_hair_shade(p, path, hair, 0.16);
}

void back_hair(QPainter& p, const Look& l) {
    QPainterPath b;
    switch (l.back) {
        case Back::None: return;
        case Back::Long:
        case Back::Wavy: {
            b.moveTo(240, 128);
            b.cubicTo(120, 128, 92, 220, 98, 330);
            b.cubicTo(102, 440, 82, 520, 104, 590);
            if (l.back == Back::Wavy) {
                for (int i = 0; i < 6; ++i) {
                    double x0 = 104 + i * 45;
                    b.quadTo(x0 + 22, 626 - (i % 2) * 14, x0 + 45, 592);
                }
            } else {
                b.lineTo(374, 590);
            }
            b.cubicTo(396, 520, 378, 440, 382, 330);
            b.cubicTo(388, 220, 360, 128, 240, 128);
            break;
        }
        case Back::Bob:
            b.moveTo(240, 124);
            b.cubicTo(120, 124, 96, 220, 104, 330);
            b.cubicTo(108, 400, 118, 430, 150, 432);
            b.lineTo(330, 432);
            b.cubicTo(362, 430, 372, 400, 376, 330);
            b.cubicTo(384, 220, 360, 124, 240, 124);
            break;
        case Back::Pony:
            b.moveTo(318, 150);
            b.cubicTo(420, 120, 440, 260, 410, 380);
            b.cubicTo(400, 440, 430, 500, 400, 540);
            b.cubicTo(380, 470, 360, 420, 372, 330);
            b.cubicTo(380, 250, 350, 190, 318, 150);
            fill_hair_back(p, b, l.hair);
            b = QPainterPath();
            b.moveTo(240, 128);
            b.cubicTo(130, 128, 108, 230, 118, 320);
            b.lineTo(362, 320);
            b.cubicTo(372, 230, 350, 128, 240, 128);
            break;
        case Back::LowTail:
            b.moveTo(240, 126);
            b.cubicTo(124, 126, 100, 230, 112, 340);
            b.cubicTo(118, 390, 160, 420, 200, 428);
            b.cubicTo(196, 500, 210, 560, 240, 600);
            b.cubicTo(270, 560, 284, 500, 280, 428);
            b.cubicTo(320, 420, 362, 390, 368, 340);
            b.cubicTo(380, 230, 356, 126, 240, 126);
            break;
        case Back::Short:
            b.moveTo(240, 126);
            b.cubicTo(124, 126, 104, 230, 114, 320);
            b.cubicTo(118, 360, 136, 372, 150, 372);
            b.lineTo(330, 372);
            b.cubicTo(344, 372, 362, 360, 366, 320);
            b.cubicTo(376, 230, 356, 126, 240, 126);
            break;
    }
    fill_hair_back(p, b, l.hair);
    if (l.bun) {
        QPainterPath bun;
        bun.addEllipse(QPointF(240, 116), 58, 50);
        fill_hair(p, bun, l.hair);
    }
    if (l.chignon) {
        // A neat low knot at the nape, showing past the right cheek.
        QPainterPath knot;
        knot.addEllipse(QPointF(352, 350), 46, 40);
        fill_hair_back(p, knot, l.hair);
        p.setPen(QPen(pal::GOLD, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(330, 318), QPointF(392, 300));
    }
}

void body(QPainter& p, const Look& l, const QColor& accent_in) {
    // A very dark accent would sit heavy in the pastel set: clothes take a softened version.
    const QColor accent = accent_in.lightnessF() < 0.35 ? lighter(accent_in, 0.22) : accent_in;
    const QColor soft = lighter(accent, 0.35);
    QPainterPath torso;
    torso.moveTo(28, 640);
    torso.cubicTo(28, 560, 60, 500, 130, 480);
    torso.cubicTo(160, 470, 186, 454, 200, 442);
    torso.lineTo(280, 442);
    torso.cubicTo(294, 454, 320, 470, 350, 480);
    torso.cubicTo(420, 500, 452, 560, 452, 640);
    torso.closeSubpath();
    QColor cloth = soft;
    if (l.top == Top::Shirt || l.top == Top::Apron || l.top == Top::Stripes)
        cloth = QColor(0xFF, 0xFB, 0xF4);
    if (l.top == Top::Blazer || l.top == Top::Track || l.top == Top::Hoodie) cloth = accent;
    QLinearGradient g(0, 466, 0, 640);
    g.setColorAt(0, lighter(cloth, 0.1));
    g.setColorAt(1, darker(cloth, 0.08));
    p.setPen(outline());
    p.setBrush(g);
    p.drawPath(torso);
    p.save();
    p.setClipPath(torso);
    p.setPen(Qt::NoPen);
    switch (l.top) {
        case Top::Stripes:
            p.setBrush(alpha(accent, 0.8));
            for (int y = 486; y < 640; y += 34) p.drawRect(QRectF(0, y, 480, 14));
            break;
        case Top::Apron:
            p.setBrush(accent);
            p.drawRoundedRect(QRectF(150, 520, 180, 160), 26, 26);
            p.drawRect(QRectF(160, 466, 22, 70));
            p.drawRect(QRectF(298, 466, 22, 70));
            p.setBrush(lighter(accent, 0.5));
            p.drawRoundedRect(QRectF(200, 570, 80, 44), 12, 12);
            break;
        case Top::Turtle:
            p.setBrush(darker(soft, 0.08));
            p.drawRoundedRect(QRectF(192, 430, 96, 54), 26, 26);
            p.setPen(QPen(alpha(darker(soft, 0.3), 0.5), 2.5));
            for (int x = 204; x < 284; x += 12) p.drawLine(x, 446, x, 480);
            break;
        case Top::Track:
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawRect(QRectF(234, 470, 12, 200));
            p.drawRect(QRectF(60, 560, 26, 100));
            p.drawRect(QRectF(394, 560, 26, 100));
            break;
        case Top::Blazer:
        case Top::Cardigan: {
            QPainterPath v;
            v.moveTo(190, 466);
            v.lineTo(240, 590);
            v.lineTo(290, 466);
            p.setBrush(l.top == Top::Blazer ? QColor(0xFF, 0xFB, 0xF4) : lighter(accent, 0.7));
            p.drawPath(v);
            p.setPen(outline());
            p.drawLine(QPointF(190, 466), QPointF(240, 600));
            p.drawLine(QPointF(290, 466), QPointF(240, 600));
            break;
        }
        case Top::Dress:
            p.setBrush(lighter(accent, 0.6));
            p.drawEllipse(QPointF(240, 470), 70, 34);
            break;
        case Top::Scarf:
            p.setBrush(accent);
            p.drawEllipse(QPointF(240, 478), 96, 34);
            p.drawRoundedRect(QRectF(250, 480, 44, 120), 18, 18);
            p.setBrush(lighter(accent, 0.5));
            for (int y = 500; y < 600; y += 24) p.drawRect(QRectF(250, y, 44, 8));
            break;
        case Top::Hoodie:
            p.setBrush(darker(accent, 0.12));
            p.drawEllipse(QPointF(240, 476), 118, 40);
            p.setPen(ink_pen(3, 0.4));
            p.drawLine(QPointF(214, 500), QPointF(210, 580));
            p.drawLine(QPointF(266, 500), QPointF(270, 580));
            break;
        case Top::Shirt: {
            p.setBrush(lighter(accent, 0.15));
            p.drawRect(QRectF(0, 520, 160, 120));
            p.drawRect(QRectF(320, 520, 160, 120));
            p.setPen(outline());
            p.setBrush(QColor(255, 255, 255));
            QPainterPath c;
            c.moveTo(196, 462);
            c.lineTo(240, 506);
            c.lineTo(206, 520);
            c.closeSubpath();
            c.moveTo(284, 462);
            c.lineTo(240, 506);
            c.lineTo(274, 520);
            c.closeSubpath();
            p.drawPath(c);
            break;
        }
    }
    p.restore();
    if (l.pearls) {
        p.setPen(ink_pen(1.5, 0.3));
        p.setBrush(QColor(0xFF, 0xFA, 0xF2));
        for (int i = 0; i <= 10; ++i) {
            double t = i / 10.0;
            p.drawEllipse(QPointF(188 + 104 * t, 474 + 34 * std::sin(t * M_PI)), 6, 6);
        }
    }
    if (l.lanyard) {
        p.setPen(QPen(alpha(pal::SKY, 1), 6));
        p.drawLine(QPointF(206, 470), QPointF(226, 560));
        p.drawLine(QPointF(274, 470), QPointF(254, 560));
        p.setPen(outline());
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(212, 556, 56, 70), 8, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(pal::SKY, 0.8));
        p.drawRect(QRectF(220, 566, 40, 14));
    }
    if (l.whistle) {
        p.setPen(QPen(pal::ROSE, 4));
        p.drawLine(QPointF(200, 470), QPointF(228, 548));
        p.drawLine(QPointF(280, 470), QPointF(252, 548));
        p.setPen(outline());
        p.setBrush(pal::GOLD);
        p.drawRoundedRect(QRectF(222, 542, 36, 24), 10, 10);
    }
    if (l.phones) {
        p.setPen(QPen(darker(accent, 0.45), 12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(150, 400, 180, 130), 200 * 16, 140 * 16);
        p.setPen(outline());
        p.setBrush(lighter(accent, 0.2));
        p.drawRoundedRect(QRectF(140, 448, 40, 56), 16, 16);
        p.drawRoundedRect(QRectF(300, 448, 40, 56), 16, 16);
    }
}

QPainterPath face_path() {
    QPainterPath f;
    f.moveTo(132, 258);
    f.cubicTo(132, 332, 178, 396, 240, 406);
    f.cubicTo(302, 396, 348, 332, 348, 258);
    f.cubicTo(348, 170, 300, 150, 240, 150);
    f.cubicTo(180, 150, 132, 170, 132, 258);
    return f;
}

void head(QPainter& p, const QColor& skin) {
    // Neck with the chin's shadow.
    p.setPen(outline());
    p.setBrush(skin);
    p.drawRoundedRect(QRectF(205, 360, 70, 96), 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(darker(skin, 0.25), 0.35));
    p.drawEllipse(QPointF(240, 396), 40, 22);
    p.setPen(outline());
    p.setBrush(skin);
    p.drawEllipse(QPointF(134, 304), 14, 22);
    p.drawEllipse(QPointF(346, 304), 14, 22);
    const QPainterPath f = face_path();
    QRadialGradient g(QPointF(230, 280), 170);
    g.setColorAt(0, lighter(skin, 0.35));
    g.setColorAt(1, skin);
    p.setBrush(g);
    p.drawPath(f);
    p.save();
    p.setClipPath(f);
    QLinearGradient side(230, 0, 350, 0);
    side.setColorAt(0, alpha(darker(skin, 0.2), 0));
    side.setColorAt(1, alpha(darker(skin, 0.2), 0.28));
    p.fillRect(QRectF(230, 150, 130, 260), side);
    p.restore();
}

void front_hair(QPainter& p, const Look& l) {
    QPainterPath cap;
    cap.moveTo(126, 300);
    cap.cubicTo(112, 168, 178, 122, 240, 122);
    cap.cubicTo(302, 122, 368, 168, 354, 300);
    // The fringe, from the right temple back to the left.
    switch (l.bangs) {
        case Bangs::Straight:
            cap.lineTo(348, 246);
            for (int i = 0; i < 6; ++i) {
                double x = 348 - (i + 1) * 36;
                cap.quadTo(x + 18, 250, x, 240);
            }
            cap.lineTo(132, 246);
            break;
        case Bangs::Swept:
            cap.cubicTo(330, 230, 300, 226, 268, 250);
            cap.cubicTo(250, 210, 200, 190, 168, 238);
            cap.cubicTo(160, 216, 148, 206, 140, 250);
            break;
        case Bangs::Parted:
            cap.cubicTo(352, 250, 320, 214, 282, 214);
            cap.cubicTo(262, 214, 250, 196, 240, 176);
            cap.cubicTo(228, 200, 206, 214, 190, 216);
            cap.cubicTo(160, 220, 134, 250, 126, 300);
            break;
        case Bangs::Choppy:
            cap.lineTo(344, 240);
            cap.lineTo(318, 222);
            cap.lineTo(300, 254);
            cap.lineTo(276, 218);
            cap.lineTo(252, 256);
            cap.lineTo(228, 216);
            cap.lineTo(204, 252);
            cap.lineTo(180, 220);
            cap.lineTo(160, 252);
            cap.lineTo(136, 236);
            break;
    }
    cap.closeSubpath();
    // The fringe's soft shadow on the forehead.
    p.save();
    p.setClipPath(face_path());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xB8, 0xA8, 110));
    p.drawPath(cap.translated(0, 12));
    p.restore();
    fill_hair(p, cap, l.hair);
    // A few strands so the fringe reads as hair, not a cap.
    p.save();
    p.setClipPath(cap);
    p.setPen(QPen(alpha(darker(l.hair, 0.35), 0.55), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        double x = 160 + i * 27;
        QPainterPath st;
        st.moveTo(240 + (x - 240) * 0.3, 130);
        st.quadTo(x + (x - 240) * 0.2, 190, x + (x - 240) * 0.15, 270);
        p.drawPath(st);
    }
    p.restore();
    // Side locks framing the cheeks.
    if (l.back != Back::Pony) {
        const double len = (l.back == Back::Bob) ? 420 : (l.back == Back::Short ? 380 : 440);
        for (int s : {-1, 1}) {
            QPainterPath lock;
            double x = 240 + s * 110;
            lock.moveTo(x - s * 4, 220);
            lock.cubicTo(x + s * 20, 300, x + s * 10, len - 40, x + s * 4, len);
            lock.cubicTo(x - s * 14, len - 50, x - s * 22, 300, x - s * 4, 220);
            fill_hair(p, lock, l.hair);
        }
    }
    // A soft sheen across the crown.
    p.setPen(QPen(QColor(255, 255, 255, 80), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(150, 148, 180, 120), 40 * 16, 100 * 16);
}

void accessories(QPainter& p, const Look& l, const QColor& accent) {
    if (l.glasses) {
        p.setPen(QPen(darker(accent, 0.55), 4.5));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(196, 302), 34, 30);
        p.drawEllipse(QPointF(284, 302), 34, 30);
        p.drawLine(QPointF(230, 298), QPointF(250, 298));
    }
    if (l.headband) {
        QPainterPath hb;
        hb.moveTo(130, 230);
        hb.cubicTo(170, 170, 310, 170, 350, 230);
        p.setPen(QPen(accent, 18, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hb);
    }
    if (l.flower) {
        const QPointF c(320, 150);
        p.setPen(ink_pen(2.2, 0.55));
        p.setBrush(lighter(accent, 0.25));
        for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 15, 12, 12);
        }
        p.setBrush(pal::GOLD);
        p.drawEllipse(c, 8, 8);
        p.setPen(QPen(darker(pal::GOLD, 0.3), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(200, 86), QPointF(300, 138));
    }
    if (l.clip) {
        p.setPen(ink_pen(2.2, 0.6));
        p.setBrush(lighter(accent, 0.3));
        p.drawRoundedRect(QRectF(286, 182, 48, 14), 6, 6);
        p.setBrush(pal::GOLD);
        p.drawEllipse(QPointF(296, 178), 7, 7);
    }
    if (l.ribbon) {
        p.setPen(ink_pen(2.4, 0.6));
        p.setBrush(darker(accent, 0.2));
        QPainterPath r;
        r.moveTo(240, 430);
        r.lineTo(204, 412);
        r.lineTo(206, 452);
        r.closeSubpath();
        r.moveTo(240, 430);
        r.lineTo(276, 412);
        r.lineTo(274, 452);
        r.closeSubpath();
        p.drawPath(r);
        p.drawEllipse(QPointF(240, 430), 9, 9);
    }
    if (l.earrings) {
        p.setPen(ink_pen(1.6, 0.5));
        p.setBrush(pal::GOLD);
        p.drawEllipse(QPointF(134, 336), 7, 7);
        p.drawEllipse(QPointF(346, 336), 7, 7);
    }
    if (l.braid) {
        p.setPen(outline());
        p.setBrush(lighter(l.hair, 0.1));
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(126 - i * 2, 330 + i * 34), 22, 20);
        p.setBrush(accent);
        p.drawEllipse(QPointF(116, 506), 10, 10);
    }
    if (l.shades) {
        p.setPen(ink_pen(3, 0.75));
        p.setBrush(alpha(darker(accent, 0.35), 0.92));
        p.drawRoundedRect(QRectF(168, 150, 62, 34), 14, 14);
        p.drawRoundedRect(QRectF(250, 150, 62, 34), 14, 14);
        p.drawLine(QPointF(230, 162), QPointF(250, 162));
        p.setPen(QPen(QColor(255, 255, 255, 140), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(180, 160), QPointF(192, 156));
        p.drawLine(QPointF(262, 160), QPointF(274, 156));
    }
    if (l.beret) {
        QPainterPath b;
        b.moveTo(118, 196);
        b.cubicTo(110, 110, 250, 70, 356, 120);
        b.cubicTo(392, 140, 380, 190, 350, 196);
        b.cubicTo(280, 176, 180, 176, 118, 196);
        p.setPen(outline());
        p.setBrush(accent);
        p.drawPath(b);
        p.setPen(ink_pen(5, 0.7));
        p.drawLine(QPointF(250, 86), QPointF(256, 70));
    }
    if (l.hat) {
        p.setPen(outline());
        p.setBrush(QColor(0xF6, 0xE7, 0xC8));
        p.drawEllipse(QPointF(240, 170), 210, 52);
        QPainterPath crown;
        crown.moveTo(150, 168);
        crown.cubicTo(150, 60, 330, 60, 330, 168);
        crown.closeSubpath();
        p.drawPath(crown);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(151, 138, 178, 24));
        p.setPen(outline());
        p.drawEllipse(QPointF(330, 150), 20, 16);
    }
    if (l.hood) {
        QPainterPath h;
        h.moveTo(90, 470);
        h.cubicTo(70, 250, 140, 96, 240, 96);
        h.cubicTo(340, 96, 410, 250, 390, 470);
        h.lineTo(350, 470);
        h.cubicTo(376, 300, 330, 160, 240, 160);
        h.cubicTo(150, 160, 104, 300, 130, 470);
        h.closeSubpath();
        p.setPen(outline());
        p.setBrush(accent);
        p.drawPath(h);
    }
}

}  // namespace

void draw_portrait(QPainter& p, int w, int h, const CharacterArt& c, const std::string& expr) {
    p.save();
    p.scale(w / 480.0, h / 640.0);
    const Look l = look_for(c.id, expr);
    glow(p, QPointF(240, 330), 250, lighter(c.accent, 0.2), 0.55);
    back_hair(p, l);
    body(p, l, c.accent);
    head(p, pal::SKIN);
    draw_face(p, expr, l.iris, l.hair, l.tilt);
    front_hair(p, l);
    accessories(p, l, c.accent);
    p.restore();
}

}  // namespace art
