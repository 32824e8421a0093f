/*
 * Runs the window of the job book: the list of jobs, the detail of one job and the actions on the
 * selected job. The detail is loaded by nactiZakazku into zakazka_ and put on the controls by
 * zobraz, while the job's lines live in DokladZakazky and the grid mirrors them. The actions
 * refuse to start while upravy() holds, and those on a single job also need a selected row. After
 * writing, an action puts the job number into klic1 and refreshes the list. The flag zobrazuji_ is
 * up while code, not the user, fills the controls.
 */
#include "production/formv11.h"
#include "production/formv11_p.h"
#include "books/dotazyoknem.h"
#include <QCheckBox>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "documents/obchod/sluzbyskladu.h"
#include "platform/ui.h"
#include "production/formvd1.h"
#include "production/formvd8.h"
#include "production/formvdb.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "platform/programtime.h"

using namespace zakazkyokno;

void OtevriKnihuZakazek(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormV11>(aText, aKlic1, aKlic2, aKlic3);
}

TFormV11::TFormV11(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormV11"));
    Tabulka = "V021";
    DokladZakazky = new doklad::TDokladZakazky({}, this);
    // The totals are redrawn on the document's own signal, so a change of its lines needs no
    // separate call to ukazSoucty.
    connect(DokladZakazky, &doklad::TDokladZakazky::zmenen, this, [this] { ukazSoucty(); });
    postavDetail(TabList2);
    postavSluzby();
    // The settlement, the invoicing through a stock document and the photos come with their own work.
    auto* l = qobject_cast<QBoxLayout*>(Panel2 ? Panel2->layout() : nullptr);
    // The third text decides the kind of button: with nullptr it is an ordinary one, otherwise one
    // made by TlacitkoPozdeji with that text. Without Panel2 the button is parented to TabList1
    // and the layout `l` is null.
    auto tlacitko = [&](const char* jmeno, const char* text, const char* pozdeji) {
        QWidget* rodic = Panel2 ? static_cast<QWidget*>(Panel2) : TabList1;
        return pozdeji ? ui::TlacitkoPozdeji(rodic, l, QLatin1String(jmeno), txtV(text), txtV(pozdeji))
                       : ui::Tlacitko(rodic, l, QLatin1String(jmeno), txtV(text));
    };
    btnVyuctovani = tlacitko("btnVyuctovani", "Vyúčtování", nullptr);
    connect(btnVyuctovani, &QPushButton::clicked, this, [this] { VyuctovaniZak(); });
    btnVyuctovatPres = tlacitko("btnVyuctovatPres", "Vyúčtovat přes", nullptr);
    btnVyuctovatPres->setToolTip(txtV("Vyúčtování zakázky skladovým dokladem v pohybu zásob nebo v pokladním prodeji"));
    auto* pres = new QMenu(btnVyuctovatPres);
    mnuPresPohyb = pres->addAction(txtV("Pohyb zásob"));
    mnuPresPokladna = pres->addAction(txtV("Pokl. prodej"));
    btnVyuctovatPres->setMenu(pres);
    connect(mnuPresPohyb, &QAction::triggered, this, [this] { VyuctujPresSklad(false); });
    connect(mnuPresPokladna, &QAction::triggered, this, [this] { VyuctujPresSklad(true); });
    btnFoto = tlacitko("btnFoto", "Foto dokumentace", "Foto dokumentace zakázky přijde s galerií fotografií zakázek.");
    btnServis = tlacitko("btnServis", "Servis zakázky", nullptr);
    connect(btnServis, &QPushButton::clicked, this, [this] { btnServisZak(); });
    btnPodlePuvodu = tlacitko("btnPodlePuvodu", "Podle původu", nullptr);
    auto* puvod = new QMenu(btnPodlePuvodu);
    mnuVsechny = puvod->addAction(txtV("Všechny"));
    mnuJenMistni = puvod->addAction(txtV("Jen místní"));
    // The two items are checkable but not in an exclusive group; PodlePuvodu sets both marks so
    // that exactly one is on.
    for (QAction* a : {mnuVsechny, mnuJenMistni}) a->setCheckable(true);
    mnuVsechny->setChecked(true);
    btnPodlePuvodu->setMenu(puvod);
    connect(mnuVsechny, &QAction::triggered, this, [this] { PodlePuvodu(false); });
    connect(mnuJenMistni, &QAction::triggered, this, [this] { PodlePuvodu(true); });
    mnuDatumPredani = MenuF8->addAction(txtV("Nastavit datum předání"));
    mnuTextProvedeni = MenuF8->addAction(txtV("Naplnit text provedení zakázky"));
    connect(mnuDatumPredani, &QAction::triggered, this, [this] { NastavDatumPredani(); });
    connect(mnuTextProvedeni, &QAction::triggered, this, [this] { NaplnTextProvedeni(); });
}

