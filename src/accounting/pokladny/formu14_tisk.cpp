// The print of cash documents from the cash book: the range dialog of the
// report offered in the print list, and the documents printed by the
// template of their sign and the accounting parameters.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include "accounting/pokladny/formu14.h"
#include "accounting/pokladny/formud7.h"
#include "accounting/pokladny/knihapokladny.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "accounting/pokladny/tiskpokladny.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/printing/tisk.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

// Runs the prints of the cash book's print list and the print that follows a written document.
// PripravDataTisk chooses the routine by report name. The range comes from a TFormUD7 dialog, from
// the marked keys in f5key or from the row under the cursor. The rows are then loaded in a
// read-only transaction into DatTisk or DatA1, tables of the form that these prints share, and a
// TiskovaUloha pointing at them goes to SpustSestavu. A failed load is logged, reported to the
// user and ends the print before any report starts.
QString txtTisk(const char* t) { return QString::fromUtf8(t); }

// An empty or non-numeric text gives `jinak`, so the caller decides what a blank field means: " 15
// " gives 15, while "" gives 0 or 1 depending on the call.
int64_t cisloTisku(const QString& s, int64_t jinak)
{
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok ? n : jinak;
}

// A report of the book's print list run with its name and the firm first,
// then `dalsi`, on `radky`, in the copies and output the print dialog asked for.
void spustTiskKnihy(const QString& nazev, const QStringList& dalsi, MemTable& radky, int zpus)
{
    TiskovaUloha u;
    u.nazev = nazev;
    u.parametry = QStringList{nazev, TH002.Nazev.str()} + dalsi;
    // Only the address of the table is stored, so the table must stay open and unchanged until
    // SpustSestavu has returned.
    u.radky = &radky;
    u.kopie = 1;
    // Without a print dialog the job keeps one copy and no mail data; a spin box at 0 still prints
    // one copy.
    if (TFormTD1* d = VratFormTD1()) {
        u.kopie = std::max(1, d->SpinEditKopie->value());
        u.mailAdresa = d->Edit2->text();
        u.mailPredmet = d->Edit3->text();
    }
    SpustSestavu(u, zpus);
}

// An invalid date becomes an empty text, so the end of a range left open is printed blank and not
// as the substitute bound used in the query.
QString datumTisku(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

// konecTisk tells the caller that the report was dealt with here. It is set even when the user
// cancels the dialog or the load fails, otherwise the base would go on to print the same report
// itself.
void TFormU14::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    const QString n = rname.trimmed().toUpper();
    // Each of these prints by itself (its parameters follow the name and the
    // firm); the base prints any other report of the list.
    if (n == QLatin1String("TKNPOK01")) {
        TiskPokDoklRozsah(zpus);
        konecTisk = true;
    } else if (n == QLatin1String("TKNPOK02") || n == QLatin1String("TKNPOK12")) {
        TiskPokKnihy(zpus, n);
        konecTisk = true;
    } else if (n == QLatin1String("TKNPOK03")) {
        TiskInventury(zpus, n);
        konecTisk = true;
    } else if (n == QLatin1String("TKNPOK51")) {
        TiskZauctovaniPokDokl(zpus);
        konecTisk = true;
    }
}

