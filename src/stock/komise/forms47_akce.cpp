// The consignment book's action menu, its page "Komisní prodej" and its prints.
#include "books/bunkytabulky.h"
#include "stock/komise/forms47.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/komise/tiskkomise.h"
#include "stock/pronajem/najem.h"

using namespace stock::komise;
using stock::najem::CtiCastku;
using stock::najem::CtiDatumCas;
using stock::najem::TextKc;

namespace {

// An invalid date gives empty text, so a message built from it shows nothing in its place.
QString den47a(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

// "Přehled prodeje komisního zboží": what the sales overview is printed for.
class TFormSK21 : public QDialog {
public:
    // Builds the fields and buttons and proposes the year held in TS001 as the sale period. The
    // constructor sets every pointer member, which is why they carry no initial value below. The
    // choices themselves reach vyber only in accept().
    TFormSK21(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FormSK21"));
        setWindowTitle(QStringLiteral("Přehled prodeje komisního zboží"));
        auto* l = new QVBoxLayout(this);
        auto* f = new QFormLayout;
        l->addLayout(f);
        // Builds one "from – to" row. The two edits come in as references to the member pointers,
        // so the call both creates the fields and stores them in the dialog. The captions are
        // UTF-8 with diacritics, the object names plain Latin-1.
        const auto dvojice = [&](const char* popis, const char* j1, const char* j2, QLineEdit*& e1, QLineEdit*& e2) {
            e1 = new QLineEdit(this);
            e1->setObjectName(QLatin1String(j1));
            e2 = new QLineEdit(this);
            e2->setObjectName(QLatin1String(j2));
            auto* h = new QHBoxLayout;
            h->addWidget(e1);
            h->addWidget(e2);
            f->addRow(QString::fromUtf8(popis), h);
        };
        dvojice("Datum prodeje", "EditDatum1", "EditDatum2", EditDatum1, EditDatum2);
        dvojice("Datum smlouvy", "EditDatSplat1", "EditDatSplat2", EditDatSplat1, EditDatSplat2);
        dvojice("Číslo smlouvy", "EditDoklad1", "EditDoklad2", EditDoklad1, EditDoklad2);
        dvojice("Číslo položky", "EditCislo1", "EditCislo2", EditCislo1, EditCislo2);
        EditJmeno = new QLineEdit(this);
        EditJmeno->setObjectName(QStringLiteral("EditJmeno"));
        f->addRow(QStringLiteral("Jméno komitenta"), EditJmeno);
        EditPopis = new QLineEdit(this);
        EditPopis->setObjectName(QStringLiteral("EditPopis"));
        f->addRow(QStringLiteral("Popis položky"), EditPopis);
        ComboPoradi = new QComboBox(this);
        ComboPoradi->setObjectName(QStringLiteral("ComboPoradi"));
        // The position in this list is the value handed on: accept() stores currentIndex() in
        // vyber.poradi, so "Datumu prodeje" is 0, "Jména komitenta" 1 and "Popisu položky" 2. An
        // entry put in between would shift the numbers behind it.
        ComboPoradi->addItems({QStringLiteral("Datumu prodeje"), QStringLiteral("Jména komitenta"), QStringLiteral("Popisu položky")});
        f->addRow(QStringLiteral("Třídit podle"), ComboPoradi);
        EditDatum1->setText(TS001.Datum0101.toString(QStringLiteral("dd.MM.yyyy")));
        EditDatum2->setText(TS001.Datum3112.toString(QStringLiteral("dd.MM.yyyy")));
        auto* b = new QHBoxLayout;
        l->addLayout(b);
        btnOK = new QPushButton(QStringLiteral("OK"), this);
        btnOK->setObjectName(QStringLiteral("btnOK"));
        auto* storno = new QPushButton(QStringLiteral("Storno"), this);
        storno->setObjectName(QStringLiteral("btnStorno"));
        b->addWidget(btnOK);
        b->addWidget(storno);
        connect(btnOK, &QPushButton::clicked, this, &TFormSK21::accept);
        connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    }

    // Reads the fields into vyber and closes the dialog only when all of them can be read. Each
    // refusal returns before QDialog::accept(), so the window stays open with what was typed. The
    // caller reads vyber after an accepted dialog.
    void accept() override
    {
        const auto datum = [](QLineEdit* e, bool povinne, QDate& cil) {
            if (e->text().trimmed().isEmpty() && !povinne) return true;
            const auto d = CtiDatumCas(e->text());
            if (d) cil = d->date();
            return d.has_value();
        };
        // The sale dates must be filled in, the contract dates may stay empty; text that is no
        // date is refused in either pair.
        if (!datum(EditDatum1, true, vyber.datum1) || !datum(EditDatum2, true, vyber.datum2) ||
            !datum(EditDatSplat1, false, vyber.datSplat1) || !datum(EditDatSplat2, false, vyber.datSplat2))
            return ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
        // Both flags start as true because an empty field never calls toLongLong and counts as 0.
        // "12" gives 12, while "12a" clears the flag and is refused together with negative
        // numbers.
        bool ok1 = true, ok2 = true;
        vyber.doklad1 = EditDoklad1->text().trimmed().isEmpty() ? 0 : EditDoklad1->text().trimmed().toLongLong(&ok1);
        vyber.doklad2 = EditDoklad2->text().trimmed().isEmpty() ? 0 : EditDoklad2->text().trimmed().toLongLong(&ok2);
        if (!ok1 || !ok2 || vyber.doklad1 < 0 || vyber.doklad2 < 0) return ui::ShowMessage(QStringLiteral("Chybně zadané číslo smlouvy !"));
        vyber.cislo1 = EditCislo1->text();
        vyber.cislo2 = EditCislo2->text();
        vyber.jmeno = EditJmeno->text();
        vyber.popis = EditPopis->text();
        vyber.poradi = ComboPoradi->currentIndex();
        QDialog::accept();
    }

    QLineEdit *EditDatum1, *EditDatum2, *EditDatSplat1, *EditDatSplat2, *EditDoklad1, *EditDoklad2, *EditCislo1, *EditCislo2,
        *EditJmeno, *EditPopis;
    QComboBox* ComboPoradi;
    QPushButton* btnOK;
    VyberPrehledu vyber;
};

// Builds the page of the desk sales: the filter on top, the grid under it. The rows come only with
// "Načíst položky"; opening the page fills in no more than the filter.
void TFormS47::postavProdej()
{
    TabList3 = new QWidget(PageControl1);
    TabList3->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabList3, QStringLiteral("Komisní prodej"));
    auto* obal = new QVBoxLayout(TabList3);
    auto* h = new QHBoxLayout;
    obal->addLayout(h);
    const auto edit = [&](const char* popis, const char* jmeno) {
        h->addWidget(new QLabel(QString::fromUtf8(popis), TabList3));
        auto* e = new QLineEdit(TabList3);
        e->setObjectName(QLatin1String(jmeno));
        h->addWidget(e);
        return e;
    };
    EditVypis = edit("Pokladní výpis", "EditVypis");
    EditDatum1 = edit("Datum od", "EditDatum1");
    EditDatum2 = edit("do", "EditDatum2");
    CheckBoxBezCeny = new QCheckBox(QStringLiteral("bez nákupní ceny"), TabList3);
    CheckBoxBezCeny->setObjectName(QStringLiteral("CheckBoxBezCeny"));
    CheckBoxBezCeny->setChecked(true);
    h->addWidget(CheckBoxBezCeny);
    btnNaplnS022K1 = new QPushButton(QStringLiteral("Načíst položky"), TabList3);
    btnNaplnS022K1->setObjectName(QStringLiteral("btnNaplnS022K1"));
    h->addWidget(btnNaplnS022K1);
    GridProdej = new QTableWidget(0, PocetSloupcuProdeje, TabList3);
    GridProdej->setObjectName(QStringLiteral("CRDBGridS022K1"));
    // The captions stand in the order of SloupecProdeje, as do the cells in ukazProdeje(). A new
    // column has to be added in all three places.
    GridProdej->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Doklad"), QStringLiteral("Řádek"),
                                           QStringLiteral("Výpis"), QStringLiteral("Popis"), QStringLiteral("Množství"),
                                           QStringLiteral("Prodejní cena"), QStringLiteral("Nákupní cena"), QStringLiteral("Poznámka")});
    GridProdej->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(GridProdej, 1);
    connect(btnNaplnS022K1, &QPushButton::clicked, this, [this] { btnNaplnS022K1Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // the first showing proposes the current cash statement and the firm's year
        if (!naProdeji() || !EditDatum1->text().isEmpty()) return;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // Only a proposal: the transaction is read-only, and when there is no number the field
        // stays empty, which the loading takes as "any statement".
        const int64_t vypis = NavrhVypisu(tr, TS002.KnihaPokl);
        EditVypis->setText(vypis > 0 ? QString::number(vypis) : QString());
        EditDatum1->setText(TS001.Datum0101.toString(QStringLiteral("dd.MM.yyyy")));
        EditDatum2->setText(TS001.Datum3112.toString(QStringLiteral("dd.MM.yyyy")));
    });
}

