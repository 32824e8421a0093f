// The journal window's side of its analysis pages: the print list of the page
// shown, the prints of the turnovers and the open items, the open items'
// clearing document in the entry, and the step from a row to the journal list.
#include <QTabWidget>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/formu11_rozbory.h"
#include "accounting/formudrozbory.h"
#include "platform/db/query.h"
#include "shared/dialogs/formhd0.h"
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/tu001.h"

namespace {

using TP = MemFieldType;

// Gives the table a new set of fields for one print. The prints share DatTisk, so the fields of
// the previous print have to go first, and the structure is changed while the table is closed. The
// index is reset as well, because a sort field of an earlier print may not exist in the new set.
void tsOtevri(MemTable& t, std::initializer_list<MemFieldSpec> pole)
{
    t.Close();
    t.clearFields();
    for (const MemFieldSpec& p : pole) t.addField(QLatin1String(p.name), p.type, p.size);
    t.setIndexFieldNames({});
    t.Open();
}

// Short setters for the row being appended. The name must be among the fields given to tsOtevri
// for the same print, so a field added to a print has to be entered in both places.
void tsKc(MemTable& t, const char* p, Currency c) { t.FieldByName(QLatin1String(p)).setAsCurrency(c); }
void tsTx(MemTable& t, const char* p, const QString& s) { t.FieldByName(QLatin1String(p)).setAsString(s); }
void tsCel(MemTable& t, const char* p, qint64 n) { t.FieldByName(QLatin1String(p)).setAsInteger(n); }
void tsDat(MemTable& t, const char* p, const QDate& d)
{
    // A missing date leaves the field unset instead of storing an invalid value in it.
    if (d.isValid()) t.FieldByName(QLatin1String(p)).setAsDate(d);
}

// Hands the filled DatTisk to the print form and starts it. The form gets a pointer to the table
// and not the rows themselves, so the table must stay filled while the print runs. The parameters
// are positional: the prints here put the template's name first and TH002.Nazev second, and a
// template depends on the order of the rest.
void tsSpust(TFormU01& f, const QString& sablona, const QStringList& parametry, int zpus)
{
    f.Sestava.nazev = sablona;
    f.Sestava.parametry = parametry;
    f.Sestava.radky = &f.DatTisk;
    f.Sestava.kopie = 1;
    f.TiskSestavy(f.Sestava, zpus);
}

}  // namespace