// Switches the list between all jobs and those of this node by rebuilding Q1where and refreshing.
// It does nothing during an edit, as the refresh would replace the list under it.
void TFormV11::PodlePuvodu(bool jenMistni)
{
    if (upravy()) return;
    mnuVsechny->setChecked(!jenMistni);
    mnuJenMistni->setChecked(jenMistni);
    // The condition is remembered at the first switch only. Later switches build on this copy, so
    // the node test is never added twice and "all" restores the first condition exactly.
    if (!puvodniPodminka_) puvodniPodminka_ = Q1where;
    // the jobs made at this node of the firm's network (the login context's node)
    const QString mistni = QStringLiteral("(UZEL = %1)").arg(int(TH002.Uzel));
    // The old condition goes into brackets so that an "or" inside it cannot escape the node test:
    // "A or B" at node 3 becomes "(A or B) and (UZEL = 3)". An empty one gives just "(UZEL = 3)".
    Q1where = !jenMistni ? *puvodniPodminka_
              : puvodniPodminka_->isEmpty() ? mistni
                                            : QStringLiteral("(") + *puvodniPodminka_ + QStringLiteral(") and ") + mistni;
    // The selected job is noted before the refresh, while the old list is still open; with an
    // empty list klic1 stays as it was.
    const QString cislo = pFIBDataSet1 && !pFIBDataSet1->IsEmpty() ? pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")) : QString();
    if (!cislo.isEmpty()) klic1 = cislo;
    btnObnovitClick();
    if (pFIBDataSet1) pFIBDataSet1->FetchAll();
}

void TFormV11::NastavDatumPredani()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    const bool predano = !pFIBDataSet1->FieldText(QStringLiteral("DATPRE")).trimmed().isEmpty();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogDatumPredani"));
    d.setWindowTitle(txtV("Nastavení datumu předání zakázky"));
    d.setLabelText(txtV("Zadej datum předání: "));
    d.setTextValue(programtime::today().toString(QStringLiteral("dd.MM.yyyy")));
    // a cancelled box keeps the proposed text
    const QString text = SpustDialog(d) == QDialog::Accepted ? d.textValue() : programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    const QDate datum = datumZTextu(text);
    // An empty `nove` means that the date is to be cleared. A text that is no date, or a date up
    // to 1 January 1900, leads there, but only when the job has a handover date and the user
    // confirms; otherwise nothing is written.
    std::optional<QDate> nove;
    if (datum.isValid() && datum > QDate(1900, 1, 1)) nove = datum;
    else if (!predano || !ui::Question(txtV("Opravdu vynulovat datum předání ?"))) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisDatumPredani(provadec, cislo, nove);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

// Offers the present text of PROVZAK for editing in a multi-line box and writes the result as a
// whole. An accepted empty text is passed on as well; a cancelled box ends before any transaction
// is made.
void TFormV11::NaplnTextProvedeni()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("DialogPoznamka"));
    d.setWindowTitle(txtV("Poznámka"));
    d.setLabelText(txtV("Popis provedení zakázky"));
    d.setOption(QInputDialog::UsePlainTextEditForTextInput);
    d.setTextValue(pFIBDataSet1->FieldText(QStringLiteral("PROVZAK")));
    if (SpustDialog(d) != QDialog::Accepted) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisProvedeni(provadec, cislo, d.textValue());
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

void TFormV11::VyuctovaniZak()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (cislo <= 0) return;
    // the book settles for cash unless the user picks another way
    if (::VyuctovaniZak(cislo, QLatin1Char('H'), this) <= 0) return;
    klic1 = QString::number(cislo);
    btnObnovitClick();
}