// Reads the filter, loads the matching sale lines into prodeje_ and shows them. The grid and
// prodeje_ are replaced together, because prectiProdeje() later pairs them by row number.
void TFormS47::btnNaplnS022K1Click()
{
    // Loading while a contract or the prices are being edited would throw away what was typed in
    // the grid, so the command does nothing then.
    if (upravy()) return;
    VyberProdeju v;
    // The card number under which consignment goods are sold at the desk comes from the settings
    // record in FormS01. If it is empty, nothing can be told apart as consignment goods, so the
    // query is skipped and the list stays empty.
    v.cisloKomis = FormS01 ? FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed() : QString();
    const auto d1 = CtiDatumCas(EditDatum1->text()), d2 = CtiDatumCas(EditDatum2->text());
    if (!d1 || !d2) return ui::ShowMessage(QStringLiteral("Chybně zadané datum !"));
    v.datum1 = d1->date();
    v.datum2 = d2->date();
    bool ok = true;
    v.vypis = EditVypis->text().trimmed().isEmpty() ? 0 : EditVypis->text().trimmed().toLongLong(&ok);
    if (!ok || v.vypis < 0) return ui::ShowMessage(QStringLiteral("Chybně zadané číslo výpisu !"));
    v.bezCeny = CheckBoxBezCeny->isChecked();
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        prodeje_ = v.cisloKomis.isEmpty() ? std::vector<NakupProdeje>{} : NactiProdeje(tr, v);
    }
    ukazProdeje();
    // Set for an empty result too: it says that a loading took place, not that it found something.
    prodejeNacteny_ = true;
    if (prodeje_.empty())
        return ui::ShowMessage(QStringLiteral("Nebyla nalezena žádná položka prodaného komisního zboží bez zadané nákupní ceny !"));
    GridProdej->setFocus();
}

