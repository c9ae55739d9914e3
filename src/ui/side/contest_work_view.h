// The contest entry editor: theme, statement, tone and sizes, the finish and
// the daily revisions. It reports closed and frees itself; an opener that
// frees it on closed as well does no harm (the freeing is deferred, once).
#pragma once

#include <string>

#include "kit/view.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;
class ContestPreview;

// ---- the footer's lines, free of the scene ----

struct ContestFooterInput {
    bool ready = false;  // contest_work_ready
    int day = 1;
    int last_revision_day = -1;
    int revisions = 0;
    QString next_insight;  // name of the first available insight, "" when none
    QString next_bonus;    // name of the first available bonus insight, "" when none
    bool can_revise = false;
    int insight_points = 2;  // what one more insight adds to the total now
    int cost = 20;
    int stamina = 100;
    bool theme_chosen = false;
    bool statement_chosen = false;
};

struct ContestFooter {
    // A ready entry.
    QString done_line;           // "已完成 · 第 30 天评审"
    QString insight_line;        // the first that applies
    bool insight_named = false;  // the line names the next insight (bold red)
    QString bonus_caption;       // "" when no bonus insight waits
    QString revise_caption;      // "" when no revision today
    bool revise_enabled = false;
    // Why a button is greyed ("" while it takes presses): its tooltip.
    QString revise_why, finish_why, rush_why;
    // An entry not ready yet.
    QString finish_caption;  // "" once ready
    bool finish_enabled = false;
    QString hint_line;
    QString rush_caption;  // "" before day 29
    bool rush_enabled = false;
};
ContestFooter contest_footer(const ContestFooterInput& in);

// The preview's fill and ink for a tone (peach's for an unknown one).
struct PreviewColors {
    QColor fill;
    QColor ink;
};
PreviewColors preview_colors(const std::string& tone);

class ContestWorkView : public View {
    Q_OBJECT
  public:
    explicit ContestWorkView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("contest_work_view"); }
    bool unhandled_key(QKeyEvent* e) override;

    // The picks, for tests.
    const std::string& theme() const { return theme_; }
    const std::string& statement() const { return statement_; }
    const std::string& tone() const { return tone_; }
    int logo() const { return logo_; }
    int title_size() const { return title_size_; }
    QString status_text() const;
    // What the preview shows: the work's title, its mark and the foot line.
    QStringList preview_texts() const;
    void pick_theme(const std::string& id);
    void pick_statement(const std::string& id);

  protected:
    void build() override;
    void relayout() override;

  private:
    void rebuild_choices();
    void rebuild_preview();
    void set_status(const QString& text);
    void finish_or_revise();
    void add_bonus();
    void rush();
    void close();

    Ctx ctx_;
    std::string theme_, statement_, tone_ = "peach";
    int logo_ = 1, title_size_ = 1;
    QString status_;
    bool closed_ = false;
    Button* dim_ = nullptr;
    Panel* card_ = nullptr;
    ContestPreview* preview_ = nullptr;
    Widget* choices_ = nullptr;
    ScrollArea* choices_scroll_ = nullptr;
    QGraphicsLinearLayout* right_ = nullptr;
};

}  // namespace dl