// Prints the book or one of its two overviews. The dialog is prefilled with the whole accounting
// year and the book under the cursor, its entries become a ZadaniKnihy, and NactiPokladniKnihu
// returns the head whose name and currency go among the report's parameters.
void TFormU14::TiskPokKnihy(int zpus, const QString& rname)
{
    TFormUD7 d(this);
    const int rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    MemTable& z = *d.HD01;
    // The defaults are written to the dialog's record between Edit and Post. Datum1() and Datum2()
    // later read that record, whereas the book, sign and numbers are taken from the text of the
    // edits.
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(rok, 1, 1));
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(QDate(rok, 12, 31));
    const pokl::KlicPokladny k = klicRadku();
    z.FieldByName(QStringLiteral("Kniha1")).setAsInteger(k.kniha > 0 ? k.kniha : 1);
    z.Post();
    d.ObnovEdity();
    // The choice of running balances is remembered under TH002.CU as "A" or "N"; it is written
    // back only after the dialog is accepted, so a cancel leaves it as it was.
    d.CheckBox1->setChecked(VratParam(TH002.CU, QStringLiteral("TISKPOKZUS")).trimmed() == QLatin1String("A"));
    d.CheckBoxOzn->setVisible(!f5key.isEmpty());
    d.CheckBoxOzn->setEnabled(!f5key.isEmpty());
    d.CheckBoxOzn->setChecked(!f5key.isEmpty());
    if (SpustDialog(d) != QDialog::Accepted) return;
    pokl::ZadaniKnihy zk;
    const int druh = d.RadioGroup1->itemIndex();
    // Index 1 is the list of documents and 2 the VAT overview; any other index, also none
    // selected, falls to the plain book.
    zk.druh = druh == 1 ? pokl::DruhKnihy::PrehledDokladu : druh == 2 ? pokl::DruhKnihy::PrehledDPH : pokl::DruhKnihy::Kniha;
    zk.podleCisel = d.RadioGroup2->itemIndex() == 1;
    const bool zustatky = d.CheckBox1->isChecked();
    ZapisParam(TH002.CU, QStringLiteral("TISKPOKZUS"), zustatky ? QStringLiteral("A") : QStringLiteral("N"));
    zk.kniha = int(cisloTisku(d.DBEdit3->text(), 0));
    zk.znak = d.DBEdit4->text().trimmed().toUpper();
    zk.dok1 = cisloTisku(d.DBEdit5->text(), 0);
    zk.dok2 = cisloTisku(d.DBEdit6->text(), 0);
    // An open end of the range is replaced by a far date, because the query always compares with
    // both bounds.
    zk.dat1 = d.Datum1().isValid() ? d.Datum1() : QDate(1900, 1, 1);
    zk.dat2 = d.Datum2().isValid() ? d.Datum2() : QDate(2999, 12, 31);
    zk.jenOznacene = d.CheckBoxOzn->isVisible() && d.CheckBoxOzn->isChecked();
    zk.oznacene = f5key;
    pokl::HlavaKnihy h;
    // The VAT overview takes its columns from its query and goes to DatTisk; the other kinds fill
    // the fixed structure of DatA1. The same reference must be passed to the load and to the
    // report.
    MemTable& radky = zk.druh == pokl::DruhKnihy::PrehledDPH ? DatTisk : DatA1;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        h = pokl::NactiPokladniKnihu(tr, zk, radky);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtTisk("Pokladní knihu se nepodařilo načíst !"));
        return;
    }
    // The template depends on the kind and the balances: TKNPOK02 with running balances prints by
    // TKNPOK05, the list of documents by TKNPOK21 whatever was asked for.
    spustTiskKnihy(pokl::SablonaKnihy(rname, zk.druh, zustatky),
                   {datumTisku(d.Datum1()), datumTisku(d.Datum2()), h.nazev, h.mena, d.DBEdit5->text().trimmed(),
                    d.DBEdit6->text().trimmed()},
                   radky, zpus);
}

