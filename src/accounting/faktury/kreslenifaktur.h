#pragma once
// The list of an invoice book drawn by the payment state of its rows: unpaid
// rows on money green, the due date red (bold once it passed), the paid sum
// of a partly paid invoice white on blue and of any other unpaid one white on
// red. The received book adds the payment order's state (an invoice whose
// payment order covers it has the order's date red and bold and its due date
// plain), the approval state on the order's date and the kind of its due
// dates.
#include "books/kresleniseznamu.h"

class TKresleniFaktur : public TKresleniSeznamu {
public:
    // `zavazky`: the received book; `schvalovani`: its approval mode (0 none).
    explicit TKresleniFaktur(TFormH90* kniha, bool zavazky = false, int schvalovani = 0);
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override;

private:
    bool zavazky_;
    int schvalovani_;
};