void TFormU11::btnF6Click(QObject* sender)
{
    // The open-items page prints from its own list; every other page from the journal's.
    const QString tabulka = PageControl1->currentWidget() == StrankaSalda ? QStringLiteral("H054") : QStringLiteral("H052");
    try {
        F6Init(tabulka, f6param, f6pocet);
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only when F6Init succeeded. After a failure the inherited handler is not run, as it
    // would work with a print list that was not prepared.
    TFormH90::btnF6Click(sender);
}

// Goes to the first page and looks the row up in the journal list. When the list shows whole
// documents, one line stands for all rows of a document, so RADEK is left out of the key. Without
// an open list only the page changes.
void TFormU11::NajdiRadekDeniku(const QString& zdroj, int64_t doklad, int radek)
{
    PageControl1->setCurrentIndex(0);
    if (!pFIBDataSet1->Active()) return;
    if (rezimDoklady()) pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD"), {zdroj, QString::number(doklad)});
    else pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"), {zdroj, QString::number(doklad), QString::number(radek)});
}

// Puts a prepared clearing document into the journal entry, where the user can still see and
// change it. It runs in fixed steps: refuse if an entry is open, start the entry, fill the head,
// append the lines, add the balancing line, then refresh the totals. Lines the entry refuses are
// collected and named at the end, so one bad line does not stop the rest.
void TFormU11::ZauctujSaldo(const saldokonto::DokladZauctovani& d)
{
    if (porizuje()) {
        ui::ShowMessage(QStringLiteral("V účetním deníku se právě zapisuje doklad !\rNení možno pokračovat v zápisu dokladu !"));
        return;
    }
    PageControl1->setCurrentIndex(0);
    // A false result means the entry did not start, so there is no document to fill and nothing
    // else is touched.
    if (!zacniZapisPozadavku(QString(), TypObecny3)) return;
    // Fields may be set only while the record is being edited. A record already in an editing
    // state is left in it.
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(d.obdobi);
    if (d.datum.isValid()) U051.FieldByName(QStringLiteral("DATUM")).setAsDate(d.datum);
    U051.FieldByName(QStringLiteral("POZNAMKA")).setAsString(d.poznamka);
    // The edits of the head are filled from the record, so this has to follow the setting of
    // OBDOBI, DATUM and POZNAMKA.
    hlavickaDoEditu(ZalozkaTypu(TypObecny3));
    std::vector<saldokonto::RadekZauctovani> prijate;
    QStringList odmitnute;
    // The bound controls are switched off for the whole filling and switched on again after First,
    // so the grid does not follow each appended line.
    U052.DisableControls();
    // Appends one line and posts it; returns whether the entry took it. It is used both for the
    // lines of the document and for the balancing line, so both pass the same checks in Post.
    const auto vloz = [&](const saldokonto::RadekZauctovani& r) {
        U052.Append();
        const auto pole = [this](const char* p, const QVariant& v) { U052.FieldByName(QLatin1String(p)).setValue(v); };
        pole("ZDROJ", zdroj);
        pole("UCETM", r.ucetM);
        // Invoice number 0 means no invoice and is stored as null, so that the line does not
        // appear to belong to an invoice numbered zero.
        pole("FAKTURAM", r.fakturaM ? QVariant::fromValue<qlonglong>(r.fakturaM) : QVariant());
        pole("KCMD", QVariant::fromValue(r.kcMD));
        pole("KCDAL", QVariant::fromValue(r.kcDAL));
        if (!r.dp.isEmpty()) pole("DP", r.dp);
        if (!r.poznamka.isEmpty()) pole("POZNAMKA", r.poznamka);
        pole("STREDM", r.stredM);
        pole("ANALM", r.analM);
        pole("VYKONM", r.vykonM);
        pole("ZAKAZKAM", QVariant::fromValue<qlonglong>(r.zakazkaM));
        pole("GUID", NovyGuidRadku());
        bool ok = false;
        // Post can refuse a line by returning false or by throwing; both end in the same way here,
        // so that the remaining lines are still tried.
        try {
            ok = U052.Post();
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            // Removes the refused line from its unfinished state. Otherwise it would still be open
            // when the next line is appended.
            U052.Cancel();
            return false;
        }
        return true;
    };
    // The accepted lines are kept apart because the balancing line is computed from them alone. If
    // one of five lines is refused, Vyrovnani gets the other four and the document still balances
    // without the missing one.
    for (const saldokonto::RadekZauctovani& r : d.radky) {
        if (vloz(r)) prijate.push_back(r);
        else odmitnute << r.ucetM + QLatin1Char(' ') + QString::number(r.fakturaM);
    }
    // Settings for the balancing line, taken from TU001: one set of account, STRED, ANAL, VYKON
    // and ZAK for FV and another for FP. The texts are trimmed, so padding does not become part of
    // a code.
    saldokonto::NastaveniZauctovani n;
    n.fvUcet = TU001.FVUcetZaok.str().trimmed();
    n.fpUcet = TU001.FPUcetZaok.str().trimmed();
    n.fvStred = TU001.FVStredZaok.str().trimmed(), n.fvAnal = TU001.FVAnalZaok.str().trimmed();
    n.fvVykon = TU001.FVVykonZaok.str().trimmed(), n.fvZak = TU001.FVZakZaok;
    n.fpStred = TU001.FPStredZaok.str().trimmed(), n.fpAnal = TU001.FPAnalZaok.str().trimmed();
    n.fpVykon = TU001.FPVykonZaok.str().trimmed(), n.fpZak = TU001.FPZakZaok;
    // The document balances over the lines it holds.
    if (const auto v = saldokonto::Vyrovnani(prijate, n); v && !vloz(*v)) odmitnute << v->ucetM;
    U052.First();
    U052.EnableControls();
    // The totals are recomputed after the balancing line is in, then shown, so the user sees the
    // state of the finished document.
    PrepocetSouctu();
    UkazSoucty();
    if (!odmitnute.isEmpty())
        ui::ShowMessage(QStringLiteral("Tyto řádky doklad nepřevzal, nejsou v něm ani ve vyrovnání:\r") + odmitnute.join(QLatin1Char('\r')));
}

// ---------------------------------------------------------------- prints of the pages

namespace {

// "TUCOBR…": the month rows of the turnovers computed.
void tiskObratu(TFormU01& f, const TStrankaObratu& s, int zpus, const QString& nazev)
{
    // Prints the months the page has already computed and calculates nothing itself. With no
    // result there is nothing to print, so the user is told to compute first and the print form is
    // left untouched.
    const auto& m = s.mesice();
    if (m.empty()) {
        ui::ShowMessage(QStringLiteral("Obraty dosud nebyly vypočteny !"));
        return;
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"OBDOBI", TP::Integer, 0}, {"PSMD", TP::Currency, 0}, {"PSDAL", TP::Currency, 0}, {"OBRATMD", TP::Currency, 0},
                       {"OBRATDAL", TP::Currency, 0}, {"ZUSTMD", TP::Currency, 0}, {"ZUSTDAL", TP::Currency, 0}});
    for (const obraty::Mesic& r : m) {
        f.DatTisk.Append();
        tsCel(f.DatTisk, "OBDOBI", r.obdobi);
        tsKc(f.DatTisk, "PSMD", r.psMD), tsKc(f.DatTisk, "PSDAL", r.psDAL), tsKc(f.DatTisk, "OBRATMD", r.obratMD);
        tsKc(f.DatTisk, "OBRATDAL", r.obratDAL), tsKc(f.DatTisk, "ZUSTMD", r.zustMD), tsKc(f.DatTisk, "ZUSTDAL", r.zustDAL);
        f.DatTisk.Post();
    }
    f.DatTisk.First();
    const obraty::Filtr o = s.filtr();
    // A limit of 0 means it was not given, so it goes to the template as empty text and not as
    // "0".
    const auto c = [](int64_t n) { return n ? QString::number(n) : QString(); };
    tsSpust(f, nazev, {nazev, TH002.Nazev.str(), o.ucet1, o.ucet2, o.stred1, o.stred2, o.anal1, o.anal2, o.vykon1, o.vykon2,
                     c(o.zakazka1), c(o.zakazka2), c(o.faktura1), c(o.faktura2)}, zpus);
}

