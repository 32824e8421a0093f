// The dialogs of an item's lists opened from the item and card books, their
// tables read in and written back through the book's runner.
#include <QApplication>
#include "books/formh90.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "books/dotazyoknem.h"
#include "stock/polozky/formsdl.h"
#include "stock/polozky/framesf1.h"
#include "stock/sluzby/chyba.h"
#include "stock/polozky/opravypolozky.h"

namespace stock::polozky {

namespace {

// Runs one load in a read transaction and turns a failure into a message and false, so the dialogs
// below can give up before they are shown. The read is over by the time this returns; no load runs
// while the user edits.
template <typename F>
bool nactiDoDialogu(F&& nacti)
{
    // With no data module there is nothing to read from, and the dialog is given up without a
    // message.
    if (!DataModule1) return false;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            nacti(tr);
            return 0;
        });
    } catch (const std::exception& e) {
        // The technical text goes to the log only; the user gets the general sentence.
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Údaje položky se nepodařilo načíst !"));
        return false;
    }
    return true;
}

} // namespace

bool OpravyS013(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis)
{
    TFormSDL d(&okno);
    d.NastavPolozku(cislo, nazev, popis);
    d.setWindowTitle(QStringLiteral("Opravy dodavatelských údajů - položka: ") + cislo.trimmed() + QLatin1Char(' ') +
                     nazev.trimmed() + QLatin1Char(' ') + popis.trimmed());
    // The load and the write both take the number from d.cislo, so the rows replaced are the rows
    // that were read.
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiDodavatele(tr, d.cislo, d.Tabulka); })) return false;
    // The two lists go in pairs by position, fourteen columns and fourteen headings: a column
    // added to one needs its heading at the same place in the other.
    d.Zobraz({QStringLiteral("CISDOD"), QStringLiteral("NAZEVDO"), QStringLiteral("KATALOG"), QStringLiteral("TYPOZN"),
              QStringLiteral("MJD"), QStringLiteral("KOEF"), QStringLiteral("LHUTA"), QStringLiteral("MINOBJ"),
              QStringLiteral("BALENI"), QStringLiteral("ZARUKA"), QStringLiteral("CENA1"), QStringLiteral("CENA2"),
              QStringLiteral("CENA3"), QStringLiteral("POZNAMKA")},
             {QStringLiteral("Dodavatel"), QStringLiteral("Název dodavatele"), QStringLiteral("Katalog"),
              QStringLiteral("Typové označení"), QStringLiteral("MJ dod."), QStringLiteral("Koef."), QStringLiteral("Lhůta"),
              QStringLiteral("Min. obj."), QStringLiteral("Balení"), QStringLiteral("Záruka"), QStringLiteral("Cena 1"),
              QStringLiteral("Cena 2"), QStringLiteral("Cena 3"), QStringLiteral("Poznámka")});
    // Any other way of closing the dialog drops the edits and writes nothing.
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    return okno.ProvedUkon(UkonZapisuDodavatelu(d.cislo, d.Tabulka));
}

bool OpravyS014(TFormH90& okno, int sklad, const QString& cislo, const QString& nazev, const QString& popis,
                const QString& zustSkut)
{
    TFormSDJ d(&okno);
    d.NastavPolozku(cislo, nazev, popis);
    d.sklad = sklad;
    d.setWindowTitle(QStringLiteral("Opravy evidenčních čísel - položka: ") + cislo.trimmed() + QLatin1Char(' ') +
                     nazev.trimmed() + QLatin1Char(' ') + popis.trimmed());
    // The balance is only shown beside the rows; this function does not compare it with their sum.
    d.Edit1->setText(zustSkut);
    d.Label1->setText(QStringLiteral("Aktuální zůstatek položky na skladě ") + QString::number(sklad));
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiEvidCisla(tr, sklad, d.cislo, d.Tabulka); })) return false;
    // MNOZREZ is read but not among the columns shown. It stays in the table, from where
    // UkonZapisuEvidCisel takes it back unchanged.
    d.Zobraz({QStringLiteral("EVCISLO"), QStringLiteral("NAZEVDO"), QStringLiteral("DATPRIJ"), QStringLiteral("ZARLIST"),
              QStringLiteral("DATZAR"), QStringLiteral("MNOZ")},
             {QStringLiteral("Evidenční číslo"), QStringLiteral("Dodavatel"), QStringLiteral("Datum příjmu"),
              QStringLiteral("Záruční list"), QStringLiteral("Záruka do"), QStringLiteral("Množství")});
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    return okno.ProvedUkon(UkonZapisuEvidCisel(sklad, d.cislo, d.Tabulka));
}

