// A receipt takes over the stock document a partner firm sent us: the head
// file chosen in the partner's receiving folder, its invoice, delivery note
// and order into the head, its goods lines into the lines at the partner's
// selling prices. The items we lack are made when the receipt is written.
#include <QTableView>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "stock/pohyb/dokladpf.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/sluzby/prijempf.h"
#include "stock/sluzby/vyberpartnera.h"

using namespace stock::pohyb;

// The document is read whole into pf before the head or the lines are touched, so a failed read or
// a cancelled file dialog leaves both as they were. The file dialog stands between two read-only
// transactions, and neither is held open while the user looks for the file.
void TFormS21::NactiDokladyPF()
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    if (stav.S003.Typ.str().trimmed() != QLatin1String("NA")) return;
    db::Database& data = DataModule1->pFIBDBData;
    const QString nazev = TextHlavy(pamet.S091, QStringLiteral("NAZEVDO"));
    stock::DokladyPartnera d;
    try {
        db::Transaction t(data, db::Transaction::ReadOnly);
        t.start();
        d = stock::PrijemPF(t, nazev, QStringLiteral("SD"),
                            [this](const QStringList& partneri) { return stock::VyberPartneraPF(this, partneri); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NactiDokladyPF: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    if (!d.chyba.isEmpty()) {
        ZapisLog(d.chyba);
        dotazy.Oznameni(d.chyba);
        return;
    }
    // Shown before the next check, so the user learns the state even when there is no file to
    // choose from.
    if (!d.stav().isEmpty()) UkazInfoStav(d.stav());
    if (d.zpusob <= 0 || d.soubory.isEmpty()) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Doklady partnerské firmy - ") + d.partner, d.slozka,
                                          QStringLiteral("Skladové doklady (SD1_*.dat);;Všechny soubory (*)"));
    if (soubor.isEmpty()) return;

    DokladPF pf;
    QString chyba;
    try {
        db::Transaction t(data, db::Transaction::ReadOnly);
        t.start();
        // The callback asks through t whether an item exists, so the transaction has to stay open
        // for the whole reading.
        if (!NactiDokladPF(soubor, [&t](const QString& c) { return ExistujePolozka(t, c); }, pf, chyba)) {
            ZapisLog(QStringLiteral("TFormS21.NactiDokladyPF: ") + chyba);
            dotazy.Oznameni(chyba);
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NactiDokladyPF: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }

    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    // A missing or invalid invoice number leaves the head's FAKTURA as it is; the other two values
    // are handed over without such a test.
    if (!pf.faktura.isNull() && pf.faktura.isValid()) ZapisHlavy(h, QStringLiteral("FAKTURA"), pf.faktura);
    ZapisHlavy(h, QStringLiteral("DODLIST"), pf.dodList);
    ZapisHlavy(h, QStringLiteral("OBJEDNAVKA"), pf.cisloObj);
    if (h.state() != MemTable::State::Browse) {
        try {
            h.Post();
        } catch (const std::exception&) {
        }
    }
    ZobrazHlavu();
    StavZapisu& z = stav.zapisDokladu;
    // Both lists are replaced, not extended, so a second import drops what the first one left.
    // They are set even when the document brings no lines.
    z.polozkyPF = pf.novePolozky;
    z.souboryPF.clear();
    for (const QString& s : {pf.hlava, pf.radky, pf.polozky})
        if (!s.isEmpty()) z.souboryPF << s;
    if (pf.radky.isEmpty()) return;

    // A line being typed is kept, one being added is dropped.
    if (r.state() == MemTable::State::Edit) {
        try {
            r.Post();
        } catch (const std::exception&) {
            r.Cancel();
        }
    } else if (r.state() == MemTable::State::Insert) {
        r.Cancel();
    }
    const QString sklad = TextHlavy(h, QStringLiteral("SKLAD"));
    PlneniRadku plneni(*this, true, true);
    // Each line has its own try: one that fails is cancelled and the next one still goes in.
    for (const RadekPF& l : pf.radkyDokladu) {
        try {
            r.Append();
            if (r.hasField(QStringLiteral("SKLAD"))) r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad.toInt());
            for (auto i = l.pole.cbegin(); i != l.pole.cend(); ++i) {
                if (!r.hasField(i.key())) continue;
                // canConvert alone would also accept other types that can be turned into Currency;
                // the type test lets only values held as Currency through, and the rest goes in as
                // text.
                if (i.value().canConvert<Currency>() && i.value().userType() == qMetaTypeId<Currency>())
                    r.FieldByName(i.key()).setAsCurrency(i.value().value<Currency>());
                else r.FieldByName(i.key()).setAsString(i.value().toString());
            }
            // The line is in insert here, so NaplnPol2 fills this one and opens no other. For an
            // item that has no card it returns early and the partner's values stay.
            NaplnPol2(sklad, l.cislo, 2);
            if (r.state() == MemTable::State::Browse) r.Edit();
            // What the partner sold at is what the goods cost us.
            if (r.hasField(QStringLiteral("CENA")))
                r.FieldByName(QStringLiteral("CENA")).setAsCurrency(l.pole.value(QStringLiteral("CENA")).value<Currency>());
            // A refusal comes as false or as an exception. Both end in browse, so the next Append
            // starts with no unfinished line.
            if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception&) {
            if (r.state() != MemTable::State::Browse) r.Cancel();
        }
    }
}
