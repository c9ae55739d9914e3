// The confession chain: each candidate's line in turn, then the pick.
#pragma once

#include <string>
#include <vector>

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class ConfessChain : public View {
    Q_OBJECT
  public:
    explicit ConfessChain(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("confess_chain"); }
    void setup(const std::vector<std::string>& ids);

  signals:
    void picked(const QString& cid);

  protected:
    void build() override;

  private:
    Ctx ctx_;
    std::vector<std::string> ids_;
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
