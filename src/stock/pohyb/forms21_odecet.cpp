// The stock-movement window: "Odečet zálohy, daň.dokladu k přijaté platbě",
// the negative line of the configured advance item that deducts a paid
// advance or a tax document for a received payment from a sale.
#include <QAction>
#include <QTableView>
#include "documents/obchod/formsg3.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/odectyzaloh.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/sluzby/ceny.h"
#include "stock/sluzby/polozky.h"

using namespace stock::pohyb;

// Connects the menu command that adds a deduction line to S092. The command asks for the advance
// in a dialog, finds the item configured for its kind, and opens or reuses a line, which it fills
// first from the item and then from the computed deduction. The line is left unposted, with the
// focus in the grid, for the user to finish.
void TFormS21::PostavOdecetZalohy()
{
    if (QAction* a = akceS092.value(QStringLiteral("mnuS092_45")))
        connect(a, &QAction::triggered, this, [this] { mnuS092_45Click(); });
}

void TFormS21::mnuS092_45Click()
{
    // The dialog and the computed line get the same rates, so their amounts rest on one basis.
    const doklad::SazbyOdectu sazby{Currency::fromDouble(stav.S003.DPH2), Currency::fromDouble(stav.S003.DPH1),
                                    Currency::fromDouble(stav.S003.DPH3)};
    doklad::OdecetZalohy o;
    {
        TFormSG3 d(sazby, this);
        d.NastavDatZapl(TH002.DatumZapis);
        if (SpustDialog(d) != QDialog::Accepted) return;
        o = d.Odecet();
    }
    QString cislo;
    stock::PripravPolZal(o.druh, cislo);
    QVariantMap polozka;
    try {
        polozka = PolozkaOdectu(cislo);
    } catch (const std::exception& x) {
        // A failed lookup is logged and then treated like a missing item, because polozka stays
        // empty.
        ZapisLog(QStringLiteral("TFormS21.mnuS092_45Click: ") + QString::fromUtf8(x.what()));
    }
    if (polozka.isEmpty()) {
        dotazy.Oznameni(TextChybiPolozkaOdectu(cislo));
        return;
    }
    MemTable& r = pamet.S092;
    if (!r.isActive()) return;
    // An opened line without an item number is taken for the deduction; one with a number is
    // posted first and a new line appended.
    const bool radekBezPolozky = r.state() != MemTable::State::Browse && TextHlavy(r, QStringLiteral("CISLO")).isEmpty();
    if (!radekBezPolozky && r.state() != MemTable::State::Browse) {
        try {
            r.Post();
        } catch (const std::exception&) {
        }
    }
    if (r.state() == MemTable::State::Browse) r.Append();
    else if (!radekBezPolozky) return;
    // The item's values go in first, so the deduction's own fields below replace them where both
    // exist.
    for (auto i = polozka.cbegin(); i != polozka.cend(); ++i) ZapisHlavy(r, i.key(), i.value());
    const doklad::RadekOdectu l = doklad::RadekOdectuZalohy(o, sazby, stock::CenaSDPH(stav.S003.TypCeny.str()));
    ZapisHlavy(r, QStringLiteral("CISLO"), cislo.trimmed());
    r.FieldByName(QStringLiteral("NAZEV")).Clear();
    ZapisHlavy(r, QStringLiteral("POPIS"), o.text);
    ZapisHlavy(r, QStringLiteral("MJ"), TextHlavy(pamet.S091, QStringLiteral("MENA")).left(3));
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(l.mnoz);
    ZapisHlavy(r, QStringLiteral("PCENAPD"), QVariant::fromValue(l.pcenaPD));
    ZapisHlavy(r, QStringLiteral("PCENAP"), QVariant::fromValue(l.pcenaP));
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(l.pcena);
    ZapisHlavy(r, QStringLiteral("CISLOOBJ"), QString::number(o.dokladZ));
    ZapisHlavy(r, QStringLiteral("POZNAMKA2"), l.poznamka2);
    // Reads the TISKPARAM that the item has just supplied, so this has to follow the loop above.
    ZapisHlavy(r, QStringLiteral("TISKPARAM"), doklad::TiskParamOdectu(r.TextPole(QStringLiteral("TISKPARAM")), l.znakTisku));
    ZapisHlavy(r, QStringLiteral("TYPDPH"), l.typDph);
    ZapisHlavy(r, QStringLiteral("SAZBADPH"), QVariant::fromValue(o.sazba));
    DBGrid1->setFocus();
}