// Rewrites the whole grid from prodeje_, row r from element r. The cell texts are listed in the
// order of SloupecProdeje, because the loop uses the column number as their index.
void TFormS47::ukazProdeje()
{
    // Raised for the time the code itself writes the cells and dropped at the end, so that filling
    // can be told from typing.
    zobrazuji_ = true;
    GridProdej->setRowCount(int(prodeje_.size()));
    for (int r = 0; r < int(prodeje_.size()); ++r) {
        const NakupProdeje& n = prodeje_[size_t(r)];
        const QString bunky[PocetSloupcuProdeje] = {n.datum.toString(QStringLiteral("dd.MM.yyyy")), QString::number(n.doklad),
                                                    QString::number(n.radek), n.vypis > 0 ? QString::number(n.vypis) : QString(),
                                                    n.popis, n.mnoz.toString(2, QLatin1Char(',')), TextKc(n.pcenaD),
                                                    TextKc(n.cena), n.poznamka2};
        for (int c = 0; c < PocetSloupcuProdeje; ++c) {
            NastavTextBunky(GridProdej, r, c, bunky[c]);
            // only the purchase price and the note are typed
            if (QTableWidgetItem* i = GridProdej->item(r, c); i && c != pCena && c != pPoznamka2)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        }
    }
    zobrazuji_ = false;
}