// Checks the job and prepares the settlement items, then hands over to the function registered in
// SluzbySkladu; `pokladni` chooses the cash sale instead of the stock movement. The list is not
// refreshed here.
void TFormV11::VyuctujPresSklad(bool pokladni)
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    if (cislo <= 0) return;
    QVariantMap hlava;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        hlava = vyuctovani::HlavaZakazky(tr, cislo);
    }
    if (hlava.isEmpty()) return;
    // a settled job is not invoiced again
    if (const QVariant pre = hlava.value(QStringLiteral("DATPRE")); pre.isValid() && !pre.isNull())
        return ui::ShowMessage(txtV("Zakázka %1 je již uzavřena !").arg(cislo));
    // The stock side is reached through a replaceable function, so this window needs no direct
    // call into it; when none is set, the command ends silently.
    const auto& fakturuj = obchod::SluzbySkladu().fakturaceZakazky;
    if (!fakturuj) return;
    // the settlement items the stock document may take, made where the item
    // master lacks them (the parameters name them from the first start on)
    if (vyuctovani::ChybiPolozkyVyuctovani(DataModule1->pFIBDBData)) {
        if (const TVysledekUkonu v = vyuctovani::ZajistiPolozkyVyuctovani(DataModule1->pFIBDBData); !v.hotovo())
            return ui::ShowMessage(v.zprava);
    }
    TDotazyOknem dotazy;
    fakturuj(cislo, hlava.value(QStringLiteral("TYPZAK")).toString().trimmed().toInt(), pokladni, dotazy);
}

bool TFormV11::eventFilter(QObject* o, QEvent* e)
{
    // Notes the text an edit holds as it gains focus, but only for edits listed in `pole`. The
    // event itself is passed on to the base class in every case.
    if (e->type() == QEvent::FocusIn)
        if (auto* l = qobject_cast<QLineEdit*>(o); l && pole.key(l, QString()) != QString()) naVstupu_.insert(l, l->text());
    return TFormH90::eventFilter(o, e);
}

// Offers the vehicles found by customer name or by `rz` and copies the chosen one into the job
// being edited. Nothing is written to the database here; the values go to zakazka_.hlava and to
// the edits.
void TFormV11::VyberVozidlo(const QString& nazevDO, const QString& rz)
{
    std::vector<QVariantMap> vozidla;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        vozidla = zakazky::NactiVozidla(tr, nazevDO, rz);
    }
    if (vozidla.empty()) return;
    // A search by `rz` takes the heading from the first vehicle found, so it must be put together
    // before the list is moved into the dialog below.
    const QString zahlavi = rz.isEmpty() ? nazevDO : vozidla.front().value(QStringLiteral("NAZEV")).toString() + QStringLiteral(", ")
                                                         + vozidla.front().value(QStringLiteral("MISTO")).toString();
    // The window asks for a vehicle's history through this function, and each request opens its
    // own short read transaction.
    TFormVDB d(std::move(vozidla), zahlavi, this, [](const QString& znacka) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        return zakazky::NactiHistoriiVozidla(tr, znacka);
    });
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QVariantMap v = d.Vybrane();
    if (v.isEmpty()) return;
    zobrazuji_ = true;
    nastavKombo(ComboDruhVoz, v.value(QStringLiteral("DRUHVOZ")).toString());
    nastavKombo(ComboPalivo, v.value(QStringLiteral("PALIVO")).toString());
    for (const QString& s : zakazky::SloupceVozidla(!rz.isEmpty())) {
        zakazka_.hlava.insert(s, v.value(s));
        // One column may have several edits, so all of them are set. The text noted at entry is
        // replaced too, or it would still be the one from before the choice.
        for (QLineEdit* e : pole.values(s)) {
            e->setText(v.value(s).toString());
            naVstupu_.insert(e, e->text());
        }
    }
    zobrazuji_ = false;
}

// Returns false only when the choice was not accepted. An accepted choice without a row returns
// true and leaves the job as it is; a row fills the customer columns and moves the focus to JMENO.
bool TFormV11::VyberZakaznika(const QString& nazev)
{
    const TVybranaHodnota v = VyberHodnotu(nazev.trimmed(), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           zakazky::HledaniVAdresari(nazev), false);
    if (!v.prijato) return false;
    if (v.radek.isEmpty()) return true;
    const QVariantMap h = zakazky::SloupceZAdresare(v.radek);
    zobrazuji_ = true;
    for (auto it = h.cbegin(); it != h.cend(); ++it) {
        zakazka_.hlava.insert(it.key(), it.value());
        for (QLineEdit* e : pole.values(it.key())) {
            e->setText(it.value().toString());
            naVstupu_.insert(e, e->text());
        }
    }
    zobrazuji_ = false;
    if (QLineEdit* j = pole.value(QStringLiteral("JMENO"))) j->setFocus();
    return true;
}

