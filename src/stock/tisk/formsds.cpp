/*
 * Shows the label rows in a grid, lets the user set the counts, headings and start position, and
 * prints them through a chosen template; a smaller dialog asks for the labels of one item. The
 * functions at the end are the entry points: they check the print right where one applies, and
 * otevri fills DatE1 before the dialog is shown. Printing rebuilds DatE2 from DatE1 and passes it
 * to the print job. The flag `zapis` is on just during the filling, so that the user can't add
 * rows in the grid.
 */
#include "stock/tisk/formsds.h"
#include <algorithm>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/provadecukonu.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/etikety.h"
#include "stock/tisk/etiketyarchu.h"
#include "stock/tisk/stitky.h"

TFormSDS::TFormSDS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDS"));
    setWindowTitle(QStringLiteral("Položky - tisk etiket"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    l->addWidget(PageControl1);

    auto* etikety = new QWidget(PageControl1);
    auto* le = new QVBoxLayout(etikety);
    DBGrid1 = new QTableView(etikety);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->installEventFilter(this);
    le->addWidget(DBGrid1);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Počáteční pozice tisku"), etikety));
    EditPozice = new QLineEdit(QStringLiteral("1"), etikety);
    EditPozice->setObjectName(QStringLiteral("EditPozice"));
    EditPozice->setMaxLength(5);
    EditPozice->setMaximumWidth(60);
    h->addWidget(EditPozice);
    CheckBoxJeden = new QCheckBox(QStringLiteral("Tisknout 1x štítek / položku"), etikety);
    CheckBoxJeden->setObjectName(QStringLiteral("CheckBoxJeden"));
    h->addWidget(CheckBoxJeden);
    h->addStretch();
    btnTisk = new QPushButton(QStringLiteral("Tisk etiket"), etikety);
    btnTisk->setObjectName(QStringLiteral("btnTisk"));
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), etikety);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    h->addWidget(btnTisk);
    h->addWidget(btnKonec);
    le->addLayout(h);
    PageControl1->addTab(etikety, QStringLiteral("Etikety"));

    auto* nastaveni = new QWidget(PageControl1);
    auto* ln = new QVBoxLayout(nastaveni);
    auto* g = new QGroupBox(QStringLiteral("Nadpisy údajů položek"), nastaveni);
    auto* f = new QFormLayout(g);
    const char* popisky[] = {"Číslo položky", "Název", "Popis", "MJ", "Cena bez DPH", "Cena s DPH", "Označení", "Čárový kód",
                             "Množství", "Váha"};
    // The captions, the edit boxes and NadpisyEtiket share one index, so the three have to keep
    // the same order and length.
    for (size_t i = 0; i < EditNadpis.size(); ++i) {
        EditNadpis[i] = new QLineEdit(QString::fromUtf8(stock::NadpisyEtiket[i].vychozi), g);
        EditNadpis[i]->setObjectName(QStringLiteral("EditNadpis%1").arg(i));
        EditNadpis[i]->setMaxLength(20);
        f->addRow(QString::fromUtf8(popisky[i]), EditNadpis[i]);
    }
    ln->addWidget(g);
    auto* gs = new QGroupBox(QStringLiteral("Nová šablona etiket"), nastaveni);
    auto* hs = new QHBoxLayout(gs);
    EditNova = new QLineEdit(gs);
    EditNova->setObjectName(QStringLiteral("EditNova"));
    btnNova = new QPushButton(QStringLiteral("Vytvořit šablonu"), gs);
    btnNova->setObjectName(QStringLiteral("btnNova"));
    btnNova->setEnabled(false);
    hs->addWidget(EditNova);
    hs->addWidget(btnNova);
    ln->addWidget(gs);
    ln->addStretch();
    PageControl1->addTab(nastaveni, QStringLiteral("Nastavení"));

    // The tables are defined once here, before a caller fills DatE1; DatE2 is defined again at
    // each print.
    stock::DefinujEtikety(DatE1);
    stock::DefinujTiskEtiket(DatE2);
    // a row may be added only while the caller fills the table
    DatE1.BeforeInsert = [this](MemTable&) {
        if (!zapis) MemTable::Abort();
    };
    NactiMenu();
    // The stored values replace the default texts set above, and a blank one leaves the default.
    // If the read fails, the error is logged and the dialog still opens with the headings it has
    // by then.
    try {
        for (size_t i = 0; i < EditNadpis.size(); ++i) {
            const QString t = VratParam(VlastnikInstalace, QLatin1String(stock::NadpisyEtiket[i].klic));
            if (!t.trimmed().isEmpty()) EditNadpis[i]->setText(t.left(20));
        }
        CheckBoxJeden->setChecked(VratParam(VlastnikInstalace, QLatin1String(stock::KlicJedenStitek)).trimmed() == QLatin1String("A"));
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSDS: ") + QString::fromUtf8(e.what()));
    }
    // Hidden unless the caller turns it on through ZobrazJedenStitek; the document labels are the
    // ones that use it.
    CheckBoxJeden->hide();
    // The textEdited signal comes from the user's typing and not from setText, so loading the
    // headings does not mark them as changed.
    for (QLineEdit* e : EditNadpis)
        connect(e, &QLineEdit::textEdited, this, [this] { nadpisyZmeneny_ = true; });
    // Here textChanged is used, because the clearing after a new template is made by code and has
    // to disable the button as well.
    connect(EditNova, &QLineEdit::textChanged, this, [this](const QString& t) { btnNova->setEnabled(!t.trimmed().isEmpty()); });
    connect(btnNova, &QPushButton::clicked, this, [this] { btnNovaClick(); });
    connect(btnTisk, &QPushButton::clicked, this, [this] { btnTiskClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Ticking sets the count of every row to 1; unticking does not bring the earlier counts back.
    // The handler is connected after the stored state has been loaded, so opening the dialog does
    // not run it.
    connect(CheckBoxJeden, &QCheckBox::toggled, this, [this](bool ano) {
        if (!ano || !CheckBoxJeden->isVisibleTo(this)) return;
        for (DatE1.First(); !DatE1.Eof(); DatE1.Next()) {
            DatE1.Edit();
            DatE1.FieldByName(QStringLiteral("POCET")).setAsInteger(1);
            if (!DatE1.Post()) DatE1.Cancel();
        }
        DatE1.First();
    });
    resize(860, 420);
}

TFormSDS::~TFormSDS() = default;

void TFormSDS::ZobrazJedenStitek(bool ano) { CheckBoxJeden->setVisible(ano); }

void TFormSDS::Zobraz()
{
    // A show event can come more than once, so the model, the columns and the connection are set
    // up the first time and then kept.
    if (Model) return;
    Model = new MemTableModel(&DatE1, this);
    const QStringList sloupce{QStringLiteral("POCET"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("POPIS"),
                              QStringLiteral("MJ"), QStringLiteral("PCENA"), QStringLiteral("PCENAD"), QStringLiteral("CARKOD")};
    const QStringList titulky{QStringLiteral("Počet"), QStringLiteral("Číslo"), QStringLiteral("Název"), QStringLiteral("Popis"),
                              QStringLiteral("MJ"), QStringLiteral("Cena"), QStringLiteral("Cena s DPH"), QStringLiteral("Čárový kód")};
    // Titles are paired with columns by position, so the two lists above have to stay the same
    // length and order.
    for (int i = 0; i < sloupce.size(); ++i) DatE1.fieldDef(DatE1.fieldIndex(sloupce.at(i))).displayLabel = titulky.at(i);
    // only the count is typed
    for (int f = 0; f < DatE1.fieldCount(); ++f) DatE1.fieldDef(f).readOnly = DatE1.fieldDef(f).name.toUpper() != QLatin1String("POCET");
    NastavFormatyPoli(DatE1);
    DBGrid1->setModel(Model);
    // the grid's columns as the installation laid them out, else our own
    if (RozvrhniMrizku(DBGrid1, Model, DatE1, QLatin1String(stock::MenuEtiket), QLatin1String(stock::MenuEtiket), QStringLiteral("A"), 2)
            .isEmpty())
        Model->setColumns(sloupce);
    // The view gets its selection model from setModel, so the connection has to come after it. It
    // keeps the table's cursor on the row that is current in the grid.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) DatE1.moveToShownRow(i.row()); });
}

void TFormSDS::NactiMenu()
{
    // The menu is emptied before the read. With no entries the range check in btnTiskClick ends
    // the print, so a failed read needs no message here.
    menu = {};
    pocetMenu = 0;
    try {
        TiskInit(QLatin1String(stock::MenuEtiket), menu, pocetMenu, MaxTiskIndex - 1);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSDS.NactiMenu: ") + QString::fromUtf8(e.what()));
    }
}

// The texts are taken as they stand in the boxes, in the order of NadpisyEtiket, so changes not
// yet stored are printed too.
QStringList TFormSDS::Nadpisy() const
{
    QStringList r;
    for (QLineEdit* e : EditNadpis) r << e->text();
    return r;
}

void TFormSDS::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Zobraz();
    DBGrid1->setFocus();
    // The cursor starts on the first count, the one column that can be typed in. An installation's
    // layout may lack that column; columnOf is then held at 0.
    if (Model && Model->rowCount() > 0)
        DBGrid1->setCurrentIndex(Model->index(0, std::max(0, Model->columnOf(QStringLiteral("POCET")))));
}

void TFormSDS::keyPressEvent(QKeyEvent* e)
{
    // Enter in the grid goes to the next row's count
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && DBGrid1->hasFocus() && Model) {
        const QModelIndex i = DBGrid1->currentIndex();
        if (i.isValid() && i.row() + 1 < Model->rowCount()) DBGrid1->setCurrentIndex(Model->index(i.row() + 1, i.column()));
        // The key is not passed on, even in the last row: QDialog would take Enter as a click on
        // its default button.
        return;
    }
    QDialog::keyPressEvent(e);
}

