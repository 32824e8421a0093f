// The stock-movement window at a desk with several sellers: the sellers'
// list, each seller's unfinished receipt in work files of their own, and the
// switch "Účtenky" (Ctrl+U), which asks the chosen seller's password. The
// list and the receipts' figures are prodavajici.h's.
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/denik.h"
#include "shared/printing/soubory.h"
#include "shared/records/ts002.h"
#include "shared/journal/log.h"
#include "stock/doklady/koncept.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsef.h"
#include "stock/pohyb/prodavajici.h"

using namespace stock::pohyb;

namespace {

QString txtSellers(const char* t) { return QString::fromUtf8(t); }

// A pending edit is posted before the table is counted or saved; a post the
// table refuses leaves the row as it is.
void zkusPostP(MemTable& t)
{
    if (t.state() != MemTable::State::Edit && t.state() != MemTable::State::Insert) return;
    try {
        t.Post();
    } catch (const std::exception&) {
    }
}

} // namespace

void TFormS21::NactiProdavajici()
{
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected() || pamet.S094.fieldCount() == 0) return;
    try {
        const bool pp = stav.pprodej;
        const int druh = stav.DruhZap;
        const QString slozka = VratPracovniSlozku();
        NaplnProdavajici(pamet.S094, NactiUzivatele(DataModule1->pFIBDBSys), TS002.SeznamProd.str(), TH002.CU,
                         [&](int cu) { return SouboryUzivatele(slozka, pp, druh, cu).radky; });
    } catch (const std::exception& x) {
        // Without the list the desk works with the logged-in user alone.
        HlasChybu(QStringLiteral("H011"), QString(), QStringLiteral("TFormS21.NactiProdavajici"), QString(),
                  QString::fromUtf8(x.what()));
    }
}

void TFormS21::NastavSouboryProdavajiciho(int cu)
{
    souboryProd = SouboryUzivatele(VratPracovniSlozku(), stav.pprodej, stav.DruhZap, cu);
}

void TFormS21::AktualizujProdavajiciho(bool smazatSoubory)
{
    MemTable& s = pamet.S094;
    if (s.isActive() && s.Locate(QStringLiteral("CU"), TH002.CU)) {
        SouhrnUctenky souhrn;
        MemTable& r = pamet.S092;
        if (r.isActive()) {
            zkusPostP(r);
            const int radek = r.RecNo();
            r.DisableControls();
            souhrn = SouhrnRadku(r);
            if (radek > 0) r.setRecNo(radek);
            r.EnableControls();
        }
        s.Edit();
        s.FieldByName(QStringLiteral("POCET")).setAsInteger(souhrn.pocet);
        s.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(souhrn.castka);
        s.Post();
    }
    if (!smazatSoubory) return;
    if (souboryProd.radky.isEmpty()) NastavSouboryProdavajiciho(TH002.CU);
    for (const QString& f : {souboryProd.hlava, souboryProd.radky, souboryProd.evid})
        if (QFile::exists(f)) QFile::remove(f);
}

void TFormS21::PrepniProdavajiciho(bool obnovit)
{
    if (!pamet.S094.isActive() || pamet.S094.IsEmpty()) NactiProdavajici();
    if (souboryProd.radky.isEmpty()) NastavSouboryProdavajiciho(TH002.CU);
    if (obnovit) AktualizujProdavajiciho(false);
    {
        TFormSEF d(pamet.S094, this);
        d.NastavAktivni(TH002.CU);
        const int vysledek = SpustDialog(d);
        const int cu = d.vybranyCU();
        if (vysledek == QDialog::Accepted && cu >= 0 && cu != TH002.CU) ZmenProdavajiciho(cu);
    }
    MemTable& h = pamet.S091;
    if (!h.isActive()) h.Open();
    if (h.IsEmpty() && h.state() == MemTable::State::Browse) StartPorizeni(true);
    if (!h.IsEmpty() && h.state() == MemTable::State::Browse) h.Edit();
    for (MemTable* t : {&pamet.S092, &pamet.S096})
        if (!t->isActive()) t->Open();
    if (PageControl1->currentIndex() == 0) DBGrid1->setFocus();
}

