// The model's port on Qt: atomic writes, files, folders and the res folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "kit/qt_port.h"

using namespace dl;

TEST(KitQtPort, FilesRoundTrip) {
    QTemporaryDir dir;
    QtPort port;
    const std::string base = dir.path().toStdString();
    const std::string sub = base + "/save/deep";
    ASSERT_TRUE(port.make_dirs(sub));
    const std::string f = sub + "/save.json";
    EXPECT_FALSE(port.exists(f));
    EXPECT_FALSE(port.read_text(f).has_value());
    const std::string text = "{\"day\":3,\"名字\":\"小林\"}";
    ASSERT_TRUE(port.write_text_atomic(f, text));
    EXPECT_EQ(port.read_text(f).value_or(""), text);
    ASSERT_TRUE(port.write_text_atomic(f, "{}"));  // replaces whole
    EXPECT_EQ(port.read_text(f).value_or(""), "{}");
    EXPECT_TRUE(port.copy_file(f, sub + "/copy.json"));
    EXPECT_TRUE(port.copy_file(f, sub + "/copy.json"));  // over an existing copy
    EXPECT_TRUE(port.rename_file(sub + "/copy.json", sub + "/kept.json"));
    EXPECT_TRUE(port.exists(sub + "/kept.json"));
    EXPECT_TRUE(port.remove_file(sub + "/kept.json"));
    EXPECT_FALSE(port.exists(sub + "/kept.json"));
    // No stray temporary files beside the save.
    EXPECT_EQ(QDir(QString::fromStdString(sub)).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(port.write_text_atomic(base + "/missing_dir/x.json", "x"));
}

TEST(KitQtPort, ResDirAndWindow) {
    QTemporaryDir dir;
    qputenv("DEADLINE_RES_DIR", dir.path().toLocal8Bit());
    EXPECT_EQ(QtPort::find_res_dir(), dir.path().toStdString());
    qunsetenv("DEADLINE_RES_DIR");
    QtPort port;
    EXPECT_EQ(port.os_name(), "Linux");
    EXPECT_FALSE(port.has_feature("mobile"));
    EXPECT_FALSE(port.has_window());
    CanvasSettings got;
    port.set_canvas_sink([&](const CanvasSettings& c) { got = c; });
    EXPECT_TRUE(port.has_window());
    CanvasSettings c;
    c.width = 1600;
    c.height = 900;
    port.apply_canvas(c);
    EXPECT_EQ(got.width, 1600);
    port.set_user_dir(dir.path().toStdString());
    EXPECT_EQ(port.user_data_dir(), dir.path().toStdString());
}

// The Qt port never writes through a link: a link at the path is replaced by
// the file, and a link (even a dangling one) is moved, not what it points to.
TEST(KitQtPort, LinksAreReplacedOrMovedNeverFollowed) {
    QTemporaryDir dir;
    QtPort port;
    const std::string base = dir.path().toStdString();
    {
        QFile victim(dir.filePath("victim.txt"));
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("precious");
    }
    ASSERT_TRUE(QFile::link(dir.filePath("victim.txt"), dir.filePath("save.json")));
    EXPECT_TRUE(port.is_link(base + "/save.json"));
    ASSERT_TRUE(port.write_text_atomic(base + "/save.json", "{}"));
    EXPECT_FALSE(port.is_link(base + "/save.json"));
    EXPECT_EQ(port.read_text(base + "/victim.txt").value_or(""), "precious");

    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("dangling")));
    ASSERT_TRUE(port.rename_file(base + "/dangling", base + "/kept"));
    EXPECT_TRUE(port.is_link(base + "/kept"));
    EXPECT_FALSE(port.is_link(base + "/dangling"));
}