void TFormV11::btnServisZak()
{
    if (upravy() || !pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    // The right asked for is that of adding to the job table, and it is checked before the dialog
    // so that nobody fills it in vain.
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V021"), QStringLiteral("F2"))) {
        ui::ShowMessage(txtV("Nemáte oprávnění pro zápis zakázek"));
        return;
    }
    const qint64 cislo = pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong();
    TFormVD8 d(cislo, pFIBDataSet1->FieldText(QStringLiteral("NAZEV")), pFIBDataSet1->FieldText(QStringLiteral("NAZEVZAK")), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok);
    const TVysledekUkonu v = zakazky::ZapisServisu(provadec, cislo, d.Datum(), d.Popis(), d.Poznamka());
    if (!v.hotovo()) {
        ui::ShowMessage(v.zprava);
        return;
    }
    klic1 = QString::number(cislo);
    btnObnovitClick();
    // The refresh concerns the list; when the detail page is the one shown, its job has to be read
    // again separately.
    if (PageControl1->currentIndex() == 1) nactiZakazku(false);
    ui::ShowMessage(txtV("Zapsán záznam o servisu zakázky !"));
}

TFormV11::~TFormV11() = default;

// Sets what can be edited from the present state: upravy() opens the ordinary fields, while bF2
// opens those that may be set only on a new job.
void TFormV11::nastavPristup()
{
    const bool u = upravy();
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        bool lze = u;
        // The job number can be typed only on a new job, and only when the parameters allow
        // numbers entered by hand; the book right below needs just the new job.
        if (it.key() == u"ZAKAZKA") lze = bF2 && TV001.Zak_ZadCisla != 0;
        if (it.key() == u"KNIHA") lze = bF2;
        it.value()->setReadOnly(!lze);
    }
    ComboTyp->setEnabled(bF2);
    ComboDruhVoz->setEnabled(u);
    ComboPalivo->setEnabled(u);
    for (QCheckBox* c : prislusenstvi) c->setEnabled(u);
    MemoPoznamka->setReadOnly(!u);
    MemoProvZak->setReadOnly(!u);
    PocetPneu->setEnabled(u);
    GridPolozky->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridPneu->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // An edit works on the first page of the lines, so that page is brought up before the pages
    // are locked.
    if (u) ZalozkyPolozek->setCurrentIndex(0);
    ZalozkyPolozek->setEnabled(!u);
    GridPolozky->horizontalHeaderItem(sCena)->setText(TV001.Zak_PCeny == 1 ? txtV("Cena s DPH") : txtV("Cena bez DPH"));
    for (int c : {sDatum, sZdroj, sDoklad}) GridPolozky->setColumnHidden(c, u);
}

// Shows the page of the type and, during an edit, also carries the type into the job: its header,
// the rate and the lines still blank. A type outside 0 to 4 is taken as 0, so 7 shows the page of
// type 0.
void TFormV11::NastavTypZakazky(int typ)
{
    if (typ < 0 || typ > 4) typ = 0;
    StranaTypu->setCurrentIndex(typ);
    if (upravy()) {
        zakazka_.hlava.insert(QStringLiteral("TYPZAK"), QString::number(typ));
        // Type 3 has its own rate in the parameters; changing the type overwrites whatever stood
        // in the rate edits.
        const Currency sazba = typ == 3 ? TV001.Zak_SazbaSP : TV001.Zak_Sazba;
        for (QLineEdit* e : pole.values(QStringLiteral("SAZBA"))) e->setText(textCastky(sazba));
        // a line not yet filled takes the kind of the new type: an item of a
        // production job, a service of the others
        for (int r = 0; r < GridPolozky->rowCount(); ++r) {
            QTableWidgetItem* i = GridPolozky->item(r, sDatumR);
            // Any number, name or description means the line is in use, and it then keeps its kind
            // when the type changes.
            if (!i || !bunka(GridPolozky, r, sCislo).isEmpty() || !bunka(GridPolozky, r, sNazev).isEmpty()
                || !bunka(GridPolozky, r, sPopis).isEmpty())
                continue;
            const QString druh = typ == 4 ? QStringLiteral("1") : QStringLiteral("9");
            i->setData(Qt::UserRole, druh);
            // The grid can have more rows than the document has lines; for such a row only the
            // mark in the grid is changed.
            if (r >= DokladZakazky->pocetRadku()) continue;
            RadekZakazky x = DokladZakazky->radek(r);
            x.TypPol = druh;
            QString zprava;
            DokladZakazky->UlozRadek(r, x, zprava);
        }
    }
}

// Recalculates the storage charge from the tyre count, the rate and the two dates, and puts it
// into KCZAK. Other types than 3 are left alone, so their amount is not overwritten.
void TFormV11::SpocitejSkladovne()
{
    if (StranaTypu->currentIndex() != 3) return;
    const QDate od = datumZTextu(pole.value(QStringLiteral("DATPRI"))->text());
    const QDate po = datumZTextu(pole.value(QStringLiteral("DATDOH"))->text());
    const zakazky::Skladne s = zakazky::SpocitejSkladne(PocetPneu->value(), TV001.Zak_SazbaSP, od, po);
    pole.value(QStringLiteral("KCZAK"))->setText(textCastky(s.kc));
}

