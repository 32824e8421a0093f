// The stock-movement window: the start in the opener's mode, the start of
// each document (the window's part around the service's data work), the
// cash-sale layout and the columns of the lines grid.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "books/sloupce.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/denik.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"

namespace {

QString txtS21s(const char* t) { return QString::fromUtf8(t); }

} // namespace

using namespace stock::pohyb;

QString TFormS21::textRezimu() const
{
    const QString c = QString::number(stav.OprDoklad);
    switch (stav.DruhZap) {
    case RezimZapis: return txtS21s("Zápis skladových dokladů");
    case RezimOprava: return txtS21s("Oprava skladového dokladu ") + c;
    case RezimFakturaceObjednavky: return txtS21s("Fakturace objednávky ") + QString::number(stav.CisFaObj);
    case RezimSpotreba: return txtS21s("Spotřeba materiálu ") + c;
    case RezimPrevodkaReklamace: return txtS21s("Převodka reklamace ") + c;
    case RezimNavratkaReklamace: return txtS21s("Návratka reklamace ") + c;
    case RezimOpravnyDD: return txtS21s("Opravný daňový doklad ") + c;
    case RezimFakturaceZakazky: return txtS21s("Fakturace zakázky ") + QString::number(stav.cisFaZak);
    case RezimKopiePlus: return txtS21s("Zápis (+) kopie skladového dokladu ") + c;
    case RezimKopieMinus: return txtS21s("Zápis (-) kopie skladového dokladu ") + c;
    default: return windowTitle();   // the modes after a write keep their caption
    }
}

void TFormS21::PovolStart(bool povolit)
{
    // Only closing the window works yet: the write, the cancel and the saved
    // documents come with the write and the window's commands.
    btnZavrit->setEnabled(povolit);
}

void TFormS21::StartZprac()
{
    PovolStart(false);
    struct Povol {
        TFormS21* o;
        ~Povol() { o->PovolStart(true); }
    } povol{this};

    // The work files of the current seller come with the saved documents.
    if (!pamet.S095.isActive()) pamet.S095.Open();
    stav.zapis = ZapisRezimu(stav.DruhZap);
    stav.oprava = stav.DruhZap == RezimOprava;
    btnZrusit->setText(stav.zapis ? txtS21s("Zrušit doklad") : txtS21s("Ponechat doklad"));
    pamet.S091.EmptyTable();
    pamet.S096.EmptyTable();

    // The grids' columns: the lines by the shared layout (the table's own
    // columns when the system database has none), the serial numbers fixed.
    RozvrhniMrizku(DBGrid1, ModelS092, pamet.S092, QStringLiteral("S091"), QStringLiteral("S092"), QStringLiteral("A"));
    // The picker grid takes its layout ("S091", "S010", "A") each time it lists rows (NastavSloupceVyberu).
    if (pamet.S096.hasField(QStringLiteral("EVCISLO"))) {
        ModelS096->setColumns({QStringLiteral("EVCISLO"), QStringLiteral("ZARLIST"), QStringLiteral("DATZAR"),
                               QStringLiteral("MNOZ")});
        const char* const titulky[] = {"Evidenční číslo", "Záruční list", "Datum záruky", "Množství"};
        const int sirky[] = {160, 160, 80, 70};
        for (int i = 0; i < 4; ++i) {
            const int f = pamet.S096.fieldIndex(ModelS096->fieldName(i));
            if (f >= 0) pamet.S096.fieldDef(f).displayLabel = txtS21s(titulky[i]);
            DBGrid4->setColumnWidth(i, sirky[i]);
        }
    }
    // The cost grid has a layout of its one table, ordered by the item number.
    RozvrhniMrizku(DBGridNaklady, ModelS093, pamet.S093, QStringLiteral("S093"), QString(), QString(), 1,
                   QStringLiteral("CISLO"));

    Panel4->setVisible(!stav.pprodej);
    PageControl1->setCurrentIndex(0);
    p6Height = (PageControl1->height() + Panel6->height()) / 2;
    RadioGroup2->setVisible(stav.pprodej && TS002.ProdDp.str() != QLatin1String("63"));

    const QString text = textRezimu();
    setWindowTitle(text);
    UkazInfoStav(text);
    show();

    if (TS002.Heslo_PZ == 1 && stav.DruhZap != RezimFakturaceObjednavky && TS001.PPKodProd == 0
        && !PrihlaseniDokladu()) {
        Uvolni();
        UkazInfo1(2, QString());
        return;
    }
    // The cash drawer comes with the cash-desk devices.
    NactiHS03();
    UkazInfo1(2, QString());

    NastavSouboryProdavajiciho(TH002.CU);
    StartPorizeni(false);
    // A desk whose seller is chosen before every receipt.
    if (stav.pprodej && TS002.Heslo_PZ == 3) PrepniProdavajiciho(false);

    if (stav.DruhZap == RezimFakturaceObjednavky && pamet.S092.IsEmpty()
        && !ui::Question(txtS21s("Žádnou položku z objednávky není možno zákazníkovi dodat !\r"
                                 "Pokračovat ve fakturaci objednávky ?"))) {
        Uvolni();
    }
}