// "TSALDO1…": the open items' list as shown, with its rows under each for "TSALDO12".
void tiskSalda(TFormU01& f, const TStrankaSalda& ss, int zpus, const QString& nazev)
{
    // Takes the rows as the page shows them now, so the print follows the page's current selection
    // and order.
    const auto radky = ss.zobrazene();
    if (radky.empty()) {
        ui::ShowMessage(QStringLiteral("Nebyl proveden výpočet nebo je prázdná tabulka !"));
        return;
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"KLIC", TP::String, 30}, {"UCET", TP::String, 6}, {"FAKTURA", TP::LargeInt, 0}, {"NAZEVFIRMY", TP::String, 40},
                       {"NAZEVUCTU", TP::String, 40}, {"POCET", TP::Integer, 0}, {"ZUST", TP::Currency, 0}, {"KCROZDIL", TP::Currency, 0},
                       {"ZDROJ", TP::String, 2}, {"DOKLAD", TP::LargeInt, 0}, {"RADEK", TP::Integer, 0}, {"OBDOBI", TP::Integer, 0},
                       {"DATSPLAT", TP::Date, 0}, {"MD", TP::Currency, 0}, {"DAL", TP::Currency, 0}});
    // TSALDO12 prints one record for each open-item row, the other names one record for each
    // summary. An account 311000 with invoice 7 and three item rows gives three records for
    // TSALDO12, all with KLIC "311000 7", and a single record otherwise.
    const bool polozky = nazev == QLatin1String("TSALDO12");
    for (const saldokonto::Radek* r : radky) {
        // Opens a new record and fills the part common to both forms. It does not post: the caller
        // adds its own fields, MD and DAL among them, and then posts. Texts are cut to the width
        // declared for their field.
        const auto hlava = [&] {
            f.DatTisk.Append();
            tsTx(f.DatTisk, "KLIC", r->ucet + QLatin1Char(' ') + QString::number(r->faktura));
            tsTx(f.DatTisk, "UCET", r->ucet);
            tsCel(f.DatTisk, "FAKTURA", r->faktura);
            tsTx(f.DatTisk, "NAZEVFIRMY", r->nazevFirmy.left(40));
            tsTx(f.DatTisk, "NAZEVUCTU", r->nazevUctu.left(40));
            tsCel(f.DatTisk, "POCET", r->pocet);
            tsKc(f.DatTisk, "ZUST", r->zust);
            tsKc(f.DatTisk, "KCROZDIL", r->kcRozdil);
        };
        // In the summary form MD and DAL come from the summary itself, and the item fields ZDROJ
        // to DATSPLAT stay unset.
        if (!polozky) {
            hlava();
            tsKc(f.DatTisk, "MD", r->md), tsKc(f.DatTisk, "DAL", r->dal);
            f.DatTisk.Post();
            continue;
        }
        // The open-item rows under their summary: each row carries its summary's key.
        for (const saldokonto::Polozka& p : ss.polozky(*r)) {
            hlava();
            tsTx(f.DatTisk, "ZDROJ", p.zdroj);
            tsCel(f.DatTisk, "DOKLAD", p.doklad);
            tsCel(f.DatTisk, "RADEK", p.radek);
            tsCel(f.DatTisk, "OBDOBI", p.obdobi);
            tsDat(f.DatTisk, "DATSPLAT", p.datSplat);
            tsKc(f.DatTisk, "MD", p.md), tsKc(f.DatTisk, "DAL", p.dal);
            f.DatTisk.Post();
        }
    }
    f.DatTisk.First();
    const saldokonto::Filtr s = ss.filtr();
    tsSpust(f, nazev, {nazev, TH002.Nazev.str(), s.ucet1, s.ucet2, QString::number(s.obdobi)}, zpus);
}