// Puts a whole job on the controls, replacing whatever they held. A default-constructed job blanks
// the form, which nactiZakazku relies on when no job is selected.
void TFormV11::zobraz(const Zakazka& z)
{
    zobrazuji_ = true;
    for (auto it = pole.begin(); it != pole.end(); ++it) {
        const QVariant v = z.hlava.value(it.key());
        QString t;
        // The order matters: a missing or null value gives an empty text before any conversion, so
        // an amount that is null stays blank instead of showing as zero.
        if (!v.isValid() || v.isNull()) t.clear();
        else if (jeDatum(it.key())) t = v.toDate().isValid() ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        else if (jeCastka(it.key())) t = textCastky(v.canConvert<Currency>() ? v.value<Currency>() : Currency());
        else t = v.toString().trimmed();
        it.value()->setText(t);
    }
    const int typ = z.hlava.value(QStringLiteral("TYPZAK")).toInt();
    // An unknown type falls back to 0, and the page follows the combo, so the two cannot disagree.
    ComboTyp->setCurrentIndex(typ >= 0 && typ <= 4 ? typ : 0);
    StranaTypu->setCurrentIndex(ComboTyp->currentIndex());
    for (auto it = prislusenstvi.begin(); it != prislusenstvi.end(); ++it)
        it.value()->setChecked(z.hlava.value(it.key()).toString().trimmed() == u"A");
    nastavKombo(ComboDruhVoz, z.hlava.value(QStringLiteral("DRUHVOZ")).toString());
    nastavKombo(ComboPalivo, z.hlava.value(QStringLiteral("PALIVO")).toString());
    MemoPoznamka->setPlainText(z.hlava.value(QStringLiteral("POZNAMKA")).toString());
    MemoProvZak->setPlainText(z.hlava.value(QStringLiteral("PROVZAK")).toString());
    nastavDokladZakazky();
    GridPolozky->setRowCount(0);
    // The lines go into the document first and the grid rows are then made from it, so row i of
    // the grid is line i of the document.
    DokladZakazky->Nacti(z.radky);
    for (int i = 0; i < DokladZakazky->pocetRadku(); ++i) {
        GridPolozky->insertRow(i);
        ukazRadek(i);
    }
    ukazZalozkuPolozek();
    GridPneu->setRowCount(0);
    for (const PneuZakazky& x : z.pneu) {
        const int r = GridPneu->rowCount();
        GridPneu->insertRow(r);
        const QString t[] = {x.Poloha, x.Typ, x.Rozmer, x.Rafek, x.Vzorek ? x.Vzorek->toString(1, QLatin1Char(',')) : QString(), x.Stav};
        for (int c = 0; c < PocetSloupcuPneu; ++c) GridPneu->setItem(r, c, new QTableWidgetItem(t[c]));
    }
    // The count is held within 1 to 7: a job with none stored shows 1, one with 9 shows 7.
    PocetPneu->setValue(std::clamp(int(z.hlava.value(QStringLiteral("POCETPNEU")).toDouble()), 1, 7));
    zobrazuji_ = false;
}

// Loads the selected job and shows it. Starting from an empty zakazka_ means that a missing row,
// an unreadable number or a job not found shows a blank form, not the previous job.
void TFormV11::nactiZakazku(bool proUpravy)
{
    zakazka_ = {};
    bool ok = false;
    const qint64 cislo = pFIBDataSet1 ? pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")).toLongLong(&ok) : 0;
    if (ok && cislo > 0) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const int typ = pFIBDataSet1->FieldText(QStringLiteral("TYPZAK")).toInt();
        // The third argument is true only for an edit of types 0 to 3; a job of type 4 is read the
        // same way for an edit as for viewing.
        if (std::optional<Zakazka> z = zakazky::NactiZakazku(tr, cislo, proUpravy && typ < 4)) zakazka_ = std::move(*z);
        // an edit works on the job's own lines; the journal's are shown, not edited
        if (proUpravy)
            std::erase_if(zakazka_.radky, [](const RadekZakazky& r) { return r.TypPol == zakazky::DruhUcetni; });
    }
    zobraz(zakazka_);
}

// The services page takes care of its own focus. During an edit the job is not read again, because
// zobraz would replace the values typed so far.
void TFormV11::DetailSetFocus()
{
    if (PageControl1->currentWidget() == TabSluzby) return prvniSluzby();
    if (!upravy()) nactiZakazku(false);
}