void TFormS21::StartPorizeni(bool nacist)
{
    CheckBoxMnozSleva->setChecked(true);
    CheckBoxOpravnyDD->setChecked(false);
    CheckBoxFaktPol->setChecked(true);
    CheckBoxSkrytDA->setChecked(false);
    CheckBoxNeplatte->setChecked(false);
    // The serial-number grid collapsed until the document has serial numbers.
    DBGrid4->setFixedHeight(1);

    if (TS002.Heslo_PZ == 2 && stav.DruhZap != RezimFakturaceObjednavky && !PrihlaseniDokladu()) {
        // The window goes away once this event ends; the start still runs.
        Uvolni();
    }
    // The customer display comes with the cash-desk devices.

    // The picker starts on the stock cards.
    NastavZdrojVyberu(0);
    RadioGroup1Click(false);

    const int rezim = stav.DruhZap;
    sluzba->StartPorizeni(nacist);
    // a consumption of a sale's material has the consumption's own movement type
    if (rezim == RezimSpotreba || rezim == RezimVydejkaMaterialu) ZapisHlavy(pamet.S091, QStringLiteral("DP"), QStringLiteral("61"));
    Memo1->clear();
    Memo2->clear();
    const bool nacteny = rezim == RezimOprava || rezim == RezimOpravnyDD || rezim == RezimKopiePlus
                         || rezim == RezimKopieMinus;
    // A new head has no partner, postal or delivery address yet.
    if (!nacteny) {
        VymazAdresuFirmy(true);
        VymazPostAdresu();
        VymazDodAdresu();
    }

    // The head rules of the movement type and the warehouse, as if their
    // edits were left; a loaded document keeps its due date, and a copy or a
    // corrective document is dated by the date rules.
    value1.clear();
    DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
    if (nacteny && pamet.S091.isActive() && !pamet.S091.IsEmpty()) {
        if (pamet.S091.state() == MemTable::State::Browse) pamet.S091.Edit();
        const MemField splat = pamet.S091.FieldByName(QStringLiteral("DATSPLAT"));
        if (stav.puvDatSplat.isValid() && stav.puvDatSplat >= QDate(1900, 1, 1)) splat.setAsDate(stav.puvDatSplat);
        else splat.Clear();
        if (rezim != RezimOprava) {
            value1.clear();
            DBEditExit(QStringLiteral("DATUM"), QStringLiteral("DBEdit3"));
        }
    }
    value1.clear();
    DBEditExit(QStringLiteral("SKLAD"), QStringLiteral("DBEdit4"));
    if (stav.pprodej && stav.S003.Typ.str() == QLatin1String("PR")) {
        value1.clear();
        DBEditExit(QStringLiteral("FORMAUHR"), QStringLiteral("DBEdit10"));
    }
    // a corrective document (its amounts reversed by the load) prepares its text as the ticked box does
    if (stav.f2opravnyDD) {
        CheckBoxOpravnyDD->setChecked(true);
        CheckBoxOpravnyDDClick();
    }
    // A new document at the desk is a cash sale, its head the cash sale's:
    // the sale type shows it, so that the card of the sale before is never
    // taken for this one's.
    if (stav.pprodej && RadioGroup2) {
        const QList<QRadioButton*> typy = RadioGroup2->findChildren<QRadioButton*>();
        if (!typy.isEmpty() && !typy.first()->isChecked()) typy.first()->setChecked(true);
    }
    // the invoicing of orders fills the new document from them
    if (rezim == RezimFakturaceObjednavky) {
        // an installation invoicing web orders fills from the shop's data
        if (Volby.ProdejPLN) NaplnObjW();
        else NaplnObjF8();
    }
    // the invoicing transfer copies the written transfer's goods
    if (rezim == RezimPrevodkaFakturace) NaplnPrevodkuFakt();
    // the invoicing of a job fills the new document from the job
    if (rezim == RezimFakturaceZakazky) NaplnZakazku();
    // the counter-document takes the written document's lines
    if (rezim == RezimProtidoklad) NaplnDokladDp2();
    // the consumption issue of a written sale of kits takes the sale's material
    if (rezim == RezimSpotreba || rezim == RezimVydejkaMaterialu) {
        NaplnSpotrebuMaterialu();
        stav.updateV038 = true;
    }

    ZobrazHlavu();
    ZvyrazniDatum();
    // The figures of the whole document once; then the lines stand on their
    // first line, an empty one appended to a document without lines.
    S092AfterPost();
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis, EditCena})
        if (e) e->clear();
    if (pamet.S092.state() == MemTable::State::Browse && pamet.S092.IsEmpty()) pamet.S092.Append();
    else S092AfterScroll();
    if (stav.DruhZap != RezimOpravnyDD) PageControl1->setCurrentIndex(0);
    btnSF8->setEnabled(false);
    VyskaEvidCisel();

    if (stav.f2opravnyDD) Memo1->setFocus();
    else if (stav.pprodej) DBGrid1->setFocus();
    else if (QLineEdit* e = pole.value(QStringLiteral("DP"))) {
        e->setFocus();
        e->selectAll();
    }
}

