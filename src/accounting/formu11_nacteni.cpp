// A written journal document loaded back into the working tables, the
// correction and new-entry commands, and the step between documents.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QComboBox>
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "accounting/formu11_rozbory.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/zauctovani.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"

#include "accounting/uhradydeniku.h"

using namespace denik;

// ---------------------------------------------------------------- loading a written document

namespace {

// The key columns of a journal row's side: the account and its keys.
const char* const StranyNacitanehoDokladu[] = {"UCET", "FAKTURA", "STRED", "ANAL", "VYKON", "ZAKAZKA"};

// A row's side `ze` onto the working line's debit-side fields.
void StranaDoLinkyDokladu(MemTable& linka, const MemTable& q, const char* ze)
{
    for (const char* p : StranyNacitanehoDokladu)
        linka.FieldByName(QLatin1String(p) + QLatin1String("M")).setValue(q.FieldByName(QLatin1String(p) + QLatin1String(ze)).AsVariant());
}

} // namespace

void TFormU11::NactiDoklad()
{
    postavZalozky();
    // The rows of the document into the working tables, each line holding its
    // own account and keys on the debit-side fields again and the header the
    // document's other side.
    const QString pom = TU001.PomUcet.str().trimmed();
    bool pokladnaP = true;
    U052.DisableControls();
    startPor = true;
    try {
        MemTable q(QStringLiteral("H052"));
        TSluzbaDeniku::NactiRadky(q, zdroj, doklad);
        Currency suma, sumaCm;
        int n = 0;
        for (; !q.Eof(); q.Next()) {
            ++n;
            if (n == 1) nactiHlavuDokladu(q, pokladnaP);
            const Currency kc = nactiRadekDokladu(q, n, pokladnaP, pom);
            suma += kc;
            if (!q.FieldByName(QStringLiteral("CM")).isNull()) sumaCm += q.FieldByName(QStringLiteral("CM")).AsCurrency();
            if (typDok != TypBanka) {
                U051.FieldByName(QStringLiteral("KC")).setAsCurrency(suma);
                U051.FieldByName(QStringLiteral("CM")).setAsCurrency(sumaCm);
            }
            if (!U052.Post()) U052.Cancel();
        }
        if (n > 0) U051.Post();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    startPor = false;
    if (U052.isActive()) U052.First();
    U052.EnableControls();
    if (ComboBox101 && typDok == TypObecny1) {
        zmenaTypu = true;
        ComboBox101->setCurrentIndex(polMD ? 0 : 1);
        zmenaTypu = false;
    }
    ukazHlavicku();
    PrepocetSouctu();
    // The totals of a statement loaded for correction: what its rows gave the account.
    puvCR = celkDAL;
    puvDB = celkMD;
    puvCRCM = celkDALCM;
    puvDBCM = celkMDCM;
}

// The header of the working document from the document's first row.
void TFormU11::nactiHlavuDokladu(MemTable& q, bool& pokladnaP)
{
    U051.Append();
    U051.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
    U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
    for (const char* p : {"DATUM", "OBDOBI", "POZNAMKA", "KURZ"})
        if (U051.hasField(QLatin1String(p))) U051.FieldByName(QLatin1String(p)).setValue(q.FieldByName(QLatin1String(p)).AsVariant());
    switch (typDok) {
    case TypBanka: {
        const int kod = int(doklad / 10000);
        U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(kod);
        U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
        // An account no longer in the list leaves the header's bank side empty.
        if (const TSluzbaDeniku::TUcetVypisu b = TSluzbaDeniku::UcetVypisu(kod); b.nalezen) {
            U051.FieldByName(QStringLiteral("UCETD")).setAsString(b.ucet);
            U051.FieldByName(QStringLiteral("MENA")).setAsString(b.mena.isEmpty() ? QStringLiteral("CZK") : b.mena);
            zust = b.pocStav;
            zustCM = b.pocStavCM;
        }
        break;
    }
    case TypPokladna:
        U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(doklad / 1000000);
        U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad % 1000000);
        pokladnaP = zdroj == QLatin1String("PP");
        znak = pokladnaP ? u'P' : u'V';
        if (ComboBoxZnak) ComboBoxZnak->setCurrentIndex(pokladnaP ? 0 : 1);
        U051.FieldByName(QStringLiteral("UCETD")).setValue(q.FieldByName(QLatin1String(pokladnaP ? "UCETM" : "UCETD")).AsVariant());
        break;
    case TypObecny1:
    case TypFakturaP:
    case TypFakturaV: {
        if (typDok == TypObecny1) polMD = q.FieldByName(QStringLiteral("DP")).AsString().trimmed() == QLatin1String("01");
        const bool lineMD = typDok == TypFakturaP || (typDok == TypObecny1 && polMD);
        for (const char* p : StranyNacitanehoDokladu)
            U051.FieldByName(QLatin1String(p) + QLatin1String("D"))
                .setValue(q.FieldByName(QLatin1String(p) + QLatin1String(lineMD ? "D" : "M")).AsVariant());
        break;
    }
    default: break;
    }
}

