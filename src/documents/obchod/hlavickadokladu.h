#pragma once
// The head of a trade document without widgets: the address-book search text
// of a typed partner, the due days of a payment form, the texts of the head's
// questions, and the partner information card that a later module supplies.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

struct TS003Rec;

namespace obchod {

// The search text the address book's picker gets for a typed partner: "+" and
// the company ID for `ICO`; "$^" alone for the delivery partner of an internal
// order; otherwise the text in capitals, prefixed "$" (names starting with it)
// when at most two characters long, "#" (abbreviation or name containing it)
// when longer. A text already starting with "+" is kept.
QString HledanyTextFirmy(const QString& pole, const QString& hodnota, bool vnitroDodavatel);

// The due days: the payment form's own, unless they exceed 3 and the partner
// has days of its own.
int DnySplatnosti(int splatnostFormy, int firSplat);

// "Opravit datum splatnosti <now>\r<reason> <new> ?" in the program's short date form.
QString OtazkaSplatnosti(const QDate& ted, const QDate& nove, bool podleFormyUhrady);

// The partner information card: shows the partner of `s003` (mode 1 on a
// document head, only where it has branches; mode 0 always) and returns its result; 21 when the user chose a delivery
// address (then in s003.Dod…). Until the address-book module supplies it,
// there is no card: none comes back and the pick goes on without it.
using InfoFirmyFn = std::function<int(TS003Rec& s003, int rezim)>;
InfoFirmyFn& InfoFirmyDokladu();
std::optional<int> UkazInfoFirmyDokladu(TS003Rec& s003, int rezim);

} // namespace obchod
