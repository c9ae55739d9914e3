// A character's phone message with the replies to pick from; done once answered.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class MsgOverlay : public View {
    Q_OBJECT
  public:
    explicit MsgOverlay(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("msg_overlay"); }
    void setup(const QString& cid, const QString& text);
    // True once a reply was picked; later picks do nothing.
    bool picked() const { return _picked; }

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    QString text_;
    bool _picked = false;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