// Prints the state of one book on one day, using the same dialog switched by RezimInventury. In
// this mode CheckBox1 asks for the count of notes and coins and no longer for running balances.
void TFormU14::TiskInventury(int zpus, const QString& rname)
{
    TFormUD7 d(this);
    MemTable& z = *d.HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(programtime::today());
    const pokl::KlicPokladny k = klicRadku();
    z.FieldByName(QStringLiteral("Kniha1")).setAsInteger(k.kniha > 0 ? k.kniha : 1);
    z.Post();
    d.ObnovEdity();
    d.RezimInventury();
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int kniha = int(cisloTisku(d.DBEdit3->text(), 0));
    // An inventory needs one definite day, so an empty date means today here, not an open range.
    const QDate datum = d.Datum1().isValid() ? d.Datum1() : programtime::today();
    pokl::HlavaKnihy h;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        h = pokl::NactiInventuru(tr, kniha, datum, DatTisk);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtTisk("Inventuru pokladny se nepodařilo načíst !"));
        return;
    }
    // With the count ticked TKNPOK03 becomes TKNPOK13, and for a book in a foreign currency
    // TKNPOK14.
    spustTiskKnihy(pokl::SablonaInventury(rname, h.mena, d.CheckBox1->isChecked()), {datumTisku(datum), h.nazev, h.mena},
                   DatTisk, zpus);
}

// Prints the postings of the marked documents, or of the one under the cursor when nothing is
// marked or the question is answered No. With no valid row the list stays empty, the query then
// finds nothing and the user gets the message about no documents.
void TFormU14::TiskZauctovaniPokDokl(int zpus)
{
    std::vector<pokl::KlicPokladny> doklady;
    if (!f5key.isEmpty() && ui::Question(txtTisk("Tisknout označené doklady ?"))) {
        for (const QString& o : f5key) doklady.push_back(pokl::KlicZOznaceni(o));
    } else {
        const pokl::KlicPokladny k = klicRadku();
        if (k.kniha > 0) doklady.push_back(k);
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pokl::NactiZauctovani(tr, doklady, DatTisk);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtTisk("Zaúčtování dokladů se nepodařilo načíst !"));
        return;
    }
    if (DatTisk.IsEmpty()) {
        ui::ShowMessage(txtTisk("Vybrané doklady nenalezeny !"));
        return;
    }
    spustTiskKnihy(QStringLiteral("TKNPOK51"),
                   {TH002.Jmeno.str(), TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str()},
                   DatTisk, zpus);
    DatTisk.Close();
}

void TFormU14::TiskPokDoklRozsah(int zpus)
{
    TFormUD7 d(this);
    d.setWindowTitle(txtTisk("Tisk pokladních dokladů"));
    const int rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    // The year and the document under the cursor; "Načti zadání" brings the last print's entries.
    MemTable& z = *d.HD01;
    z.Edit();
    z.FieldByName(QStringLiteral("Datum1")).setAsDate(QDate(rok, 1, 1));
    z.FieldByName(QStringLiteral("Datum2")).setAsDate(QDate(rok, 12, 31));
    const pokl::KlicPokladny k = klicRadku();
    // Without a row under the cursor the book, sign and number are not prefilled; only the year's
    // dates are.
    if (k.kniha > 0) {
        z.FieldByName(QStringLiteral("Kniha1")).setAsInteger(k.kniha);
        z.FieldByName(QStringLiteral("DP1")).setAsString(QString(k.znak));
        z.FieldByName(QStringLiteral("Doklad1")).setAsString(QString::number(k.doklad));
    }
    z.Post();
    d.ObnovEdity();
    d.CheckBoxOzn->setEnabled(!f5key.isEmpty());
    d.CheckBoxOzn->setChecked(!f5key.isEmpty());
    d.CheckBox1->setVisible(false);
    if (SpustDialog(d) != QDialog::Accepted) return;
    int64_t dok1 = cisloTisku(d.DBEdit5->text(), 1);
    int64_t dok2 = cisloTisku(d.DBEdit6->text(), 0);
    // An empty second number means a single document: 15 and blank gives 15 to 15, and both blank
    // gives 1 to 1.
    if (dok2 == 0) dok2 = dok1;
    // A first number of zero goes with the choice of marked documents. It is set after the second
    // number was derived, so dok2 still holds the number that was entered.
    if (d.CheckBoxOzn->isChecked()) dok1 = 0;
    const QDate dat1 = d.Datum1(), dat2 = d.Datum2();
    TiskPokDokl(int(cisloTisku(d.DBEdit3->text(), 0)), d.DBEdit4->text().trimmed().toUpper(), dok1, dok2, dat1, dat2, zpus);
}

