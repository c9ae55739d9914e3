// The client's talk before a commission: her lines typed one by one, two
// answers with her reply, then "开始改稿". It has no cancel and never frees itself.
#pragma once

#include <string>
#include <vector>

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class OrderDialog : public View {
    Q_OBJECT
  public:
    explicit OrderDialog(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("order_dialog"); }
    void setup(const QString& cid, const std::vector<std::string>& lines);
    bool unhandled_key(QKeyEvent* e) override;
    const QString& cid() const { return cid_; }
    const std::vector<std::string>& lines() const { return lines_; }

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    std::vector<std::string> lines_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
