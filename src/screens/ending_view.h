// The ending card: her, the ending's name and text, the run's recap and the
// epilogue, then back to the title.
#pragma once

#include "kit/view.h"
#include "ui/ctx.h"

namespace dl {

class PlaceholderCard;

class EndingView : public View {
    Q_OBJECT
  public:
    explicit EndingView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("ending_view"); }
    void setup(const QString& cid, const QString& text, const QString& ach = QString());

  signals:
    void title_pressed();

  protected:
    void build() override;

  private:
    Ctx ctx_;
    QString cid_;
    QString text_;
    QString ach_ = QString();
    PlaceholderCard* card_ = nullptr;
};

}  // namespace dl