// One row of the document as a working line; its amount in CZK is returned.
Currency TFormU11::nactiRadekDokladu(MemTable& q, int n, bool pokladnaP, const QString& pom)
{
    U052.Append();
    KopirujVetu(U052, q);
    U052.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
    U052.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(doklad);
    U052.FieldByName(QStringLiteral("RADEK")).setAsInteger(n);
    const Currency kc = q.FieldByName(QStringLiteral("KC")).isNull() ? Currency() : q.FieldByName(QStringLiteral("KC")).AsCurrency();
    switch (typDok) {
    case TypObecny3:
        if (q.FieldByName(QStringLiteral("UCETD")).AsString().trimmed() == pom) {
            U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(kc);
            U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(Currency());
        } else {
            StranaDoLinkyDokladu(U052, q, "D");
            U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(Currency());
            U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(kc);
        }
        break;
    case TypBanka: {
        const QString pu = tridaUhrady(q.FieldByName(QStringLiteral("DP")).AsString().trimmed(), QStringLiteral("0"));
        U052.FieldByName(QStringLiteral("PU")).setAsString(pu);
        const bool prijem = pu.at(0) >= u'6' && pu.at(0) <= u'9';
        if (prijem) StranaDoLinkyDokladu(U052, q, "D");
        U052.FieldByName(QStringLiteral("DATUM")).setValue(q.FieldByName(QStringLiteral("DATPLATBY")).AsVariant());
        const Currency cm = q.FieldByName(QStringLiteral("CM")).isNull() ? Currency() : q.FieldByName(QStringLiteral("CM")).AsCurrency();
        U052.FieldByName(QStringLiteral("KCMD")).setAsCurrency(prijem ? Currency() : kc);
        U052.FieldByName(QStringLiteral("KCDAL")).setAsCurrency(prijem ? kc : Currency());
        U052.FieldByName(QStringLiteral("CMMD")).setAsCurrency(prijem ? Currency() : cm);
        U052.FieldByName(QStringLiteral("CMDAL")).setAsCurrency(prijem ? cm : Currency());
        break;
    }
    case TypPokladna:
        if (pokladnaP) StranaDoLinkyDokladu(U052, q, "D");
        break;
    case TypObecny1:
    case TypFakturaP:
    case TypFakturaV: {
        const bool lineMD = typDok == TypFakturaP || (typDok == TypObecny1 && polMD);
        if (!lineMD) StranaDoLinkyDokladu(U052, q, "D");
        break;
    }
    default: break;
    }
    return kc;
}

// ---------------------------------------------------------------- new entry, correction, stepping between documents

bool TFormU11::tiskPoOdchodu() const
{
    // Invoices print their vouchers on leaving only when set to print them in a batch.
    if (tiskZdroj == QLatin1String("FP")) return TU001.FPTiskUcDok == 2;
    if (tiskZdroj == QLatin1String("FV")) return TU001.FVTiskUcDok == 2;
    return true;
}

void TFormU11::btnNovaClick(QObject* sender)
{
    // On the budgets a new budget.
    if (StrankaRozpoctu && PageControl1->currentWidget() == StrankaRozpoctu) {
        StrankaRozpoctu->Novy();
        return;
    }
    druhZapisu = 0;
    // A new entry asks for its type unless a caller preset one; only the
    // repeated entry after a write keeps the type.
    typDokladu = typDokDef;
    tiskZdroj.clear();
    tiskDokl1 = tiskDokl2 = 0;
    tiskDokCM = false;
    if (FormU01) FormU01->seznamDok.clear();
    postavZalozky();
    TFormH90::btnNovaClick(sender);
}