// Called from the range dialog and also by btnZapsatClick right after a write, then with the same
// number as both ends and the output 21.
void TFormU14::TiskPokDokl(int kniha, const QString& znak, int64_t dok1, int64_t dok2, const QDate& dat1, const QDate& dat2,
                           int zpus)
{
    pokl::RozsahTisku r;
    r.kniha = kniha;
    r.znak = znak;
    r.dok1 = dok1;
    r.dok2 = dok2;
    r.dat1 = dat1.isValid() ? dat1 : QDate(1900, 1, 1);
    r.dat2 = dat2.isValid() ? dat2 : QDate(2999, 12, 31);
    r.oznacene = f5key;
    // Only "P" takes the receipt variant; "V" and an empty sign both take the variant of the
    // expense documents.
    r.varianta = znak == QLatin1String("P") ? TU001.PKTiskPD.str() : TU001.PKTiskVD.str();
    r.strankaZaDokladem = TU001.PKTiskPV1.str() == QLatin1String("A");
    r.rezimEET = TU002.EET_Rezim == 1 ? txtTisk("Zjednodušený režim") : txtTisk("Běžný režim");
    QString nazevKnihy;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pokl::NactiTiskDokladu(tr, r, DatTisk);
        // The book's name is read in the same transaction as the documents, so a failure of either
        // one stops the print.
        nazevKnihy = pokl::CtiKnihu(tr, kniha).nazev;
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtTisk("Pokladní doklady se nepodařilo načíst !"));
        return;
    }
    // An empty result is let through while a new entry is open (bF2) or is being printed after its
    // write (tiskNoveho_), since the date range can leave a new document out.
    if (DatTisk.IsEmpty() && !bF2 && !tiskNoveho_) {
        ui::ShowMessage(txtTisk("Vybrané doklady nenalezeny !"));
        return;
    }
    TiskovaUloha u;
    u.nazev = pokl::SablonaDokladu(znak, r.varianta);
    QString idProv = TU002.EET_IDprov, idPokl = TU002.EET_IDpokl;
    // Identifiers stored with the document take precedence over the current settings, and both are
    // replaced together, so a print never mixes one from each source.
    if (!DatTisk.IsEmpty() && !DatTisk.FieldByName(QStringLiteral("EET_IDPROV")).AsString().trimmed().isEmpty()) {
        idProv = DatTisk.FieldByName(QStringLiteral("EET_IDPROV")).AsString().trimmed();
        idPokl = DatTisk.FieldByName(QStringLiteral("EET_IDPOKL")).AsString().trimmed();
    }
    // The parameters carry no names, only their place in the list; adding or moving one shifts the
    // meaning of those behind it.
    u.parametry = {u.nazev,
                   TH002.Nazev.str(),
                   TH002.Jmeno.str(),
                   TH002.Ulice.str(),
                   TH002.Misto.str(),
                   TH002.PSC.str(),
                   TH002.ICO.str(),
                   TH002.DIC.str(),
                   QStringLiteral("( ") + QString::number(kniha) + QStringLiteral(" - ") + nazevKnihy + QStringLiteral(")"),
                   TH002.JU ? QStringLiteral("JU") : QStringLiteral("PU"),
                   QStringLiteral("Adresa"),
                   QStringLiteral("Slovy"),
                   idProv,
                   idPokl,
                   QString(),
                   QString()};
    u.radky = &DatTisk;
    u.kopie = 1;
    // The file or address of an output the print dialog asked for.
    if (TFormTD1* d = VratFormTD1()) {
        u.mailAdresa = d->Edit2->text();
        u.mailPredmet = d->Edit3->text();
    }
    SpustSestavu(u, zpus);
}