// Takes the typed prices and notes back into prodeje_. It stops at the first price that cannot be
// read or is negative and reports its row through radek; zero is accepted. puvCena is left as
// loaded, since UkonNakupu() finds the changed lines by comparing it with cena.
bool TFormS47::prectiProdeje(QString& chyba, int& radek)
{
    for (int r = 0; r < GridProdej->rowCount() && r < int(prodeje_.size()); ++r) {
        const auto c = CtiCastku(TextBunky(GridProdej, r, pCena));
        if (!c || *c < Currency()) {
            chyba = QStringLiteral("Chybně zadaná nákupní cena !");
            radek = r;
            return false;
        }
        prodeje_[size_t(r)].cena = *c;
        prodeje_[size_t(r)].poznamka2 = TextBunky(GridProdej, r, pPoznamka2);
    }
    return true;
}

// Ends the contracts marked in the list or, with none marked, the current one. Only the single
// contract is loaded and tested for an earlier end. The right to correct contracts is tested here
// first, which is why UkonUkonceni() gets true.
void TFormS47::OznacitUkoncene()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S141"), QStringLiteral("F9")))
        return ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravě komisionářských smluv !"));
    std::vector<int64_t> doklady;
    for (const QString& k : f5key)
        if (k.trimmed().toLongLong() > 0) doklady.push_back(k.trimmed().toLongLong());
    const QString den = TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy"));
    if (doklady.empty()) {
        nacti(dokladSeznamu());
        if (s_.doklad == 0) return;
        if (s_.datUkon.isValid()) return ui::ShowMessage(QStringLiteral("Smlouva je již ukončena !"));
        doklady.push_back(s_.doklad);
        if (!ui::Question(QStringLiteral("Opravdu označit smlouvu č.%1 ke dni %2 jako ukončenou ?").arg(s_.doklad).arg(den))) return;
    } else if (!ui::Question(QStringLiteral("Opravdu označit označené smlouvy (%1) ke dni %2 jako ukončené ?").arg(doklady.size()).arg(den))) {
        return;
    }
    // The end date is TH002.DatumZapis, the same day the question showed, not the computer's date.
    if (!ProvedUkon(UkonUkonceni(doklady, TH002.DatumZapis, true))) return;
    klic1 = QString::number(doklady.front());
    btnObnovitClick(nullptr);
}

// Pays out the purchase price of all goods of the contract that are sold and not yet paid. With
// goods at 500 sold, 300 sold and paid, and 200 unsold, the question asks about 500. The sum here
// serves the question only; UkonVyplaty() counts and sums again inside its transaction.
void TFormS47::VyplaceniNakCeny()
{
    nacti(dokladSeznamu());
    if (s_.doklad == 0) return;
    Currency soucet;
    int pocet = 0;
    for (const PolozkaKomise& p : s_.polozky)
        if (p.datProd.isValid() && !p.datVypl.isValid()) {
            soucet += p.cena;
            ++pocet;
        }
    if (pocet == 0) return ui::ShowMessage(QStringLiteral("Komis.smlouva č.%1 neobsahuje žádnou nevyplacenou položku !").arg(s_.doklad));
    if (!ui::Question(QStringLiteral("Provést vyplacení nákupní ceny (%1 Kč) ?").arg(TextKc(soucet)))) return;
    // The order is shared with the work, which writes the voucher number into it. That is how
    // cisloVyplaty is known here for the print once ProvedUkon() has succeeded.
    auto v = std::make_shared<VyplataKomise>();
    v->doklad = s_.doklad;
    v->kniha = TS002.KnihaSPok;
    v->cu = TH002.CU;
    if (!ProvedUkon(UkonVyplaty(v))) return;
    klic1 = QString::number(v->doklad);
    btnObnovitClick(nullptr);
    nacti(v->doklad);
    ukaz();
    // the voucher goes on the receipt printer where the desk prints its receipts there
    const bool paragon = TS002.TypProdPP > 10;
    if (FormS01) TiskVyplaty(FormS01->Ramec(), v->cisloVyplaty, paragon ? 31 : 21, paragon);
}

