// The confession chain: each candidate's line in turn, then the pick.
#pragma once

#include <string>
#include <vector>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class ConfessChain : public View {
    Q_OBJECT
  public:
    explicit ConfessChain(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("confess_chain"); }
    void setup(const std::vector<std::string>& ids);
    // Everyone has spoken (for a screenshot of the choice).
    void skip_to_choice() { speaking_ = ids_.size(); }

  signals:
    void picked(const QString& cid);

  protected:
    void build() override;
    void relayout() override;

  private:
    Ctx ctx_;
    std::vector<std::string> ids_;
    void show_stage();
    void pick(const QString& cid);

    size_t speaking_ = 0;  // == ids_.size() once everyone has spoken
    bool picked_ = false;
    Panel* card_ = nullptr;
};

}  // namespace dl