// "TSALDO3…": the ageing of receivables or payables up to the filter's period.
void tiskRozboruSalda(TFormU01& f, const TStrankaSalda& ss, int zpus, const QString& nazev)
{
    // Unlike the list print, this one runs its own query from the page's filter, so no earlier
    // computation on the page is needed. The filter is checked before the database is opened.
    saldokonto::Filtr s = ss.filtrZadany();
    const QString chyba = saldokonto::ChybaFiltru(s, TU001.Rok);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // The first account is filled up before the second is derived, because an empty second account
    // copies the first. "311" with an empty end gives the range 311000 to 311000; "311" and "314"
    // give 311000 to 314000.
    s.ucet1 = s.ucet1.leftJustified(6, QLatin1Char('0'));
    s.ucet2 = s.ucet2.trimmed().isEmpty() ? s.ucet1 : s.ucet2.leftJustified(6, QLatin1Char('0'));
    std::vector<saldokonto::RadekRozboru> v;
    {
        // The block ends the read transaction as soon as the rows are in memory, so it does not
        // stay open while the print form is on the screen.
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = saldokonto::Rozbor(t, s, nazev);
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"SU", TP::String, 3}, {"UCET", TP::String, 6}, {"NAZEVUCTU", TP::String, 80}, {"FAKTURA", TP::LargeInt, 0},
                       {"NAZEV", TP::String, 40}, {"NAZEV1", TP::String, 50}, {"NAZEV2", TP::String, 50}, {"ULICE", TP::String, 40},
                       {"MISTO", TP::String, 40}, {"PSC", TP::String, 10}, {"ICO", TP::String, 10}, {"DIC", TP::String, 15},
                       {"VARSYM", TP::String, 10}, {"DATVYST", TP::Date, 0}, {"DATSPLAT", TP::Date, 0}, {"KCCELK", TP::Currency, 0},
                       {"KCZAPL", TP::Currency, 0}, {"KCNEZAPL", TP::Currency, 0}, {"DNYPO", TP::Integer, 0}, {"KCDO", TP::Currency, 0},
                       {"KCDO30", TP::Currency, 0}, {"KCDO60", TP::Currency, 0}, {"KCDO90", TP::Currency, 0}, {"KCDONAD", TP::Currency, 0},
                       {"KCPO", TP::Currency, 0}, {"KCPO30", TP::Currency, 0}, {"KCPO60", TP::Currency, 0}, {"KCPO90", TP::Currency, 0},
                       {"KCPO180", TP::Currency, 0}, {"KCPO365", TP::Currency, 0}, {"KCPO730", TP::Currency, 0},
                       {"KCPONAD", TP::Currency, 0}, {"MD", TP::Currency, 0}, {"DAL", TP::Currency, 0}, {"ZUST", TP::Currency, 0},
                       {"ZUSTMD", TP::Currency, 0}, {"ZUSTDAL", TP::Currency, 0}});
    for (const saldokonto::RadekRozboru& r : v) {
        MemTable& d = f.DatTisk;
        d.Append();
        // The limits in left() repeat the sizes given to tsOtevri above. When a field is widened,
        // both places have to change together.
        tsTx(d, "SU", r.su), tsTx(d, "UCET", r.ucet), tsTx(d, "NAZEVUCTU", r.nazevUctu.left(80)), tsCel(d, "FAKTURA", r.faktura);
        tsTx(d, "NAZEV", r.nazev.left(40)), tsTx(d, "NAZEV1", r.nazev1.left(50)), tsTx(d, "NAZEV2", r.nazev2.left(50));
        tsTx(d, "ULICE", r.ulice.left(40)), tsTx(d, "MISTO", r.misto.left(40)), tsTx(d, "PSC", r.psc.left(10));
        tsTx(d, "ICO", r.ico.left(10)), tsTx(d, "DIC", r.dic.left(15)), tsTx(d, "VARSYM", r.varSym.left(10));
        tsDat(d, "DATVYST", r.datVyst), tsDat(d, "DATSPLAT", r.datSplat);
        tsKc(d, "KCCELK", r.kcCelk), tsKc(d, "KCZAPL", r.kcZapl), tsKc(d, "KCNEZAPL", r.kcNezapl), tsCel(d, "DNYPO", r.dnyPo);
        tsKc(d, "KCDO", r.kcDo), tsKc(d, "KCDO30", r.kcDo30), tsKc(d, "KCDO60", r.kcDo60), tsKc(d, "KCDO90", r.kcDo90);
        tsKc(d, "KCDONAD", r.kcDoNad), tsKc(d, "KCPO", r.kcPo), tsKc(d, "KCPO30", r.kcPo30), tsKc(d, "KCPO60", r.kcPo60);
        tsKc(d, "KCPO90", r.kcPo90), tsKc(d, "KCPO180", r.kcPo180), tsKc(d, "KCPO365", r.kcPo365), tsKc(d, "KCPO730", r.kcPo730);
        tsKc(d, "KCPONAD", r.kcPoNad), tsKc(d, "MD", r.md), tsKc(d, "DAL", r.dal), tsKc(d, "ZUST", r.zust);
        tsKc(d, "ZUSTMD", r.zustMD), tsKc(d, "ZUSTDAL", r.zustDAL);
        d.Post();
    }
    f.DatTisk.First();
    // The heading follows the first account of the range alone, so a range reaching over both
    // kinds of account carries the title of its start.
    const QString titul = saldokonto::RozborZavazku(s.ucet1) ? QStringLiteral("Saldokonto - rozbor závazků")
                                                             : QStringLiteral("Saldokonto - rozbor pohledávek");
    tsSpust(f, nazev, {nazev, TH002.Nazev.str(), titul, saldokonto::KonecObdobi(s.obdobi).toString(QStringLiteral("dd.MM.yyyy")),
                     s.ucet1, s.ucet2, QString::number(s.obdobi)}, zpus);
}

}  // namespace

