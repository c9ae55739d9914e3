// A character's phone message with the replies to pick from; done once answered.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class DimLayer;
class Label;
class Panel;
class PortraitFrame;

class MsgOverlay : public View {
    Q_OBJECT
  public:
    explicit MsgOverlay(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("msg_overlay"); }
    void setup(const QString& cid, const QString& text);
    // True once a reply was picked; later picks do nothing.
    bool picked() const { return _picked; }
    QString sender() const { return cid_; }
    // Picks the reply at this position as its button would.
    void pick(int index);
    Panel* card() const { return card_; }

  protected:
    void build() override;
    void relayout() override;

  private:
    void build_head();
    void answer(const QString& follow, int aff);

    Ctx ctx_;
    QString cid_;
    QString text_;
    bool _picked = false;
    DimLayer* dim_ = nullptr;
    Panel* card_ = nullptr;
    PortraitFrame* face_ = nullptr;
    Label* when_ = nullptr;
    std::vector<Button*> replies_;
    Record options_;  // the replies offered, as built
};

}  // namespace dl
