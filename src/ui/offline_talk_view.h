// Face-to-face talk with a character at her place. It reports closed once;
// its opener frees it.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class OfflineTalkView : public View {
    Q_OBJECT
  public:
    explicit OfflineTalkView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("offline_talk_view"); }
    void setup(const QString& cid);
    bool unhandled_key(QKeyEvent* e) override;

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