// Closing by the button or by Esc comes through here, so the settings are stored on both ways.
void TFormSDS::done(int r)
{
    ui::UkonciEditorBunky(DBGrid1);
    // Untouched headings are not written. A heading stored blank shows its default text the next
    // time the dialog opens.
    if (nadpisyZmeneny_)
        for (size_t i = 0; i < EditNadpis.size(); ++i)
            ZapisParam(VlastnikInstalace, QLatin1String(stock::NadpisyEtiket[i].klic), EditNadpis[i]->text());
    ZapisParam(VlastnikInstalace, QLatin1String(stock::KlicJedenStitek),
               CheckBoxJeden->isVisibleTo(this) && CheckBoxJeden->isChecked() ? QStringLiteral("A") : QStringLiteral("N"));
    QDialog::done(r);
}

void TFormSDS::btnTiskClick()
{
    // Ends the cell editor before the rows are read, as the last count may still be in it.
    ui::UkonciEditorBunky(DBGrid1);
    TDotazyOknem dotazy;
    // The position is checked before the print dialog opens, so a wrong one is reported at once
    // and the cursor returns to it.
    const int pozice = stock::PocatecniPozice(EditPozice->text());
    if (pozice < 0) {
        dotazy.Oznameni(QStringLiteral("Chybně zadaná počáteční pozice tisku \"") + EditPozice->text().trimmed()
                        + QStringLiteral("\" ! Zadejte celé číslo od 1 do ") + QString::number(stock::MaxPocatecniPozice)
                        + QStringLiteral("."));
        EditPozice->setFocus();
        return;
    }
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(menu, pocetMenu);
    d->setWindowTitle(QStringLiteral("Položky - tisk etiket"));
    // The first template is preselected.
    d->csestavy = 0;
    const int zpus = SpustDialog(*d);
    // A result up to 20 prints nothing; a higher one is passed on to SpustSestavu as the way to
    // print. The range check protects the index into `menu` below and also catches an empty menu.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= pocetMenu) {
        DBGrid1->setFocus();
        return;
    }
    const QString rname = menu[size_t(d->csestavy)].NAZEV.str().trimmed();
    // The counts are checked here, after the template has been chosen; a wrong one stops the print
    // before a job is made.
    const QString chyba = stock::SestavTiskEtiket(DatE1, pozice, Nadpisy(), DatE2);
    if (!chyba.isEmpty()) {
        dotazy.Oznameni(chyba);
        DBGrid1->setFocus();
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = rname;
    uloha.parametry = {rname, TH002.Nazev.str()};
    // The job holds a pointer to DatE2, which belongs to the dialog and so outlives the call.
    uloha.radky = &DatE2;
    uloha.kopie = d->SpinEditKopie->value();
    uloha.odStranky = d->SpinEditOd->value();
    uloha.doStranky = d->SpinEditDo->value();
    uloha.tiskarna = AktualniTiskarna();
    // A failed print is logged and shown, but the dialog stays open with its rows and counts,
    // ready for another try.
    try {
        SpustSestavu(uloha, zpus);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormSDS.btnTiskClick: ") + QString::fromUtf8(e.what()));
        dotazy.Oznameni(QString::fromUtf8(e.what()));
    }
    DBGrid1->setFocus();
}