bool OpravyS029(TFormH90& okno, const QString& cislo, const QString& nazev, const QString& popis, QStringList& seznPol)
{
    // The first argument tells the dialog whether more than one item is marked.
    TFormSDZ d(seznPol.size() > 1, &okno);
    d.NastavPolozku(cislo, nazev, popis);
    d.setWindowTitle(QStringLiteral("Zadání obsahu obalů - položka: ") + cislo.trimmed() + QLatin1Char(' ') + nazev.trimmed() +
                     QLatin1Char(' ') + popis.trimmed());
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiObaly(tr, d.cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("CISLONL"), QStringLiteral("NAZEV"), QStringLiteral("POPIS"), QStringLiteral("MJ"),
              QStringLiteral("OBSAH")},
             {QStringLiteral("Obsah - položka"), QStringLiteral("Název"), QStringLiteral("Popis"), QStringLiteral("MJ"),
              QStringLiteral("Množství")});
    const int r = SpustDialog(d);
    // The caller's list is narrowed before the write and stays so even if the write fails. With
    // three items marked, Zapsat leaves one in the list and writes one, while VlozitOznacenym
    // leaves the three and writes to each.
    if (r == TFormRadkyPolozky::Zapsat) seznPol = QStringList{d.cislo};
    else if (r != TFormRadkyPolozky::VlozitOznacenym) return false;
    return okno.ProvedUkon(UkonZapisuObalu(seznPol, d.Tabulka));
}

bool OpravyS015(QWidget* rodic, const MemTable& polozka)
{
    // Reads a trimmed field of the caller's row; an inactive or empty table or a missing column
    // gives empty text, so the test below covers all these cases.
    const auto pole = [&polozka](const char* n) {
        return polozka.isActive() && !polozka.IsEmpty() && polozka.hasField(QLatin1String(n))
                   ? polozka.FieldByName(QLatin1String(n)).AsString().trimmed()
                   : QString();
    };
    const QString cislo = pole("CISLO");
    if (cislo.isEmpty()) return false;
    TFormSGF d(rodic);
    d.NastavPolozku(cislo, pole("NAZEV"), pole("POPIS"));
    if (!nactiDoDialogu([&](db::Transaction& tr) { NactiAltKody(tr, cislo, d.Tabulka); })) return false;
    d.Zobraz({QStringLiteral("CK"), QStringLiteral("CARKOD"), QStringLiteral("POCET"), QStringLiteral("MJ"), QStringLiteral("BALENI")},
             {QStringLiteral("Čárový kód"), QStringLiteral("Kód"), QStringLiteral("Počet"), QStringLiteral("MJ"), QStringLiteral("Balení")});
    if (SpustDialog(d) != TFormRadkyPolozky::Zapsat) return false;
    // Tested again after the dialog has closed, since the pointer is used directly on the next
    // line.
    if (!DataModule1) return false;
    // There is no book here to run the job, so it is run on the data database directly, with the
    // table name and item number handed over beside it.
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, UkonZapisuAltKodu(cislo, d.Tabulka), QStringLiteral("S015"), cislo);
    // A failure that brings no text shows nothing, and the caller learns of it only from the false
    // returned.
    if (!v.hotovo() && !v.zprava.isEmpty()) TDotazyOknem().Oznameni(v.zprava);
    return v.hotovo();
}

// Must run before the item editor calls altCarKody. Running it again only sets the same function
// anew.
void RegistrujDialogyPolozky()
{
    // The parent is looked up when the dialog is opened and not when it is registered, so it is
    // the window active at that moment. The result is dropped: the editor does not learn whether
    // anything was written.
    dialogyEditoruPolozky().altCarKody = [](MemTable& polozka) {
        OpravyS015(QApplication::activeWindow(), polozka);
    };
}

} // namespace stock::polozky