// Returns one item (radek counted from 1) or, with 0, all unsold ones. An item already returned is
// refused; a sold one can still be returned, but only after an extra question whose default answer
// is No.
void TFormS47::VraceniPolozky(int radek)
{
    nacti(dokladSeznamu());
    if (s_.doklad == 0) return;
    if (radek > 0) {
        if (radek > int(s_.polozky.size())) return;
        // The goods are loaded in the order of RADEK and written numbered from 1 without gaps, so
        // row n is element n - 1. The same number then goes to UkonVraceni(), which looks for it
        // in RADEK.
        const PolozkaKomise& p = s_.polozky[size_t(radek - 1)];
        if (p.datVrac.isValid()) return ui::ShowMessage(QStringLiteral("Položka %1\rjiž byla vrácena %2").arg(p.popis, den47a(p.datVrac)));
        if (p.datProd.isValid() &&
            !ui::QuestionDefaultNo(QStringLiteral("Položka %1\rjiž byla prodána %2\rOpravdu provést vrácení položky ?").arg(p.popis, den47a(p.datProd))))
            return;
        if (!ui::Question(QStringLiteral("Vrátit komitentovi položku: %1 ?").arg(p.popis))) return;
    } else if (!ui::Question(QStringLiteral("Vrátit komitentovi všechny neprodané položky ?"))) {
        return;
    }
    auto v = std::make_shared<VraceniKomise>();
    v->doklad = s_.doklad;
    v->radek = radek;
    v->cu = TH002.CU;
    const bool hotovo = ProvedUkon(UkonVraceni(v));
    klic1 = QString::number(v->doklad);
    // The list and the detail are read again even when the work failed, so the window shows what
    // is stored now. Only the closing message depends on success.
    btnObnovitClick(nullptr);
    nacti(v->doklad);
    ukaz();
    if (!hotovo) return;
    ui::ShowMessage(QStringLiteral("Vrácení položek (%1) komitentovi bylo provedeno !").arg(v->vraceno) +
                    (v->ukoncena ? QStringLiteral("\rSmlouva byla ukončena !") : QString()));
}

// Chooses the print by the report name, compared trimmed and in capitals. konecTisk is true from
// the start and goes back to false only for a name not known here, so a cancelled dialog or a
// refused print also counts as handled.
void TFormS47::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString r = rname.trimmed().toUpper();
    konecTisk = true;
    if (!FormS01) return;
    if (r == QLatin1String("TKOMIS01")) {
        if (dokladSeznamu() > 0) TiskSmlouvy(FormS01->Ramec(), dokladSeznamu(), zpus);
    } else if (r == QLatin1String("TKOMIS02")) {
        // The contract is loaded first, because the row is then looked up in its goods. A row
        // outside them gives payout number 0 and so the same message as an unpaid item.
        nacti(dokladSeznamu());
        const int i = radekPolozky() - 1;
        const int64_t vyplata = i >= 0 && i < int(s_.polozky.size()) ? s_.polozky[size_t(i)].dokVypl : 0;
        if (vyplata <= 0) return ui::ShowMessage(QStringLiteral("Položka komisní smlouvy dosud nebyla vyplacena !"));
        const bool paragon = TS002.TypProdPP > 10;
        // Where receipts go to the receipt printer, way 22 is replaced by 31; any other way passes
        // unchanged.
        TiskVyplaty(FormS01->Ramec(), vyplata, paragon && zpus == 22 ? 31 : zpus, paragon);
    } else if (r == QLatin1String("TKOMIS11")) {
        TiskZboziNaProdejne(FormS01->Ramec(), zpus);
    } else if (r == QLatin1String("TKOMIS21")) {
        TFormSK21 d(this);
        if (SpustDialog(d) != QDialog::Accepted) return;
        TiskPrehleduProdeje(FormS01->Ramec(), d.vyber, zpus);
    } else {
        konecTisk = false;
    }
}
