// A client's social-feed post after an order, liked or tapped away.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class MomentView : public ModalCard {
    Q_OBJECT
  public:
    explicit MomentView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("moment_view"); }
    void setup(const QString& cid, const QString& text);
    // The cancel key goes on to the router (its menu opens over the card).
    bool unhandled_key(QKeyEvent*) override { return false; }

  protected:
    void build() override;
    // A tap around the card counts as a like.
    bool dismiss() override {
        report();
        return true;
    }

  private:
    void report();
    Ctx ctx_;
    QString cid_;
    QString text_;
    Panel* card_ = nullptr;
};

}  // namespace dl
