/*
 * Gives the model its file, clock, logging and platform services through Qt, with direct POSIX
 * calls where links or durability matter. The constructor fixes the resource folder once; file
 * methods convert the model's UTF-8 paths to QString and report failure by return value. The
 * setters for the user folder, start time and canvas sink change what later calls answer, so they
 * belong before the model first asks.
 */
#include "kit/qt_port.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "kit/clock.h"
#include "model/plain_port.h"

namespace dl {

namespace {

// The rename that replaced the file lives in its folder: sync that too, so a
// power cut cannot bring the old file back.
void sync_folder_of(const std::string& path) {
#ifdef Q_OS_UNIX
    const QByteArray dir =
        QFile::encodeName(QFileInfo(QString::fromStdString(path)).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    // The sync is an extra step after a replacement that has already succeeded, so a folder that
    // cannot be opened is passed over without an error.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)path;
#endif
}

}  // namespace

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

QtPort::QtPort() : res_dir_(find_res_dir()) {}

std::string QtPort::find_res_dir() {
    const QByteArray env = qgetenv("DEADLINE_RES_DIR");
    // The variable wins without a look for data/ and assets/ inside; a relative value is made
    // absolute against the current folder.
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath().toStdString();
    auto has_both = [](const QDir& d) { return d.exists("data") && d.exists("assets"); };
    // Installed: PREFIX/bin/deadline beside PREFIX/share/deadline.
    const QDir installed(QCoreApplication::applicationDirPath() + "/" DEADLINE_RES_FROM_BIN);
    if (has_both(installed)) return installed.absolutePath().toStdString();
    QDir dir(QCoreApplication::applicationDirPath());
    // Tries the executable's own folder and up to five parents; cdUp fails at the root and ends
    // the climb early.
    for (int i = 0; i < 6; ++i) {
        if (has_both(dir)) return dir.absolutePath().toStdString();
        if (!dir.cdUp()) break;
    }
    return QCoreApplication::applicationDirPath().toStdString();
}

std::optional<std::string> QtPort::read_text(const std::string& path) {
    QFile f(q(path));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = f.readAll();
    // readAll gives back what it got even when a read fails part way, so the error state is what
    // tells a short result from a whole file.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return data.toStdString();
}

// QSaveFile writes to the target of a link at the path, so on Unix the plain
// writer is used: it replaces the link and never writes outside the folder.
bool QtPort::write_text_atomic(const std::string& path, const std::string& text) {
#ifdef Q_OS_UNIX
    return write_file_atomic(path, text, true);
#endif
    QSaveFile f(q(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A short write, from a full disk for example, drops the temporary file and leaves the old one
    // in place.
    if (f.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return false;
    sync_folder_of(path);
    return true;
}

bool QtPort::exists(const std::string& path) {
    return QFileInfo::exists(q(path));
}

bool QtPort::make_dirs(const std::string& path) {
    return QDir().mkpath(q(path));
}

bool QtPort::copy_file(const std::string& from, const std::string& to) {
    // QFile::copy refuses an existing target, so it is removed first.
    if (QFileInfo::exists(q(to)) && !QFile::remove(q(to))) return false;
    return QFile::copy(q(from), q(to));
}

bool QtPort::remove_file(const std::string& path) {
    return QFile::remove(q(path));
}

bool QtPort::rename_file(const std::string& from, const std::string& to) {
#ifdef Q_OS_UNIX
    // QFile::rename looks through a link (a dangling one cannot be moved at all).
    return ::rename(QFile::encodeName(q(from)).constData(), QFile::encodeName(q(to)).constData()) ==
           0;
#endif
    if (QFileInfo::exists(q(to)) && !QFile::remove(q(to))) return false;
    return QFile::rename(q(from), q(to));
}

std::string QtPort::user_data_dir() {
    if (!user_dir_.empty()) return user_dir_;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

double QtPort::unix_time() {
    // A negative start_time_ means the real clock. With a start of 1000, a clock reading of 2.5
    // gives 1002.5.
    if (start_time_ >= 0) return start_time_ + clock::now();
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

void QtPort::log_error(const std::string& msg) {
    qCritical("%s", msg.c_str());
}

void QtPort::log_warning(const std::string& msg) {
    qWarning("%s", msg.c_str());
}

std::string QtPort::os_name() {
    const QString os = QSysInfo::productType();
    if (os == "windows") return "Windows";
    if (os == "macos" || os == "osx") return "macOS";
    if (os == "android") return "Android";
    if (os == "ios") return "iOS";
    if (os == "wasm") return "Web";
    // On Linux productType names the distribution, so names not matched above end here.
    return "Linux";
}

bool QtPort::has_feature(const std::string& f) {
    if (f == "mobile") {
        const QString os = QSysInfo::productType();
        return os == "android" || os == "ios";
    }
    return false;
}

bool QtPort::touch_available() {
    for (const QInputDevice* d : QInputDevice::devices())
        if (d->type() == QInputDevice::DeviceType::TouchScreen) return true;
    return false;
}

void QtPort::apply_canvas(const CanvasSettings& c) {
    if (canvas_sink_) canvas_sink_(c);
}

}  // namespace dl