void TFormU11::btnZrusitClick(QObject* sender)
{
    // The button (not the program ending an entry itself) asks before typed lines are thrown away.
    if (porizuje() && sender && sender == btnZrusit && U052.isActive()
        && (!U052.IsEmpty() || (U052.state() == MemTable::State::Insert && U052.modified()))
        && !ui::Question(QStringLiteral("Opravdu zrušit zápis ?")))
        return;
    // A cancelled request is over: a later write returns to no book.
    druhZapisu = druhZapisu == 1 ? 0 : druhZapisu;
    zdrojPozadavku.clear();
    if (porizuje()) {
        // Leaving an entry prints the vouchers of the documents written in it.
        if (FormU01 && (!FormU01->seznamDok.isEmpty() || tiskDokl1 > 0) && tiskPoOdchodu())
            FormU01->TiskUcDokl(tiskZdroj, tiskDokl1, tiskDokl2, 21, tiskDokCM ? QStringLiteral("11") : QStringLiteral("01"));
        if (FormU01) FormU01->seznamDok.clear();
    }
    TFormH90::btnZrusitClick(sender);
}

void TFormU11::btnOpravitClick(QObject* sender)
{
    // On the statements page the correction is the typing of last years' values.
    if (StrankaVykazu && PageControl1->currentWidget() == StrankaVykazu) {
        StrankaVykazu->OpravitMinule();
        return;
    }
    // On the opening balances the correction is the typing of the grid.
    if (StrankaPS && PageControl1->currentWidget() == StrankaPS) {
        StrankaPS->Opravit();
        return;
    }
    // On the budgets the lines of the budget shown.
    if (StrankaRozpoctu && PageControl1->currentWidget() == StrankaRozpoctu) {
        StrankaRozpoctu->Opravit();
        return;
    }
    postavZalozky();
    const int p = PageControl1->currentIndex();
    if (p == 0 || p == 1) {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        if (pFIBDataSet1->FieldText(QStringLiteral("OBDOBI")).toInt() < TU001.Obdobi) {
            ui::ShowMessage(QStringLiteral("Doklad je z uzavřeného období - oprava není povolena !"));
            return;
        }
        if (p == 0) UkazDoklad();
        tiskDokCM = false;
        if ((p == 1 || !rezimDoklady()) && U052.isActive() && !U052.IsEmpty()
            && zapisText(U052, "ZDROJ") == QLatin1String("BV")
            && ui::Question(QStringLiteral("Opravit pouze aktuální řádek ?"))) {
            OpravaRadkuDokladu();
            return;
        }
    }
    tiskZdroj.clear();
    tiskDokl1 = tiskDokl2 = 0;
    if (FormU01) FormU01->seznamDok.clear();
    // A correction is the journal's own entry, whoever asked for the last one.
    druhZapisu = 0;
    zdrojPozadavku.clear();
    TFormH90::btnOpravitClick(sender);
}

void TFormU11::PresunNaDoklad(bool dalsi)
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString z = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    const QString d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed();
    auto jinyDoklad = [&] {
        return pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed() != z
               || pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed() != d;
    };
    hledam = true;
    U052.DisableControls();
    try {
        for (;;) {
            const int pred = pFIBDataSet1->current();
            if (dalsi) pFIBDataSet1->Next();
            else pFIBDataSet1->Prior();
            if (pFIBDataSet1->current() == pred || jinyDoklad()) break;
        }
        // Back on the previous document: its first row.
        if (!dalsi && !rezimDoklady() && jinyDoklad())
            pFIBDataSet1->Locate(QStringLiteral("ZDROJ;DOKLAD;RADEK"),
                                 {pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed(),
                                  pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed(), QStringLiteral("1")});
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    zdr1 = pFIBDataSet1->FieldText(QStringLiteral("ZDROJ")).trimmed();
    dok1 = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed();
    U052.EnableControls();
    UkazDoklad();
    hledam = false;
}

// ---------------------------------------------------------------- the header shown

void TFormU11::ukazHlavicku()
{
    for (int z = 0; z < 6; ++z) hlavickaDoEditu(z);
}

void TFormU11::hlavickaDoEditu(int zalozka)
{
    for (auto it = editHlavicky_[size_t(zalozka)].cbegin(); it != editHlavicky_[size_t(zalozka)].cend(); ++it) {
        if (!U051.isActive() || (U051.IsEmpty() && U051.state() == MemTable::State::Browse)) {
            it.value()->clear();
            continue;
        }
        const MemField f = U051.FieldByName(it.key());
        it.value()->setText(f.isNull() ? QString() : f.DisplayText());
    }
}
