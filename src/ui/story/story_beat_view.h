// The day's main-line story beat; "继 续" or the cancel action closes it.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class Button;

class StoryBeatView : public ModalCard {
    Q_OBJECT
  public:
    explicit StoryBeatView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("story_beat_view"); }
    void setup(int day, const QString& title, const QString& body);

  protected:
    void build() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void close();

    Ctx ctx_;
    int day_ = 0;
    QString title_;
    QString body_;
    Panel* card_ = nullptr;
    Button* go_ = nullptr;
};

}  // namespace dl