void TFormS21::VyskaEvidCisel()
{
    DBGrid4->setFixedHeight(pamet.S096.isActive() && !pamet.S096.IsEmpty() ? dbg4 : 1);
}

void TFormS21::NastavPP()
{
    const bool pp = stav.pprodej;
    const QString prodDp = TS002.ProdDp.str();
    if (pp) {
        btnTisk->setText(txtS21s("Vklad-výběr (Ctrl-P)"));
        if (TS001.ObjPZpusFakt > 9) btnSF1->setText(txtS21s("Objednávka (SF1)"));
        if (prodDp == QLatin1String("63")) btnSF1->setText(txtS21s("Automat (SF1)"));
    }
    btnOdecet->setVisible(!pp);
    btnSF8->setVisible(!pp || Volby.ProdejPLN || Volby.RezervacePP);
    const bool prodej = prodDp < QLatin1String("60");
    LabelTitul->setText(prodej ? txtS21s("P O K L A D N Í   P R O D E J") : txtS21s("V Ý D E J N A"));
    LabelTitul->setVisible(pp);
    LabelEET1->setVisible(pp && prodej);
    LabelEET2->setVisible(pp && prodej);
    // The grids' font sizes of the stock settings come with the stock settings window's fonts.
}

void TFormS21::NactiHS03()
{
    sluzba->NactiHS03();
}

void TFormS21::NastavSloupcePol()
{
    const VstupSloupcu v = sluzba->VstupSloupcuDokladu();
    for (const StavSloupce& s : SloupcePolozek(v)) {
        const int c = ModelS092->columnOf(s.pole);
        if (c >= 0) DBGrid1->setColumnHidden(c, !s.viditelny);
        const int f = pamet.S092.fieldIndex(s.pole);
        if (f >= 0) pamet.S092.fieldDef(f).readOnly = s.jenCteni;
    }
    NastavSloupceCen();
}

bool TFormS21::PrihlaseniDokladu()
{
    // The login of each document: a cancelled dialog closes this window only,
    // never the program, unlike the change of user from the main menu.
    if (!FormH02 || !FormH02->prihlasovaciDialog) return false;
    const int puvodniCU = TH002.CU;
    std::unique_ptr<QObject> dialog;
    const auto vysledek = FormH02->prihlasovaciDialog(TH002.ZadaniHesla != 1, dialog);
    if (vysledek != TFormH02::Prihlaseni::Prihlasen) {
        ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString::number(puvodniCU), txtS21s("Změna uživatele"),
                      txtS21s("Dialog stornován"), QString());
        return false;
    }
    UkazUzivatele(txtS21s("Uživatel: ") + TH002.Uzivatel.str() + QStringLiteral(" (")
                  + QString::number(TH002.LanCisloPC) + QStringLiteral(")"));
    ZapisDenikQry(nullptr, QStringLiteral("VANQ"), QString::number(puvodniCU), txtS21s("Změna uživatele"),
                  TH002.Uzivatel.str(), QString());
    FormH02->NactiUzivatele();
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    FormH02->NastavPravaMenu();
    FormH02->ZaznamenejVstup();
    FormH02->NastavTimerLogout();
    return true;
}
