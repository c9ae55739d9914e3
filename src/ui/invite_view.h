// A character's invitation to a date on a later day: accepted or declined, once.
#pragma once

#include "kit/record_meta.h"
#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class InviteView : public View {
    Q_OBJECT
  public:
    explicit InviteView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("invite_view"); }
    void setup(const QString& cid, int day, const dl::Record& invite);
    bool unhandled_key(QKeyEvent* e) override;

  signals:
    void accepted();
    void declined();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    int day_ = 0;
    dl::Record invite_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
