// A button that holds an icon over (or beside) a caption label, and the one way
// to read any button's caption: the driver, the tutorial and the views compare by it.
#pragma once

#include <QString>

#include "kit/widgets.h"

namespace dl {

// A button with no text of its own holding a centred icon (left out when the
// picture is missing) and a caption label, stored on it as "icon_label".
class CaptionButton : public Button {
    Q_OBJECT
  public:
    CaptionButton(const QString& icon_rel, const QString& caption, bool primary, int caption_size,
                  qreal icon_side, QGraphicsItem* parent = nullptr);
    Label* caption_label() const { return caption_; }
    Widget* icon_widget() const { return icon_; }
    QString caption() const;
    void set_caption(const QString& text);
    bool primary() const { return primary_; }
    // Row: icon left of the caption (commission take buttons, the hotspots);
    // column otherwise.
    void set_row(bool row) { row_ = row, place(); }

  protected:
    void resizeEvent(QGraphicsSceneResizeEvent* e) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

  private:
    void place();
    Widget* icon_ = nullptr;
    Label* caption_ = nullptr;
    bool primary_ = false;
    bool row_ = true;
    qreal icon_side_ = 46;
};

// The caption of any button: its icon_label's text when it has one.
QString caption_of(const Button* b);

// A caption as captions are compared: without ASCII blanks or the wide space,
// so "继 续" and "继续" are one caption.
QString caption_key(const QString& s);

}  // namespace dl