// Picks the print by the beginning of its name. True means the name belongs to the analysis pages
// and was dealt with, even if the user cancelled the dialog or there was nothing to print; false
// leaves the name to the caller. The prefixes exclude one another, so the order of the tests does
// not matter.
bool TFormU11::TiskRozboru(int zpus, const QString& nazev)
{
    if (!FormU01) return false;
    // A print may come before the pages were made behind the first screen.
    postavRozbory();
    TFormU01& f = *FormU01;
    if (nazev.startsWith(QLatin1String("TUCOBR"))) {
        tiskObratu(f, *StrankaObratu, zpus, nazev);
        return true;
    }
    // Covers TSALDO12 too; tiskSalda tells the two forms apart by the full name.
    if (nazev.startsWith(QLatin1String("TSALDO1"))) {
        tiskSalda(f, *StrankaSalda, zpus, nazev);
        return true;
    }
    if (nazev.startsWith(QLatin1String("TSALDO3"))) {
        tiskRozboruSalda(f, *StrankaSalda, zpus, nazev);
        return true;
    }
    if (nazev.startsWith(QLatin1String("TUCFIN2"))) {
        TiskPrehleduPlateb(f, zpus, nazev);
        return true;
    }
    if (nazev.startsWith(QLatin1String("TUROZP"))) {
        TiskCerpaniRozpoctu(f, zpus, nazev);
        return true;
    }
    // The name is not passed on, because here the template is chosen from the answers in the
    // dialog.
    if (nazev.startsWith(QLatin1String("TSALDO2"))) {
        TiskInventuraUctu(f, zpus);
        return true;
    }
    return false;
}

namespace {

// Number typed in a dialog, with 0 for text that is empty, not a number or too large for 64 bits.
// " 15 " gives 15 and "15a" gives 0. The selections use 0 as "not given".
int64_t tsCislo(const QString& s)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Text that is no date gives an invalid QDate, which the callers have to test before using it.
QDate tsDatum(const QString& s) { return QDate::fromString(s.trimmed(), QStringLiteral("d.M.yyyy")); }

}  // namespace

// Asks for the selection, reads the payments and prints them. An empty result ends with a message
// before the print form is prepared. The user's choice of grouping decides which of two templates
// is used, so the name passed in supplies only the common beginning.
void TFormU11::TiskPrehleduPlateb(TFormU01& f, int zpus, const QString& nazev)
{
    TFormUDS d;
    const int rok = TU001.Rok;
    // The whole open year is offered as the default. nactiZadani runs after it, so a value it puts
    // into these fields takes precedence over the default.
    d.pole(QStringLiteral("Datum1"))->setText(QDate(rok, 1, 1).toString(QStringLiteral("dd.MM.yyyy")));
    d.pole(QStringLiteral("Datum2"))->setText(QDate(rok, 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
    d.nactiZadani();
    if (SpustDialog(d) != QDialog::Accepted) return;
    d.ulozZadani();
    obraty::ZadaniPlateb z;
    z.datum1 = tsDatum(d.pole(QStringLiteral("Datum1"))->text());
    z.datum2 = tsDatum(d.pole(QStringLiteral("Datum2"))->text());
    if (!z.datum1.isValid() || !z.datum2.isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
        return;
    }
    z.doklad1 = tsCislo(d.pole(QStringLiteral("Doklad1"))->text()), z.doklad2 = tsCislo(d.pole(QStringLiteral("Doklad2"))->text());
    z.faktura1 = tsCislo(d.pole(QStringLiteral("Faktura1"))->text()), z.faktura2 = tsCislo(d.pole(QStringLiteral("Faktura2"))->text());
    // An amount left empty stays unset, which differs from an entered 0: only an entered amount is
    // a limit. Spaces between thousands are removed before parsing.
    for (const auto& [jmeno, cil] : {std::pair{"Kc1", &z.kc1}, std::pair{"Kc2", &z.kc2}}) {
        const QString t = d.pole(QLatin1String(jmeno))->text().remove(QLatin1Char(' '));
        if (t.isEmpty()) continue;
        *cil = Currency::parse(t);
        if (!*cil) {
            ui::ShowMessage(QStringLiteral("Chybně zadaná částka platby !"));
            return;
        }
    }
    z.text = d.pole(QStringLiteral("NazevDO1"))->text();
    z.bezPenezNaCeste = d.CheckBox261->isChecked();
    z.podleObdobi = d.RadioGroupTisk->itemIndex() == 1;
    std::vector<obraty::Platba> v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = obraty::Platby(t, z);
    }
    if (v.empty()) {
        ui::ShowMessage(QStringLiteral("Podle zadání nebyly vybrány žádné platby !"));
        return;
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"UCETM", TP::String, 6}, {"UCETD", TP::String, 6}, {"OBDOBI", TP::Integer, 0}, {"DATUM", TP::Date, 0},
                       {"FAKTURA", TP::LargeInt, 0}, {"NAZEVDO", TP::String, 50}, {"ICO", TP::String, 10}, {"KC", TP::Currency, 0},
                       {"CM", TP::Currency, 0}, {"KURZ", TP::Currency, 0}, {"CMPLATBY", TP::Currency, 0}, {"MENAFA", TP::String, 6},
                       {"KCBD", TP::Currency, 0}, {"KCDPH", TP::Currency, 0}, {"KCCELK", TP::Currency, 0}, {"FAKTCELK", TP::Currency, 0},
                       {"NAZEVUCTUM", TP::String, 80}, {"NAZEVUCTUD", TP::String, 80}});
    for (const obraty::Platba& p : v) {
        MemTable& t = f.DatTisk;
        t.Append();
        tsTx(t, "UCETM", p.ucetM), tsTx(t, "UCETD", p.ucetD), tsCel(t, "OBDOBI", p.obdobi), tsDat(t, "DATUM", p.datum);
        tsCel(t, "FAKTURA", p.faktura), tsTx(t, "NAZEVDO", p.nazevDO.left(50)), tsTx(t, "ICO", p.ico.left(10));
        tsKc(t, "KC", p.kc), tsKc(t, "CM", p.cm), tsKc(t, "KURZ", p.kurz), tsKc(t, "CMPLATBY", p.cmPlatby), tsTx(t, "MENAFA", p.menaFa.left(6));
        tsKc(t, "KCBD", p.kcBD), tsKc(t, "KCDPH", p.kcDPH), tsKc(t, "KCCELK", p.kcCelk), tsKc(t, "FAKTCELK", p.faktCelk);
        tsTx(t, "NAZEVUCTUM", p.nazevUctuM.left(80)), tsTx(t, "NAZEVUCTUD", p.nazevUctuD.left(80));
        t.Post();
    }
    f.DatTisk.First();
    // The first seven characters are kept and the digit is added: "TUCFIN2" becomes "TUCFIN22"
    // when grouping by period is chosen and "TUCFIN21" otherwise.
    const QString sablona = nazev.left(7) + (z.podleObdobi ? QStringLiteral("2") : QStringLiteral("1"));
    tsSpust(f, sablona, {sablona, TH002.Nazev.str(), d.pole(QStringLiteral("Datum1"))->text(), d.pole(QStringLiteral("Datum2"))->text()}, zpus);
}

