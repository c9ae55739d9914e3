// deadline-art: draws every picture of the game into <out>/assets/.
//   deadline-art --data DIR --out DIR [--only TEXT] [--list]
//   deadline-art --data DIR --sheet NAME OUT.png
//   deadline-art --data DIR --check   (the likeness check alone, with the closest pairs)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

#include "art.h"

namespace {

bool save(const QImage& img, const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    if (file.endsWith(".jpg"))
        return img.convertToFormat(QImage::Format_RGB32).save(file, "JPG", 88);
    return img.save(file, "PNG", 40);
}

int usage() {
    std::fprintf(stderr,
                 "usage: deadline-art --data DIR --out DIR [--only TEXT] [--list]\n"
                 "       deadline-art --data DIR --sheet NAME OUT.png\n"
                 "       deadline-art --data DIR --check\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
        // Build machines often have no session; give Qt a private runtime folder quietly.
        const QString dir = QDir::tempPath() + "/deadline-art-runtime";
        QDir().mkpath(dir);
        QFile::setPermissions(
            dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    std::string data = "data", out, only, sheet, sheet_out;
    bool list = false, check = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--data")
            data = next();
        else if (a == "--out")
            out = next();
        else if (a == "--only")
            only = next();
        else if (a == "--list")
            list = true;
        else if (a == "--check")
            check = true;
        else if (a == "--sheet") {
            sheet = next();
            sheet_out = next();
        } else
            return usage();
    }

    const art::Data d = art::read_data(data);
    if (!sheet.empty()) {
        if (sheet_out.empty()) return usage();
        return art::write_sheet(sheet, sheet_out, d) ? 0 : 1;
    }

    if (check) return art::check_likeness(d, true) ? 1 : 0;

    std::vector<art::Job> jobs = art::catalog(d);
    if (list) {
        for (const auto& j : jobs) std::printf("%s\n", j.path.c_str());
        return 0;
    }
    if (out.empty()) return usage();
    if (!only.empty())
        std::erase_if(jobs,
                      [&](const art::Job& j) { return j.path.find(only) == std::string::npos; });

    // Text needs the font database, which only the main thread may be sure of.
    auto needs_main = [](const art::Job& j) {
        return j.path.find("logo") != std::string::npos ||
               j.path.find("stamp") != std::string::npos;
    };
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            if (needs_main(jobs[i])) continue;
            if (!save(art::render(jobs[i]), QString::fromStdString(out + "/" + jobs[i].path))) {
                std::fprintf(stderr, "deadline-art: cannot write %s\n", jobs[i].path.c_str());
                ++failed;
            }
        }
    };
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (const auto& j : jobs)
        if (needs_main(j) && !save(art::render(j), QString::fromStdString(out + "/" + j.path))) {
            std::fprintf(stderr, "deadline-art: cannot write %s\n", j.path.c_str());
            ++failed;
        }

    // A full drawing also fails when two objects or two faces came out as near copies.
    if (only.empty() && art::check_likeness(d, false)) ++failed;
    if (only.empty()) {
        std::ofstream m(out + "/assets/art_manifest.txt");
        for (const auto& j : jobs) m << j.path << "\n";
    }
    return failed ? 1 : 0;
}
