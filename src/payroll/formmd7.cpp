/*
 * Shows one certificate's amounts as editable lines, the set of lines depending on its variant and
 * year. The constructor turns the row list into edits, filling each from p_ through the
 * code-to-member lookup, and keeps them in pole_ under the same line codes. potvrzeni() later
 * walks pole_ and writes the typed amounts through that lookup into a fresh copy, so p_ keeps the
 * original values. The codes are thus the link between row list, lookup and edits.
 */
#include "payroll/formmd7.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "payroll/cislamezd.h"

namespace {

QString Tmd7(const char* t) { return QString::fromUtf8(t); }

struct RadekMd7 {
    const char* radek;
    const char* popis;
};

Currency* hodnotaMd7(PotvrzeniZP::Potvrzeni& p, const QString& r)
{
    // Pairs each line code with the member it edits. An unlisted code such as R8 gives nullptr,
    // and both callers dereference the result unchecked, so a code added to the row list needs an
    // entry here first.
    const std::pair<const char*, Currency*> pole[] = {{"R1", &p.r1},  {"R2", &p.r2},   {"R3", &p.r3},   {"R4", &p.r4},
                                                      {"R5", &p.r5},  {"R6", &p.r6},   {"R7", &p.r7},   {"R9", &p.r9},
                                                      {"R10", &p.r10}, {"R11", &p.r11}, {"R12", &p.r12}};
    for (const auto& [n, c] : pole)
        if (r == QLatin1String(n)) return c;
    return nullptr;
}

std::vector<RadekMd7> radkyMd7(const PotvrzeniZP::Potvrzeni& p)
{
    std::vector<RadekMd7> r = {{"R1", "1. Úhrn zúčtovaných příjmů"}, {"R2", "2. Z ř.1 příjmy vyplacené nebo obdržené do 31.1."}};
    if (p.varianta == PotvrzeniZP::Srazkova) {
        // This variant ends with three or four rows: R1, R2, R3 before 2018, and R1, R2, R4, R3
        // from 2018 on.
        if (p.rok < 2018) {
            r.push_back({"R3", "1. Skutečně sražená záloha na daň z příjmu ř. 2"});
        } else {
            r.push_back({"R4", "3. Úhrn pojistného z příjmu na ř.2"});
            r.push_back({"R3", "4. Skutečně sražená záloha na daň z příjmu ř. 2"});
        }
        return r;
    }
    for (const RadekMd7& x : std::initializer_list<RadekMd7>{
             {"R4", "4. Doplatky příjmů dle §5 odst. 4 zúčtovaných 2005-2007"},
             {"R5", "5. Doplatky příjmů dle §5 odst. 4 zúčtovaných 2008 -"},
             {"R6", "6. Úhrn pojistného z příjmů na ř. 2"},
             {"R7", "7. Úhrn pojistného z příjmů na ř. 5"},
             {"R9", "9. Skutečně sražená záloha na daň z příjmu ř. 2"},
             {"R10", "10. Skutečně sražená záloha na daň z příjmu ř. 4"},
             {"R11", "11. Skutečně sražená záloha na daň z příjmu ř. 5"},
             {"R12", "12. Úhrn sražených záloh na daň"}})
        r.push_back(x);
    return r;
}

}   // namespace

TFormMD7::TFormMD7(const PotvrzeniZP::Potvrzeni& p, QWidget* parent) : QDialog(parent), p_(p)
{
    setObjectName(QStringLiteral("FormMD7"));
    setWindowTitle(Tmd7("Potvrzení o zdanitelných příjmech - korekce hodnot"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    f->addRow(Tmd7("Číslo a jméno pracovníka"), new QLabel(QString::number(p.cPracov) + QStringLiteral("  ") + p.jmenPrac, this));
    for (const RadekMd7& r : radkyMd7(p)) {
        auto* e = new QLineEdit(TextCastkyMezd(*hodnotaMd7(p_, QLatin1String(r.radek)), 2), this);
        e->setObjectName(QLatin1String(r.radek));
        e->setReadOnly(QLatin1String(r.radek) == QLatin1String("R1"));
        f->addRow(Tmd7(r.popis), e);
        pole_[QLatin1String(r.radek)] = e;
    }
    // The text as displayed is the baseline for the change test in potvrzeni(); a variant without
    // R12 leaves it empty.
    if (auto it = pole_.find(QStringLiteral("R12")); it != pole_.end()) r12Puvodne_ = it->second->text();
    l->addLayout(f);
    auto* t = new QHBoxLayout;
    auto* ok = new QPushButton(Tmd7("Tisk potvrzení"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* konec = new QPushButton(Tmd7("Konec (Esc)"), this);
    t->addWidget(ok);
    t->addWidget(konec);
    l->addLayout(t);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(konec, &QPushButton::clicked, this, &QDialog::reject);
    if (QLineEdit* r2 = pole(QStringLiteral("R2"))) r2->setFocus();
}

QLineEdit* TFormMD7::pole(const QString& radek) const
{
    const auto it = pole_.find(radek);
    return it == pole_.end() ? nullptr : it->second;
}

PotvrzeniZP::Potvrzeni TFormMD7::potvrzeni(bool* r12Zadano) const
{
    PotvrzeniZP::Potvrzeni p = p_;
    for (const auto& [radek, e] : pole_) {
        QString t = e->text();
        // Plain and no-break spaces go and the comma becomes a point, so "1 234,50" is parsed as
        // "1234.50".
        t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
        if (const std::optional<Currency> c = Currency::parse(t)) *hodnotaMd7(p, radek) = *c;
    }
    // Texts are compared, not amounts, so the same sum retyped in another notation counts as a
    // change. Without an R12 edit the answer is false.
    if (r12Zadano) *r12Zadano = pole(QStringLiteral("R12")) && pole(QStringLiteral("R12"))->text() != r12Puvodne_;
    return p;
}