// Compares a budget with the amounts drawn from it. The dialog offers the twelve periods of the
// open year, for 2024 from 202401 to 202412, and accounts 500000 to 599999; the user may change
// both.
void TFormU11::TiskCerpaniRozpoctu(TFormU01& f, int zpus, const QString& nazev)
{
    TFormUDW d;
    const int y = TU001.Rok;
    d.pole(QStringLiteral("Obdobi1"))->setText(QString::number(y * 100 + 1));
    d.pole(QStringLiteral("Obdobi2"))->setText(QString::number(y * 100 + 12));
    d.pole(QStringLiteral("Ucet1"))->setText(QStringLiteral("500000"));
    d.pole(QStringLiteral("Ucet2"))->setText(QStringLiteral("599999"));
    std::vector<obraty::Rozpocet> rozpocty;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Only budgets of the open year are offered. The list is kept in rozpocty so that its
        // positions match the items of the combo box.
        for (const obraty::Rozpocet& r : obraty::Rozpocty(t))
            if (r.rok == y) rozpocty.push_back(r);
    }
    // When the budget page is the one shown, its selected budget is offered first. Zero matches no
    // budget, and the first item is then chosen.
    const int aktualni = PageControl1->currentWidget() == StrankaRozpoctu ? StrankaRozpoctu->cisR() : 0;
    {
        // Adding the first item to an empty combo box selects it and would send a change signal
        // for a list not yet complete.
        QSignalBlocker b(d.ComboBoxCisR);
        for (const obraty::Rozpocet& r : rozpocty) d.ComboBoxCisR->addItem(QString::number(r.cisR) + QStringLiteral(" - ") + r.nazev);
    }
    int vybrany = 0;
    for (int i = 0; i < int(rozpocty.size()); ++i)
        if (rozpocty[size_t(i)].cisR == aktualni) vybrany = i;
    // The first item is already current after the filling, so choosing index 0 would send no
    // signal. Going through -1 makes the choice a real change, and the dialog reacts to it for the
    // first item too.
    d.ComboBoxCisR->setCurrentIndex(-1);
    d.ComboBoxCisR->setCurrentIndex(vybrany);
    if (SpustDialog(d) != QDialog::Accepted) return;
    obraty::ZadaniCerpani z;
    z.c = d.RadioGroupTisk->itemIndex();
    const QString polozka = d.ComboBoxCisR->currentText();
    // The item reads number, " - ", name. The cut counts on a number of seven digits: in "2024001
    // - Provoz" the first seven characters are the number, and the name passed to the template
    // starts at position 10. The item format and both cuts have to change together.
    z.cisR = int(tsCislo(polozka.left(7)));
    z.obdobi1 = int(tsCislo(d.pole(QStringLiteral("Obdobi1"))->text()));
    z.obdobi2 = int(tsCislo(d.pole(QStringLiteral("Obdobi2"))->text()));
    z.ucet1 = d.pole(QStringLiteral("Ucet1"))->text().trimmed(), z.ucet2 = d.pole(QStringLiteral("Ucet2"))->text().trimmed();
    z.stred1 = d.pole(QStringLiteral("Stred1"))->text(), z.stred2 = d.pole(QStringLiteral("Stred2"))->text();
    z.anal1 = d.pole(QStringLiteral("Anal1"))->text(), z.anal2 = d.pole(QStringLiteral("Anal2"))->text();
    z.vykon1 = d.pole(QStringLiteral("Vykon1"))->text(), z.vykon2 = d.pole(QStringLiteral("Vykon2"))->text();
    z.zakazka1 = tsCislo(d.pole(QStringLiteral("Zakazka1"))->text()), z.zakazka2 = tsCislo(d.pole(QStringLiteral("Zakazka2"))->text());
    // The accounts are checked before the query, and a refused range ends the print with the
    // reason given.
    if (!obraty::ChybaUctu(z.ucet1, z.ucet2).isEmpty()) {
        ui::ShowMessage(obraty::ChybaUctu(z.ucet1, z.ucet2));
        return;
    }
    std::vector<obraty::RadekCerpani> v;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = obraty::Cerpani(t, z);
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"CISR", TP::Integer, 0}, {"UCET", TP::String, 6}, {"STRED", TP::String, 4}, {"ANAL", TP::String, 4},
                       {"VYKON", TP::String, 4}, {"ZAKAZKA", TP::LargeInt, 0}, {"OBDOBI", TP::Integer, 0}, {"ROZPOCETS", TP::Currency, 0},
                       {"ROZPOCETU", TP::Currency, 0}, {"CERPANIKC", TP::Currency, 0}, {"CERPPROCS", TP::Currency, 0},
                       {"CERPPROCU", TP::Currency, 0}, {"POPIS", TP::String, 80}, {"NAZEVUCTU", TP::String, 80}, {"NAZEVSTRED", TP::String, 100}});
    for (const obraty::RadekCerpani& r : v) {
        MemTable& t = f.DatTisk;
        t.Append();
        tsCel(t, "CISR", r.cisR), tsTx(t, "UCET", r.ucet), tsTx(t, "STRED", r.stred), tsTx(t, "ANAL", r.anal), tsTx(t, "VYKON", r.vykon);
        tsCel(t, "ZAKAZKA", r.zakazka), tsCel(t, "OBDOBI", r.obdobi), tsKc(t, "ROZPOCETS", r.rozpocetS), tsKc(t, "ROZPOCETU", r.rozpocetU);
        tsKc(t, "CERPANIKC", r.cerpaniKc), tsKc(t, "CERPPROCS", r.cerpProcS), tsKc(t, "CERPPROCU", r.cerpProcU);
        tsTx(t, "POPIS", r.popis.left(80)), tsTx(t, "NAZEVUCTU", r.nazevUctu.left(80)), tsTx(t, "NAZEVSTRED", r.nazevStred.left(100));
        t.Post();
    }
    f.DatTisk.First();
    // The template name is built from "TUROZP" and the dialog's choice: choice 0 gives TUROZP01, 1
    // gives TUROZP11 and anything else TUROZP12.
    const QString sablona = nazev.left(6) + (z.c == 0 ? QStringLiteral("01") : z.c == 1 ? QStringLiteral("11") : QStringLiteral("12"));
    tsSpust(f, sablona, {sablona, TH002.Nazev.str(), QString::number(z.cisR), polozka.mid(10), QString::number(z.obdobi1),
                       QString::number(z.obdobi2), z.ucet1, z.ucet2, z.stred1.trimmed(), z.stred2.trimmed(), z.anal1.trimmed(),
                       z.anal2.trimmed(), z.vykon1.trimmed(), z.vykon2.trimmed(), z.zakazka1 ? QString::number(z.zakazka1) : QString(),
                       z.zakazka2 ? QString::number(z.zakazka2) : QString()}, zpus);
}