void TFormS21::ZmenProdavajiciho(int cu)
{
    UzivatelProdeje novy;
    bool znam = false;
    try {
        for (const UzivatelProdeje& u : NactiUzivatele(DataModule1->pFIBDBSys))
            if (u.cu == cu) {
                novy = u;
                znam = true;
            }
    } catch (const std::exception& x) {
        HlasChybu(QStringLiteral("H011"), QString::number(cu), QStringLiteral("TFormS21.PrepniProdavajiciho"),
                  txtSellers("Prodávajícího se nepodařilo přepnout !"), QString::fromUtf8(x.what()));
        return;
    }
    // Another seller's receipt opens only with that seller's password.
    if (!znam) {
        dotazy.Oznameni(txtSellers("Prodávající není mezi uživateli programu !"));
        return;
    }
    TFormSEFHeslo heslo(novy.uzivatel, this);
    if (SpustDialog(heslo) != QDialog::Accepted) return;
    if (!OverHesloProdavajiciho(novy, heslo.EditHeslo->text())) {
        dotazy.Oznameni(txtSellers("Nesprávné heslo !"));
        return;
    }

    // The receipt of the seller leaving is kept in their work files.
    for (MemTable* t : {&pamet.S091, &pamet.S092, &pamet.S096}) zkusPostP(*t);
    AktualizujProdavajiciho(false);
    {
        QString chyba;
        const std::pair<const MemTable*, QString> soubory[] = {
            {&pamet.S091, souboryProd.hlava}, {&pamet.S092, souboryProd.radky}, {&pamet.S096, souboryProd.evid}};
        for (const auto& [t, f] : soubory)
            if (!stock::doklady::UlozTabulkuKonceptu(*t, f, chyba)) ZapisLog(QStringLiteral("TFormS21.PrepniProdavajiciho: ") + chyba);
    }

    const int predchozi = TH002.CU;
    const QString jmenoPredchoziho = TH002.Uzivatel.str().trimmed();
    TH002.CU = int16_t(novy.cu);
    TH002.Uzivatel = novy.uzivatel.left(30);
    TH002.TelefonU = novy.telefon.left(40);
    TH002.EmailU = novy.email.left(50);
    TH002.Kod = int16_t(novy.kod);
    TH002.RoleU = novy.roleu.left(20);
    // A desk that writes the user's seller code into its sales writes the new seller's.
    TH002.KodProd = int16_t(novy.kodProd);
    UkazUzivatele(txtSellers("Uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (") + QString::number(TH002.LanCisloPC)
                  + QStringLiteral(")"));
    const QString chyba = ZapisZmenuProdavajiciho(DataModule1->pFIBDBData, novy, predchozi, jmenoPredchoziho);
    if (!chyba.isEmpty()) dotazy.Oznameni(chyba);

    NastavSouboryProdavajiciho(novy.cu);
    StartPorizeni(true);
    // The seller's own receipt, where one waits.
    // Read by field name, so that a receipt kept by an older field list still opens.
    if (QFile::exists(souboryProd.radky)) {
        QString chyba;
        if (QFile::exists(souboryProd.hlava) && !stock::doklady::NactiTabulkuKonceptu(pamet.S091, souboryProd.hlava, chyba))
            ZapisLog(chyba);
        if (!stock::doklady::NactiTabulkuKonceptu(pamet.S092, souboryProd.radky, chyba)) ZapisLog(chyba);
        if (QFile::exists(souboryProd.evid) && !stock::doklady::NactiTabulkuKonceptu(pamet.S096, souboryProd.evid, chyba))
            ZapisLog(chyba);
        if (pamet.S091.state() == MemTable::State::Browse && !pamet.S091.IsEmpty()) pamet.S091.Edit();
        pamet.S092.Last();
        S092AfterPost();
        ZobrazHlavu();
    }
    OznacAktivniho(pamet.S094, novy.cu);
    AktualizujProdavajiciho(false);
}
