// The album's replay of one character's confession scene: the scene text
// alone, over her picture. It reports `closed` (the dark layer or "收 好");
// the album frees it.
#pragma once

#include "kit/modal_card.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;

class GalleryConfessionView : public ModalCard {
    Q_OBJECT
  public:
    explicit GalleryConfessionView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("gallery_confession_view"); }
    void setup(const QString& cid);

  protected:
    void build() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void close();

    Ctx ctx_;
    QString cid_;
    Panel* card_ = nullptr;
};

}  // namespace dl
