// The weekend stall: three offers for the basket one after another.
// finished carries the sale, or an empty record when nothing was sold.
#pragma once

#include <vector>

#include "kit/modal_card.h"
#include "model/game.h"
#include "kit/record_meta.h"
#include "ui/common/ctx.h"

namespace dl {

class Button;
class Label;
class Panel;

// ---- what the stall shows, free of the scene ----

inline constexpr int STALL_FEE = Game::STALL_FEE;
inline constexpr double STALL_LAST_RATE = 0.6;  // the last customer gone: sixty percent

// The basket's value at a rate, to the nearest yuan (halves away from zero).
int stall_price(int base, double rate);

struct StallOfferText {
    QString customer;  // "第 %d 位顾客 / 共 %d 位"
    QString offer;     // "出价 ¥%d"
    QString status;    // "估值的 %d%。"
    QString wait;      // "再 等 等", or "按 六 折 收 摊" on the last customer
};
StallOfferText stall_offer_text(int base, const std::vector<double>& rates, int index);
// After a sale: "%s：卖出 ¥%d，扣摊位费净赚 ¥%d。"
QString stall_sale_status(const QString& prefix, int sales, int profit);
// The floating amount: "+¥%d", or "-¥%d" with the loss's magnitude.
QString money_float_text(int amount);

class StallView : public ModalCard {
    Q_OBJECT
  public:
    explicit StallView(const Ctx& ctx, QGraphicsItem* parent = nullptr);
    QString source_name() const override { return QStringLiteral("stall_view"); }

    // State, for tests.
    int base() const { return base_; }
    const std::vector<double>& rates() const { return rates_; }
    int index() const { return index_; }
    bool sold() const { return sold_; }
    Button* deal_button() const { return deal_; }

  signals:
    void finished(const dl::Record& result);

  protected:
    void build() override;
    bool dismiss() override {
        close();
        return true;
    }

  private:
    void show_offer();
    void sell(double rate, const QString& prefix);
    void wait_or_settle();
    void close();
    void pop_status(double from);

    Ctx ctx_;
    int base_ = 0;
    std::vector<double> rates_;
    int index_ = 0;
    bool sold_ = false;
    Record result_ = Record::object();
    Panel* card_ = nullptr;
    Label* customer_ = nullptr;
    Label* offer_ = nullptr;
    Label* status_ = nullptr;
    Button* deal_ = nullptr;
    Button* wait_ = nullptr;
    Button* quit_ = nullptr;
};

}  // namespace dl
