// "Načíst seznam výrobků": the document filled from a product list for
// invoicing, one line of quantity 1 per product, its job and order symbol
// from the production order made for it; the products not on stock are
// listed to the user.
#include <QSet>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"
#include "stock/pohyb/seznamvyrobku.h"

using namespace stock::pohyb;

// Turns a chosen CSV file into lines of the open document. The menu handler only asks for the
// file, and a cancelled choice changes nothing. The loader then reads the whole list first, looks
// each product up in one read-only transaction and appends its line to S092. The accepted list is
// kept in stav.zapisDokladu, and the message about missing stock comes last.
void TFormS21::mnuS092_CSV1Click()
{
    const QString soubor = ui::ChooseFile(QStringLiteral("Načtení seznamu výrobků k fakturaci"), SlozkaDokladu(),
                                          QStringLiteral("Soubory CSV (*.csv *.CSV)"));
    if (!soubor.isEmpty()) NactiSeznamVyrobku(soubor);
}

void TFormS21::NactiSeznamVyrobku(const QString& soubor)
{
    if (zniceno_ || uvolneno_ || !DataModule1 || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    StavZapisu& z = stav.zapisDokladu;
    // Cleared before reading, so a list that fails to load leaves no earlier one in the state.
    z.seznamVyrobku = {};
    SeznamVyrobku s;
    QString chyba;
    // Qualified because the member of the same name hides the free function that does the parsing.
    if (!stock::pohyb::NactiSeznamVyrobku(soubor, s, chyba)) {
        ZapisLog(QStringLiteral("TFormS21.NactiSeznamVyrobku: ") + chyba);
        dotazy.Oznameni(chyba);
        return;
    }
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    // A line left in edit is posted, or cancelled when its post is refused or throws, so that the
    // appends below start from browse state.
    if (r.state() != MemTable::State::Browse) {
        try {
            if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
        } catch (const std::exception&) {
            r.Cancel();
        }
    }
    const QString sklad = TextHlavy(h, QStringLiteral("SKLAD"));
    PlneniRadku plneni(*this, true, true);
    QSet<QString> zpracovane;
    QStringList neskladem;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        for (const QStringList& radek : s.radky) {
            const QString cislo = CisloVyrobku(radek.value(s.korvan));
            if (!cislo.isEmpty() && !zpracovane.contains(cislo)) {
                // Marked before the lookup, so a repeated number is handled once whether it is
                // found or not: A, B, A gives two lookups.
                zpracovane.insert(cislo);
                const Vyrobek v = NactiVyrobek(t, sklad.toInt(), cislo);
                if (!v.nalezen) {
                    neskladem << cislo;
                } else {
                    // An error while filling one line cancels that line and the loop goes on; an
                    // error of the lookup itself reaches the outer catch and ends the load.
                    try {
                        r.Append();
                        if (r.hasField(QStringLiteral("SKLAD"))) r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad.toInt());
                        r.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
                        NaplnPol2(sklad, cislo, 0);
                        // The fill may leave the table in browse state, and the fields below can
                        // be written only in edit.
                        if (r.state() == MemTable::State::Browse) r.Edit();
                        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(1));
                        if (r.hasField(QStringLiteral("ZAKAZKA")) && v.zakazka.isValid())
                            r.FieldByName(QStringLiteral("ZAKAZKA")).setValue(v.zakazka);
                        const QString vs = VarSymZPopisuVyroby(v.popisVyr);
                        if (!vs.isEmpty() && r.hasField(QStringLiteral("VARSYMOBJ")))
                            r.FieldByName(QStringLiteral("VARSYMOBJ")).setAsString(vs.left(20));
                        const QString popis = PopisVyrobku(cislo);
                        if (!popis.isEmpty()) r.FieldByName(QStringLiteral("POPIS")).setAsString(popis);
                        if (r.hasField(QStringLiteral("POZNAMKA2"))) r.FieldByName(QStringLiteral("POZNAMKA2")).setAsString(QString());
                        if (!r.Post() && r.state() != MemTable::State::Browse) r.Cancel();
                    } catch (const std::exception&) {
                        if (r.state() != MemTable::State::Browse) r.Cancel();
                    }
                    // A product without a card or with zero stock keeps its line and is listed as
                    // well.
                    if (!v.karta || v.zust == Currency()) neskladem << cislo;
                }
            }
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS21.NactiSeznamVyrobku: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only when the loop has run to its end; after a database error the state keeps the
    // empty list.
    z.seznamVyrobku = s;
    if (!neskladem.isEmpty())
        dotazy.Oznameni(QStringLiteral("Seznam výrobků, které nejsou skladem:\r") + neskladem.join(QLatin1Char('\r')));
}