void TFormSDS::btnNovaClick()
{
    const QString nazev = EditNova->text().trimmed();
    if (nazev.isEmpty()) return;
    TDotazyOknem dotazy;
    if (!dotazy.Otazka(QStringLiteral("Opravdu vytvořit novou šablonu ?\r") + nazev, true)) return;
    // the first template's text from its file when the catalogue has none
    QStringList vzor;
    // An empty list is acceptable here: its text is used just when the catalogue has none for
    // template 01.
    NactiSouborPredlohy(SouborPredlohy(QLatin1String(stock::PredponaSablonyEtiket) + QStringLiteral("01")), vzor, false);
    int cislo = 0;
    // The templates are kept in the system database, so this transaction is opened there and not
    // on the company data the label rows are read from.
    db::Transaction tr(DataModule1->pFIBDBSys);
    TProvadecUkonu provadec(tr);
    const TVysledekUkonu v = provadec.Proved(stock::UkonNoveSablonyEtiket(nazev, vzor.join(QLatin1Char('\n')), cislo),
                                             QLatin1String(stock::MenuEtiket));
    // After a refusal or an error the typed name stays in its box and can be corrected.
    if (!v.hotovo()) {
        dotazy.Oznameni(v.zprava);
        return;
    }
    // The menu is read again so that the new template is offered at the next print without
    // reopening the dialog.
    NactiMenu();
    EditNova->clear();
}