// Prints the state of accounts at a date. The page's filter supplies the period and the accounts,
// and the date offered is the end of that period. The dialog's answers then decide both the query
// and the template.
void TFormU11::TiskInventuraUctu(TFormU01& f, int zpus)
{
    TFormUDB d;
    const saldokonto::Filtr s = StrankaSalda->filtrZadany();
    // Called before the page's values are set, the reverse of the payments print: period, date and
    // accounts always come from the page, while the other fields keep what this call puts there.
    d.nactiZadani();
    d.pole(QStringLiteral("Obdobi1"))->setText(QString::number(s.obdobi));
    d.pole(QStringLiteral("Datum1"))->setText(saldokonto::KonecObdobi(s.obdobi).toString(QStringLiteral("dd.MM.yyyy")));
    d.pole(QStringLiteral("Ucet1"))->setText(s.ucet1);
    d.pole(QStringLiteral("Ucet2"))->setText(s.ucet2);
    if (SpustDialog(d) != QDialog::Accepted) return;
    d.ulozZadani();
    saldokonto::ZadaniInventury z;
    z.obdobi = int(tsCislo(d.pole(QStringLiteral("Obdobi1"))->text()));
    z.datum = tsDatum(d.pole(QStringLiteral("Datum1"))->text());
    z.ucet1 = d.pole(QStringLiteral("Ucet1"))->text(), z.ucet2 = d.pole(QStringLiteral("Ucet2"))->text();
    z.faktura1 = d.pole(QStringLiteral("Faktura1"))->text(), z.faktura2 = d.pole(QStringLiteral("Faktura2"))->text();
    z.nazevDO = d.pole(QStringLiteral("NazevDO1"))->text().trimmed();
    z.druh = d.RadioGroupDruh->itemIndex(), z.tisk = d.RadioGroupTisk->itemIndex();
    // The check comes before any database work, so wrong input costs only a message. The date may
    // be invalid at this point, as tsDatum does not report an error itself.
    if (const QString chyba = saldokonto::ChybaInventury(z); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    std::vector<saldokonto::RadekInventury> v;
    QStringList adresa;
    {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        v = saldokonto::Inventura(t, z);
        // The partner's address is needed for kind 2 alone and is read in the same transaction as
        // the rows.
        if (z.druh == 2) adresa = saldokonto::AdresaFirmy(t, z.nazevDO);
    }
    f.SestavaInit();
    tsOtevri(f.DatTisk, {{"SU", TP::String, 3}, {"UCET", TP::String, 6}, {"FAKTURA", TP::LargeInt, 0}, {"NAZEVDO", TP::String, 40},
                       {"NAZEV1", TP::String, 50}, {"NAZEV2", TP::String, 50}, {"ULICE", TP::String, 40}, {"MISTO", TP::String, 40},
                       {"PSC", TP::String, 10}, {"ICO", TP::String, 10}, {"DIC", TP::String, 20}, {"VARSYM", TP::String, 20},
                       {"DATVYST", TP::Date, 0}, {"DATSPLAT", TP::Date, 0}, {"FAKTCELK", TP::Currency, 0}, {"MENA", TP::String, 3},
                       {"KCCELK", TP::Currency, 0}, {"KCZAPL", TP::Currency, 0}, {"KCNEZAPL", TP::Currency, 0}, {"MD", TP::Currency, 0},
                       {"DAL", TP::Currency, 0}, {"ZUST", TP::Currency, 0}, {"ZUSTMD", TP::Currency, 0}, {"ZUSTDAL", TP::Currency, 0},
                       {"NAZEVUCTU", TP::String, 80}});
    for (const saldokonto::RadekInventury& r : v) {
        MemTable& t = f.DatTisk;
        t.Append();
        // Texts are cut to the sizes declared above, which differ from the ageing print in places:
        // DIC and VARSYM take 20 characters here, and MENA takes 3.
        tsTx(t, "SU", r.su), tsTx(t, "UCET", r.ucet), tsCel(t, "FAKTURA", r.faktura), tsTx(t, "NAZEVDO", r.nazevDO.left(40));
        tsTx(t, "NAZEV1", r.nazev1.left(50)), tsTx(t, "NAZEV2", r.nazev2.left(50)), tsTx(t, "ULICE", r.ulice.left(40));
        tsTx(t, "MISTO", r.misto.left(40)), tsTx(t, "PSC", r.psc.left(10)), tsTx(t, "ICO", r.ico.left(10)), tsTx(t, "DIC", r.dic.left(20));
        tsTx(t, "VARSYM", r.varSym.left(20)), tsDat(t, "DATVYST", r.datVyst), tsDat(t, "DATSPLAT", r.datSplat);
        tsKc(t, "FAKTCELK", r.faktCelk), tsTx(t, "MENA", r.mena.left(3)), tsKc(t, "KCCELK", r.kcCelk), tsKc(t, "KCZAPL", r.kcZapl);
        tsKc(t, "KCNEZAPL", r.kcNezapl), tsKc(t, "MD", r.md), tsKc(t, "DAL", r.dal), tsKc(t, "ZUST", r.zust), tsKc(t, "ZUSTMD", r.zustMD);
        tsKc(t, "ZUSTDAL", r.zustDAL), tsTx(t, "NAZEVUCTU", r.nazevUctu.left(80));
        t.Post();
    }
    f.DatTisk.First();
    const QString sablona = saldokonto::SestavaInventury(z);
    // The first nine parameters are common to all kinds. For kind 2 the partner's address and then
    // the data from TH002 and TU001 are appended behind them, so the common positions stay the
    // same in each template.
    QStringList p = {sablona, TH002.Nazev.str(), QString::number(z.obdobi), z.datum.toString(QStringLiteral("dd.MM.yyyy")), z.ucet1,
                     z.ucet2, z.faktura1, z.faktura2, z.nazevDO};
    if (z.druh == 2)
        p << adresa << TH002.Jmeno.str() << TH002.Ulice.str() << TH002.Misto.str() << TH002.PSC.str() << TH002.ICO.str()
          << TH002.DIC.str() << TU001.OznacMista.str();
    tsSpust(f, sablona, p, zpus);
}
