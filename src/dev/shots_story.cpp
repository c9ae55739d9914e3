// Screenshots of the story cards, each over the room as the room opens it.
#include <functional>

#include "dev/shots.h"
#include "kit/style.h"
#include "model/game.h"
#include "ui/cover_picture.h"
#include "ui/event_view.h"
#include "ui/fragment_view.h"
#include "ui/moment_view.h"
#include "ui/story_beat_view.h"

namespace dl {

namespace {

// The room's picture with a card laid over it.
class OverRoom : public View {
  public:
    OverRoom(const Ctx& ctx, std::function<View*(const Ctx&)> make)
        : ctx_(ctx), make_(std::move(make)) {}
    QString source_name() const override { return QStringLiteral("over_room"); }

  protected:
    void build() override {
        new CoverPicture(this, Style::get().picture(qs(ctx_.game.room_tex()), {1440, 810}));
        card_ = make_(ctx_);
        card_->setParentItem(this);
    }
    void relayout() override {
        if (card_) card_->setGeometry(rect());
    }

  private:
    Ctx ctx_;
    std::function<View*(const Ctx&)> make_;
    View* card_ = nullptr;
};

QGraphicsWidget* over_room(const Ctx& c, std::function<View*(const Ctx&)> make) {
    return new OverRoom(c, std::move(make));
}

const ShotRegistrar beat_shot("story_beat_view", [](const Ctx& c) {
    c.game.edit().day = 5;
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new StoryBeatView(ctx);
        v->setup(5, QStringLiteral("梅雨季的第一场雨"),
                 QStringLiteral("早上醒来，窗外的雨下得正密。楼下的早餐铺撑起了蓝色雨棚，"
                                "油条的香味顺着楼道飘上来。\n\n离截稿还有 25 天。"
                                "你把画板往窗边挪了挪，今天也要好好画。"));
        return v;
    });
});

const ShotRegistrar event_shot("event_view", [](const Ctx& c) {
    Game& g = c.game;
    g.edit().day = 18;
    g.edit().money = 150;
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new EventView(ctx);
        v->setup(
            Record{{"id", "pc"},
                   {"title", "电脑罢工了"},
                   {"text",
                    "一早按下开机键，屏幕只亮了一下就黑了。离交稿还有两天，"
                    "文件都在里面。"},
                   {"choices",
                    Record::array({Record{{"t", "送去维修店（-¥200）"}, {"money", -200}},
                                   Record{{"t", "自己拆开试试（-18 体力）"}, {"stamina", -18}}})}});
        return v;
    });
});

const ShotRegistrar moment_shot("moment_view", [](const Ctx& c) {
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new MomentView(ctx);
        v->setup(QStringLiteral("yu"),
                 QStringLiteral("新菜单今天上墙啦！海报是一位很厉害的设计师帮忙做的，"
                                "路过的客人都停下来拍照。谢谢你，下次来店里，奶茶我请～"));
        return v;
    });
});

const ShotRegistrar fragment_shot("fragment_view", [](const Ctx& c) {
    return over_room(c, [](const Ctx& ctx) {
        auto* v = new FragmentView(ctx);
        v->setup(QStringLiteral("yu"), QString());
        return v;
    });
});

}  // namespace

}  // namespace dl
