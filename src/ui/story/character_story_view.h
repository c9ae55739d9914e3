// A character's story scene: a stage of her story, an everyday event, or a
// replay from the album, which records nothing. Lines are typed one by one and
// advanced by taps; then her question, the answer, her reply and "收 好".
#pragma once

#include <vector>

#include "kit/view.h"
#include "model/json.h"
#include "model/story_rules.h"
#include "ui/common/ctx.h"

namespace dl {

class Panel;
class Label;
class Button;
class PortraitFrame;

class CharacterStoryView : public View {
    Q_OBJECT
  public:
    explicit CharacterStoryView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("character_story_view"); }
    void setup(const QString& cid, int stage, bool replay = false);
    // One of her everyday events instead of a stage.
    void setup_event(const QString& cid, int index);
    bool is_event() const { return event_index_ >= 0; }
    bool is_replay() const { return replay_; }

    // The scene's progress, for tests and the screenshot mode.
    bool typing() const { return typing_; }
    bool choice_open() const { return choice_open_; }
    bool finished() const { return finished_; }
    int line_index() const { return index_; }
    int line_count() const { return int(lines_.size()); }
    QString portrait_expr() const;
    // A tap anywhere outside the buttons, as a player would give it.
    void tap();

  protected:
    void build() override;
    void relayout() override;

  private:
    void build_head(const Record& content);
    void show_line(int i);
    void line_whole();
    void open_choice();
    void answer(size_t i);
    void add_keep_button();
    void close();
    void clear_answers();
    void set_face(const QString& expr);

    Ctx ctx_;
    QString cid_;
    int stage_ = 0;
    bool replay_ = false;
    int event_index_ = -1;

    std::vector<Record> lines_;
    std::vector<StoryAnswer> answers_;
    QString prompt_;
    int index_ = -1;
    bool typing_ = false;
    bool choice_open_ = false;
    bool answered_ = false;
    bool finished_ = false;

    Widget* tap_area_ = nullptr;
    Widget* shade_ = nullptr;
    PortraitFrame* face_ = nullptr;
    Widget* head_ = nullptr;
    Widget* marks_ = nullptr;
    Panel* panel_ = nullptr;
    Label* name_ = nullptr;
    Label* hint_ = nullptr;
    Label* body_ = nullptr;
    QGraphicsLinearLayout* answer_box_ = nullptr;
    std::vector<Button*> buttons_;
};

}  // namespace dl
