// The likeness check: every object and every face is shrunk to a small grey thumbnail and
// compared with every other, so a shape drawn twice under two names is caught at build time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "art.h"
#include "portrait.h"

namespace art {

namespace {

constexpr int N = 16;
using Thumb = std::array<double, N * N>;

// Grey levels over white, shifted to mean 0 and scaled to length 1: a thumbnail's likeness
// to another is then their dot product, blind to an object being drawn in another colour.
Thumb thumb(const QImage& big) {
    QImage flat(big.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, big);
    }
    const QImage small = flat.scaled(N, N, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_Grayscale8);
    Thumb t{};
    double mean = 0;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) mean += t[y * N + x] = small.constScanLine(y)[x];
    mean /= N * N;
    double len = 0;
    for (double& v : t) {
        v -= mean;
        len += v * v;
    }
    len = std::sqrt(len);
    if (len > 0)
        for (double& v : t) v /= len;
    return t;
}

double likeness(const Thumb& a, const Thumb& b) {
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return s;
}

struct Entry {
    std::string name;
    Thumb t;
};

int report(const std::vector<Entry>& es, double limit, const char* what, bool verbose,
           const std::vector<std::pair<std::string, std::string>>& same) {
    int bad = 0;
    std::vector<std::pair<double, std::string>> pairs;
    for (size_t i = 0; i < es.size(); ++i)
        for (size_t j = i + 1; j < es.size(); ++j) {
            bool allowed = false;
            for (const auto& [a, b] : same)
                allowed = allowed || (es[i].name == a && es[j].name == b) ||
                          (es[i].name == b && es[j].name == a);
            if (allowed) continue;
            const double k = likeness(es[i].t, es[j].t);
            pairs.emplace_back(k, es[i].name + " ~ " + es[j].name);
            if (k >= limit) {
                std::fprintf(stderr, "deadline-art: %s %s and %s are near copies (%.3f)\n", what,
                             es[i].name.c_str(), es[j].name.c_str(), k);
                ++bad;
            }
        }
    if (verbose) {
        std::sort(pairs.rbegin(), pairs.rend());
        std::printf("%s: %zu compared, limit %.3f; the closest pairs:\n", what, es.size(), limit);
        for (size_t i = 0; i < pairs.size() && i < 5; ++i)
            std::printf("  %.3f %s\n", pairs[i].first, pairs[i].second.c_str());
    }
    return bad;
}

}  // namespace

int check_likeness(const Data& d, bool verbose) {
    // Objects, drawn alone without their plates.
    std::vector<Entry> objects;
    auto add_object = [&](const std::string& folder, const std::string& id,
                          const std::string& cat) {
        QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(0.64, 0.64);
        draw_item_alone(p, folder, id, cat);
        p.end();
        objects.push_back({folder + "/" + id, thumb(img)});
    };
    for (const auto& g : d.gifts) add_object("gifts", g, "");
    for (const auto& s : d.shop) add_object("shop", s.id, s.category);
    for (const auto& path : d.named_paths) {
        const std::string pre = "assets/props/";
        if (path.rfind(pre, 0) != 0) continue;
        add_object("props", path.substr(pre.size(), path.size() - pre.size() - 4), "");
    }
    // The one object sold as a gift and drawn on a poster under two ids.
    const std::vector<std::pair<std::string, std::string>> same_object = {
        {"gifts/milk_tea", "props/milktea"}};

    // Faces: each character's head without hair, at calm, cropped to the face.
    std::vector<Entry> faces;
    for (const auto& c : d.characters) {
        QImage img(480, 640, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw_head(p, look_for(c.id, "calm"), "calm");
        p.end();
        faces.push_back({c.id, thumb(img.copy(QRect(120, 230, 240, 200)))});
    }
    return report(objects, 0.93, "objects", verbose, same_object) +
           report(faces, 0.97, "faces", verbose, {});
}

}  // namespace art