// Collects the choice and the count without checking them; TiskStitkuPolozky reads both from the
// closed dialog and judges the count.
TFormSEA::TFormSEA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEA"));
    setWindowTitle(QStringLiteral("Tisk etiket"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Tisknout"), this);
    auto* lg = new QVBoxLayout(g);
    RadioCarKod = new QRadioButton(QStringLiteral("Čárový kód"), g);
    RadioPopis = new QRadioButton(QStringLiteral("Technický popis"), g);
    RadioCarKod->setChecked(true);
    lg->addWidget(RadioCarKod);
    lg->addWidget(RadioPopis);
    l->addWidget(g);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Počet etiket:"), this));
    EditPocet = new QLineEdit(QStringLiteral("1"), this);
    EditPocet->setObjectName(QStringLiteral("EditPocet"));
    EditPocet->setMaxLength(10);
    h->addWidget(EditPocet);
    l->addLayout(h);
    auto* b = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk etiket"), this);
    btnZrusit = new QPushButton(QStringLiteral("Zrušit tisk"), this);
    b->addWidget(btnTisk);
    b->addWidget(btnZrusit);
    l->addLayout(b);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
}

namespace stock {

namespace {

// The order is that of the VAT types "1", "2" and "8", which the fill functions rely on by index.
std::array<double, 3> sazbyDPH() { return {TH002.DPH1, TH002.DPH2, TH002.DPH3}; }

bool pravoTisku(const QString& tabulka)
{
    // The right is asked for the table of the book the command belongs to. When there is no
    // FormH02, the question is skipped and the answer is true.
    if (FormH02 && !FormH02->PravoTab(tabulka, QStringLiteral("F6"))) {
        TDotazyOknem().Oznameni(QStringLiteral("Nemáte oprávnění pro tisk !"));
        return false;
    }
    return true;
}

// Fills the dialog's rows by `napln` in a read of its own, then shows it.
template <class F>
void otevri(QWidget* rodic, bool jeden, F&& napln)
{
    // The dialog is built first because DatE1 is its member; `napln` then writes straight into the
    // table the grid will show.
    TFormSDS d(rodic);
    d.ZobrazJedenStitek(jeden);
    d.zapis = true;
    try {
        VCteniFirmy([&](db::Transaction& tr) { napln(tr, d.DatE1); });
    } catch (const std::exception& e) {
        // After a failed read the dialog is dropped without being shown, so labels can't be
        // printed from a half-filled table.
        d.zapis = false;
        ZapisLog(QStringLiteral("TFormSDS: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    // Has to be off before the dialog is shown, since from then on BeforeInsert must turn new rows
    // away.
    d.zapis = false;
    d.DatE1.First();
    SpustDialog(d);
}

} // namespace

void TiskEtiketOznacenych(QWidget* rodic, const QStringList& cisla)
{
    if (!pravoTisku(QStringLiteral("S010"))) return;
    if (cisla.isEmpty()) {
        TDotazyOknem().Oznameni(QStringLiteral("Nejsou označené žádné položky pro tisk etiket !"));
        return;
    }
    otevri(rodic, false, [&](db::Transaction& tr, MemTable& e1) { NaplnEtiketyPolozek(tr, cisla, sazbyDPH(), e1); });
}

void TiskEtiketKaret(QWidget* rodic, const QStringList& klice)
{
    if (!pravoTisku(QStringLiteral("S011"))) return;
    if (klice.isEmpty()) {
        TDotazyOknem().Oznameni(QStringLiteral("Nejsou označené žádné položky pro tisk etiket !"));
        return;
    }
    // Asked before the rows are read, because the answer decides the counts that NaplnEtiketyKaret
    // writes.
    const bool podleZustatku = TDotazyOknem().Otazka(QStringLiteral("Nastavit počet štítků podle zůstatku ?"), false);
    otevri(rodic, false,
           [&](db::Transaction& tr, MemTable& e1) { NaplnEtiketyKaret(tr, klice, podleZustatku, sazbyDPH(), e1); });
}

void TiskEtiketDokladu(QWidget* rodic, qint64 doklad)
{
    if (!pravoTisku(QStringLiteral("S021"))) return;
    bool jeden = false;
    try {
        // The dialog's check box loads the same parameter, so the counts and the box agree when it
        // opens. If the read fails, the counts follow the quantities.
        jeden = VratParam(VlastnikInstalace, QLatin1String(KlicJedenStitek)).trimmed() == QLatin1String("A");
    } catch (const std::exception&) {
    }
    otevri(rodic, true, [&](db::Transaction& tr, MemTable& e1) {
        // NaplnEtiketyDokladu redefines the table it fills, which would replace the fields of
        // DatE1. It therefore gets a table of its own, and its rows are copied over.
        MemTable radky(QStringLiteral("ETIKETYDOKLADU"));
        NaplnEtiketyDokladu(tr, doklad, jeden, sazbyDPH(), radky);
        for (radky.First(); !radky.Eof(); radky.Next()) {
            try {
                e1.Append();
                KopirujVetu(e1, radky);
                if (!e1.Post()) e1.Cancel();
            } catch (const std::exception&) {
                // A row that can't be copied is left out and the next one is tried.
                if (e1.state() != MemTable::State::Browse) e1.Cancel();
            }
        }
    });
}

void TiskEtiketObjednavkyV(QWidget* rodic, qint64 evidCis)
{
    // An order without a valid number ends quietly, before the print right is asked for.
    if (evidCis <= 0 || !pravoTisku(QStringLiteral("S043"))) return;
    otevri(rodic, false, [&](db::Transaction& tr, MemTable& e1) { NaplnEtiketyObjednavky(tr, evidCis, sazbyDPH(), e1); });
}

void TiskStitkuPolozky(QWidget* rodic, const QString& cislo)
{
    if (cislo.trimmed().isEmpty()) return;
    TFormSEA d(rodic);
    // Cancelling prints nothing here, unlike the count in TiskEtiketPolozky, where it stands for
    // one label.
    if (SpustDialog(d) != QDialog::Accepted) return;
    TDotazyOknem dotazy;
    const int pocet = PocetStitku(d.EditPocet->text());
    if (pocet < 0) {
        dotazy.Oznameni(QStringLiteral("Chybně zadaný počet etiket \"") + d.EditPocet->text().trimmed()
                        + QStringLiteral("\" ! Zadejte celé číslo od 1 do ") + QString::number(MaxStitku) + QStringLiteral("."));
        return;
    }
    QString poznamka;
    const QString chyba = TiskStitku(cislo.trimmed(), d.RadioPopis->isChecked() ? ObsahStitku::TechnickyPopis : ObsahStitku::CarovyKod,
                                     pocet, poznamka);
    // The note and the error are independent, so both can appear after one print, the note first.
    if (!poznamka.isEmpty()) dotazy.Oznameni(poznamka);
    if (!chyba.isEmpty()) dotazy.Oznameni(chyba);
}

} // namespace stock
