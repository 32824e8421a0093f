// The address book's prints (F6): the lists of firms (of the marked ones when
// the user says so), the address labels, the overview of events and the
// customer's unpaid invoices handed to the accounting module.
#include "addresses/formh32.h"
#include "addresses/formh32_p.h"
#include "addresses/formhdn.h"
#include "addresses/tiskyadresare.h"
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"

namespace {

// Only the report name is trimmed and put in capitals, so predpona has to be given in capitals. "
// tadrsez2" matches "TADRSEZ" this way.
bool zacina(const QString& rname, const char* predpona) { return rname.trimmed().toUpper().startsWith(QLatin1String(predpona)); }

}   // namespace

// The result is an index into f6param, and 0 stands when no page applies or no name matches. The
// search does not stop at a hit, so with matches at 2 and 5 c ends as 5.
void TFormH32::NastavCisloSest(int& c)
{
    c = 0;
    // The detail page offers the firm card first, the events page the overview
    // of events, the trade evaluation's page the evaluation.
    if (!PageControl1) return;
    const char* prvni = nullptr;
    if (PageControl1->currentIndex() == 1) prvni = "TADRINF";
    else if (strUdalosti_ && PageControl1->currentWidget() == strUdalosti_) prvni = "TADRUDA1";
    else if (TabObchod && PageControl1->currentWidget() == TabObchod) prvni = "TADROVZ";
    if (!prvni) return;
    for (int i = 0; i < f6pocet; ++i)
        if (zacina(f6param[size_t(i)].NAZEV.str(), prvni)) c = i;
}

// Branches on the beginning of the report's name. konecTisk stays false for the plain lists and
// for a name no branch takes. The other branches set it to true before anything can be cancelled
// or fail, so a refused dialog or a database error still ends the print.
void TFormH32::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    if (zacina(rname, "TADRSEZ") || zacina(rname, "TADRTEL") || zacina(rname, "TADRPOZ")) {
        // The question comes only when firms are marked and zobrazit() gives 0. The switch to the
        // marked ones is made before the return, while konecTisk is still false.
        if (!f5key.isEmpty() && zobrazit() == 0
            && ui::Question(S("Tisk seznamu jen z označených (") + QString::number(f5key.size()) + S(") firem ?")))
            RadioGroup1Click(1);
        return;
    }
    if (zacina(rname, "TADRINF")) {
        TiskInfoFirmy(zpus, rname, konecTisk);
        return;
    }
    if (zacina(rname, "TADROVZ")) {
        TiskVyhodnoceni(zpus, rname, konecTisk);
        return;
    }
    if (zacina(rname, "TADRSTI")) {
        TiskStitku(zpus, rname, konecTisk);
        return;
    }
    if (zacina(rname, "TADRUDA1")) {
        TiskPrehleduUdalosti(zpus, rname, konecTisk);
        return;
    }
    if (zacina(rname, "TPROBJ04") || zacina(rname, "TPROBJ05")) {
        // The firm's open received orders against the stock, in the stock module.
        konecTisk = true;
        // The outer call returns a function that may not be set, hence the test before it is
        // called. Its first argument is true for TPROBJ05 and false for TPROBJ04.
        if (tiskyadresare::TiskObjednavekOdberatele() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
            tiskyadresare::TiskObjednavekOdberatele()(zacina(rname, "TPROBJ05"),
                                                      pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(), zpus);
        return;
    }
    if (zacina(rname, "TKNPOH1")) {
        // The customer's unpaid invoices are always previewed.
        konecTisk = true;
        if (tiskyadresare::TiskNeuhrazenych() && pFIBDataSet1->Active() && pFIBDataSet1->current() >= 0)
            tiskyadresare::TiskNeuhrazenych()(pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed());
        return;
    }
}

void TFormH32::TiskStitku(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    QStringList oznacene;
    const bool jenOznacene = !f5key.isEmpty()
                             && ui::Question(S("Tisk štítků pouze z označených (") + QString::number(f5key.size()) + S(") firem ?"));
    // After a "no" the loader gets a null pointer, not an empty list, so "no restriction" and
    // "nothing marked" stay different things.
    if (jenOznacene) oznacene = f5key;
    tiskyadresare::PoctyStitku pocty;
    try {
        // The transaction ends with the try block, before the message and the print, so it is not
        // held open while the user reads.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        pocty = tiskyadresare::NactiStitky(tr, jenOznacene ? &oznacene : nullptr, tiskyadresare::StitkyBezPobocek(), H091, H093);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.TiskStitku: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (TH002.Kod == 0)
        ui::ShowMessage(S("Byl vytvořen tisk štítků (") + QString::number(pocty.firmy) + QStringLiteral(", ")
                        + QString::number(pocty.kontakty) + QStringLiteral(", ") + QString::number(pocty.postovni) + S(") !"));
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = {uloha.nazev, TH002.Nazev.str()};
    // The job holds a pointer to the form's own table, not a copy, so H093 must not be refilled
    // until the report has been run.
    uloha.radky = &H093;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormH32::TiskPrehleduUdalosti(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    TFormHDN d(!H034key.isEmpty(), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    tiskyadresare::ZadaniUdalosti z = d.Zadani();
    // The marked keys do not come from the dialog, which only learns whether there are any. They
    // have to be added before the check and the loading.
    z.oznacene = H034key;
    if (const QString chyba = tiskyadresare::ChybaZadaniUdalosti(z); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    try {
        tiskyadresare::NactiPrehledUdalosti(DataModule1->pFIBDBData, z, DatTisk);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.TiskPrehleduUdalosti: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // An unset date becomes an empty text, so it still takes its place in the list below.
    auto datum = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // The ten parameters go by position, so one left out would shift those after it. The dialog d
    // is still read here and must live until then.
    uloha.parametry = {uloha.nazev,        TH002.Nazev.str(), datum(z.datum1), datum(z.datum2),
                       datum(z.termin1),   datum(z.termin2),  z.typ,           d.TextZadani("OdpMisto1"),
                       d.TextZadani("OdpMisto2"), z.nazevDO};
    uloha.radky = &DatTisk;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormH32::TiskInfoFirmy(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const int cislo = pFIBDataSet1->FieldValue(QStringLiteral("CISLO")).toInt();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // A firm that cannot be loaded ends the print quietly, with konecTisk already true.
        if (!tiskyadresare::NactiKartuFirmy(tr, cislo, DatKarta)) return;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH32.TiskInfoFirmy: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = {uloha.nazev, TH002.Nazev.str()};
    uloha.radky = &DatKarta;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormH32::TiskVyhodnoceni(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    // Nothing is calculated here: the print uses the rows and parameters left by the last
    // calculation, so both must be present.
    if (parametryA51_.isEmpty() || !DatA51.isActive()) {
        ui::ShowMessage(S("Na záložce \"Obchodní vztah\" proveďte výpočet !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // The calculation's own parameters follow the two common ones, so the first of them is the
    // third in the list.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + parametryA51_;
    // The table may stand on any row after browsing, so it is set back to the first one.
    DatA51.First();
    uloha.radky = &DatA51;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
