/*
 * Keeps one rental contract in s_ and moves it between the database, the detail page and the write
 * jobs of the rentals service. nacti fills s_, ukaz paints it, and prectiHlavu with prectiRadky
 * bring the typed values back before prepocti counts the sums. Saving goes through
 * KontrolaPredZap, which refreshes s_ from the page, and then PripravZapis, which hands a copy of
 * s_ to the write job. Cancelling and ending a contract reread it first and run their own jobs.
 * The flag zobrazuji_ marks changes made by the code itself, so that the signal handlers do not
 * take them for the user's typing.
 */
#include "books/bunkytabulky.h"
#include "stock/pronajem/forms43.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/pohyb/vratky.h"
#include "stock/pronajem/formse2.h"
#include "stock/pronajem/formse9.h"
#include "platform/memtable/memtable.h"
#include "stock/tisk/protokoly.h"
#include "stock/tisk/tiskfakt.h"

using namespace stock::najem;

namespace {

// Shows a quantity with no needless decimals: "2,5000" becomes "2,5" and "10,0000" becomes "10".
// Cutting zeros stops at the comma, so the zero of a whole 10 survives; only then is a comma left
// at the end dropped.
QString mnoz43(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}
// Zero and negative numbers show as an empty field, so a contract without an invoice or a cash
// document does not display a 0.
QString cislo43(int64_t n) { return n > 0 ? QString::number(n) : QString(); }

db::Database& firma43() { return DataModule1->pFIBDBData; }

} // namespace

// The detail widgets are created with TabList2 as their parent, so the base constructor must have
// set up that page before postavDetail runs.
TFormS43::TFormS43(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS43"));
    Tabulka = "S027";
    postavDetail();
}

TFormS43::~TFormS43() = default;

void TFormS43::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int radek = 0;
    // Both helpers capture radek by reference, so each ++radek below moves the labels and the
    // edits that follow to the next grid row together.
    auto edit = [&](const char* jmeno, int sloupec) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, sloupec);
        return e;
    };
    auto popisek = [&](const char* text, int sloupec) { g->addWidget(new QLabel(QString::fromUtf8(text), TabList2), radek, sloupec); };
    popisek("Nájemní smlouva číslo", 0);
    EditDoklad = edit("DBEditDoklad", 1);
    popisek("Datum zapůjčení", 2);
    EditDatum = edit("DBEditDatum", 3);
    ++radek;
    popisek("Firma", 0);
    EditNazevDO = edit("DBEditNazevDO", 1);
    popisek("Zapůjčeno do/způsob", 2);
    EditDatPred = edit("DBEditDatPred", 3);
    ComboSazba3 = new QComboBox(TabList2);
    ComboSazba3->setObjectName(QStringLiteral("ComboSazba3"));
    // The position in this list is what the contract stores as sazba3Typ, and ukaz turns the
    // stored number back into a position. Reordering the kinds would therefore change the meaning
    // of contracts already saved.
    for (const char* d : kDruhySazby) ComboSazba3->addItem(QString::fromUtf8(d));
    g->addWidget(ComboSazba3, radek, 4);
    ++radek;
    popisek("Jméno", 0);
    EditJmeno = edit("DBEditJmeno", 1);
    popisek("Skutečně vráceno", 2);
    EditDatUkon = edit("DBEditDatUkon", 3);
    ++radek;
    popisek("Ulice, č.p.", 0);
    EditUlice = edit("DBEditUlice", 1);
    popisek("Dny / hodiny / ks", 2);
    EditDny = edit("DBEditDny", 3);
    EditHod = edit("DBEditHod", 4);
    EditKs = edit("DBEditKs", 5);
    ++radek;
    popisek("Místo / PSČ", 0);
    EditMisto = edit("DBEditMisto", 1);
    EditPSC = edit("DBEditPSC", 2);
    popisek("Kauce ", 3);
    EditKauce = edit("DBEditKauce", 4);
    ++radek;
    popisek("Číslo OP", 0);
    EditCisloOP = edit("DBEditCisloOP", 1);
    popisek("Nájem / sleva", 2);
    EditNajem = edit("DBEditNajem", 3);
    EditSleva = edit("DBEditSleva", 4);
    ++radek;
    popisek("Email", 0);
    EditEmail = edit("DBEditEmail", 1);
    popisek("Vyúčtování celkem ", 2);
    EditCelkem = edit("DBEditCelkem", 3);
    ++radek;
    popisek("Telefon / mobil", 0);
    EditTelefon = edit("DBEditTelefon", 1);
    EditMobil = edit("DBEditMobil", 2);
    popisek("Daň.doklad / způsob", 3);
    EditFaktura = edit("DBEditFaktura", 4);
    EditTypV = edit("DBEditTypV", 5);
    ++radek;
    popisek("IČO / DIČ", 0);
    EditICO = edit("DBEditICO", 1);
    EditDIC = edit("DBEditDIC", 2);
    popisek("Doklad / pokl.výpis", 3);
    EditDoklad2 = edit("DBEditDoklad2", 4);
    EditVypis = edit("DBEditVypis", 5);
    ++radek;
    popisek("Pronajal", 0);
    EditPronajal = edit("DBEditPronajal", 1);
    popisek("Nájem vyúčtoval", 2);
    EditVyuctoval = edit("DBEditVyuctoval", 3);
    btnUkonceni = new QPushButton(QStringLiteral("Ukončení nájmu"), TabList2);
    btnUkonceni->setObjectName(QStringLiteral("btnUkonceni"));
    btnUkonceni->setStyleSheet(QStringLiteral("color: red;"));
    // Neither Tab nor a click gives the button the keyboard focus, so it stays out of the way when
    // the user walks through the fields.
    btnUkonceni->setFocusPolicy(Qt::NoFocus);
    g->addWidget(btnUkonceni, radek, 5);
    connect(btnUkonceni, &QPushButton::clicked, this, [this] { btnUkonceniClick(); });
    // the end, the sums and the settlement's numbers are counted, never typed
    for (QLineEdit* e : {EditDatUkon, EditKauce, EditNajem, EditSleva, EditCelkem, EditFaktura, EditTypV, EditDoklad2,
                         EditVypis, EditPronajal, EditVyuctoval, EditDoklad})
        e->setFocusPolicy(Qt::ClickFocus);
    postavRadky(obal);
}

void TFormS43::postavRadky(QVBoxLayout* obal)
{
    auto* poznamky = new QGridLayout;
    obal->addLayout(poznamky);
    poznamky->addWidget(new QLabel(QStringLiteral("Poznámka ke smlouvě"), TabList2), 0, 0);
    poznamky->addWidget(new QLabel(QStringLiteral("Poznámka k předmětu pronájmu"), TabList2), 0, 1);
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    MemoPoznamka1 = new QPlainTextEdit(TabList2);
    MemoPoznamka1->setObjectName(QStringLiteral("DBMemoA21"));
    for (QPlainTextEdit* m : {MemoPoznamka, MemoPoznamka1}) {
        m->setMaximumHeight(60);
        m->setTabChangesFocus(true);
    }
    poznamky->addWidget(MemoPoznamka, 1, 0);
    poznamky->addWidget(MemoPoznamka1, 1, 1);
    CRDBGridA21 = new QTableWidget(0, PocetSloupcu, TabList2);
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    CRDBGridA21->setHorizontalHeaderLabels({QStringLiteral("Číslo položky"), QStringLiteral("Název"), QStringLiteral("Popis"),
                                            QStringLiteral("MJ"), QStringLiteral("Evidenční číslo"), QStringLiteral("Množství"),
                                            QStringLiteral("Sazba/den"), QStringLiteral("Sazba/hod"), QStringLiteral("Sazba 3"),
                                            QStringLiteral("Kauce"), QStringLiteral("Čárový kód")});
    CRDBGridA21->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(CRDBGridA21, 1);
    // The signal also comes when the code itself writes a cell. bunkaZmenena therefore relies on
    // zobrazuji_ being set around every fill of the grid.
    connect(CRDBGridA21, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    // MemoPoznamka1 is one editor shared by all the lines, so its text has to be put away before
    // the next note replaces it. Going from row 0 to row 2 stores the text in radky[0] and then
    // shows radky[2]; the empty row at the end has no line in s_ and shows an empty note.
    connect(CRDBGridA21, &QTableWidget::currentCellChanged, this, [this](int r, int, int predchozi, int) {
        if (zobrazuji_) return;
        // the note follows the current line
        if (predchozi >= 0 && predchozi < int(s_.radky.size()) && upravy())
            s_.radky[size_t(predchozi)].poznamka1 = MemoPoznamka1->toPlainText();
        zobrazuji_ = true;
        MemoPoznamka1->setPlainText(r >= 0 && r < int(s_.radky.size()) ? s_.radky[size_t(r)].poznamka1 : QString());
        zobrazuji_ = false;
    });
    // leaving the start or the planned return counts the days and hours again
    for (QLineEdit* e : {EditDatum, EditDatPred, EditKs})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!upravy() || zobrazuji_) return;
            QString chyba;
            // An unreadable date or piece count only skips the recount here. The message is left
            // to KontrolaPredZap, so the user can leave a half-filled field without being stopped.
            if (!prectiHlavu(chyba)) return;
            prepocti();
        });
    connect(EditNazevDO, &QLineEdit::editingFinished, this, [this] { firmaZadana(); });
    // only what the user typed is looked up, not what a chosen firm brought
    connect(EditMisto, &QLineEdit::textEdited, this, [this] { mistoPsano_[0] = true; });
    connect(EditPSC, &QLineEdit::textEdited, this, [this] { mistoPsano_[1] = true; });
    connect(EditMisto, &QLineEdit::editingFinished, this, [this] { mistoZadano(false); });
    connect(EditPSC, &QLineEdit::editingFinished, this, [this] { mistoZadano(true); });
    connect(ComboSazba3, &QComboBox::currentIndexChanged, this, [this](int i) {
        // ukaz sets the combo from code and that raises the same signal, hence the test of
        // zobrazuji_.
        if (!upravy() || zobrazuji_) return;
        s_.hlava.sazba3Typ = i;
    });
}

// Offers matching firms for the typed name and copies the chosen one into the page. Leaving the
// field with the name already held in s_ does nothing, so just passing through it does not open
// the picker again.
void TFormS43::firmaZadana()
{
    if (!upravy() || zobrazuji_) return;
    const QString t = EditNazevDO->text().trimmed();
    if (t.isEmpty() || t == s_.hlava.nazevDO) return;
    // "ab" offers the firms starting so, "abc" those containing it, "+" finds by the company number
    const TVybranaHodnota v = VyberHodnotu(t.toUpper(), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           stock::pohyb::HledanyOdberatel(t), false);
    if (!v.prijato) {
        // a name the address book does not know stays as typed
        s_.hlava.nazevDO = t;
        return;
    }
    const QVariantMap& r = v.radek;
    // A column the picked row does not have reads as an empty string, the same as an empty column,
    // so both cases are handled by one isEmpty test.
    const auto pole = [&r](const char* sloupec) { return r.value(QLatin1String(sloupec)).toString().trimmed(); };
    s_.hlava.nazevDO = pole("NAZEV").isEmpty() ? v.hodnota.trimmed() : pole("NAZEV");
    EditNazevDO->setText(s_.hlava.nazevDO);
    // the firm's address and numbers where the book holds them
    const std::pair<QLineEdit*, const char*> adresa[] = {{EditUlice, "ULICE"}, {EditMisto, "MISTO"}, {EditPSC, "PSC"},
                                                          {EditICO, "ICO"},     {EditDIC, "DIC"},     {EditTelefon, "TELEFON1"},
                                                          {EditEmail, "ADRESAEMAIL"}};
    // An empty column in the book leaves what the user typed. Only the edits are filled here;
    // s_.hlava takes the values at the next prectiHlavu.
    for (const auto& [e, sloupec] : adresa)
        if (!pole(sloupec).isEmpty()) e->setText(pole(sloupec));
}

// Returns 0 when the list is not open or has no row. The callers use a zero number to mean that
// there is no contract to work with.
int64_t TFormS43::dokladSeznamu() const
{
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

// Replaces the whole of s_, including anything typed and not yet saved, so callers use it while
// browsing or before an edit starts. The stored state comes in one read-only transaction that
// lives just for this call.
void TFormS43::nacti(int64_t doklad)
{
    // a window brought up while the program closes reads nothing
    if (!firma43().connected()) {
        s_ = {};
        return;
    }
    db::Transaction tr(firma43(), db::Transaction::ReadOnly);
    tr.start();
    s_ = NactiSmlouvu(tr, doklad);
}

// Paints all of s_ on the page under zobrazuji_, then the sums, and finally sets what may be
// edited. The blank entry row is added last, because setRowCount first cuts the grid down to the
// lines of s_.
void TFormS43::ukaz()
{
    zobrazuji_ = true;
    const HlavaNajmu& h = s_.hlava;
    EditDoklad->setText(cislo43(h.doklad));
    EditDatum->setText(TextCasu(h.datum));
    EditNazevDO->setText(h.nazevDO);
    EditJmeno->setText(h.jmeno);
    EditUlice->setText(h.ulice);
    EditMisto->setText(h.misto);
    EditPSC->setText(h.psc);
    EditCisloOP->setText(h.cisloOP);
    EditEmail->setText(h.email);
    EditDatPred->setText(TextCasu(h.datPred));
    // The clamp keeps an out-of-range stored kind from clearing the combo: 7 would show as 4 and
    // -1 as 0.
    ComboSazba3->setCurrentIndex(qBound(0, h.sazba3Typ, 4));
    EditDatUkon->setText(TextCasu(h.datUkon));
    EditTelefon->setText(h.telefon);
    EditMobil->setText(h.mobil);
    EditICO->setText(h.ico);
    EditDIC->setText(h.dic);
    EditFaktura->setText(cislo43(h.faktura));
    EditTypV->setText(h.typV);
    EditDoklad2->setText(cislo43(h.doklad2));
    EditVypis->setText(cislo43(h.vypis));
    // the users by their names; the settling one only once the contract is settled
    const auto jmeno = [](int cu) { return FormH02 && cu >= 0 ? FormH02->VratUdajUzivatele(cu, 1).trimmed() : QString(); };
    // The lender is named for a stored contract and for a new one being entered; with no contract
    // at all the field stays empty, although cu then still holds some value.
    EditPronajal->setText(h.doklad > 0 || bF2 ? jmeno(h.cu) : QString());
    EditVyuctoval->setText(h.datUkon.isValid() && !h.zrusena() ? jmeno(h.cu2) : QString());
    MemoPoznamka->setPlainText(h.poznamka);
    CRDBGridA21->setRowCount(int(s_.radky.size()));
    for (int r = 0; r < int(s_.radky.size()); ++r) {
        const RadekNajmu& x = s_.radky[size_t(r)];
        NastavTextBunky(CRDBGridA21, r, sCislo, x.cislo);
        NastavTextBunky(CRDBGridA21, r, sNazev, x.nazev);
        NastavTextBunky(CRDBGridA21, r, sPopis, x.popis);
        NastavTextBunky(CRDBGridA21, r, sMJ, x.mj);
        NastavTextBunky(CRDBGridA21, r, sEvidCis, x.evidCis);
        NastavTextBunky(CRDBGridA21, r, sMnoz, mnoz43(x.mnoz));
        NastavTextBunky(CRDBGridA21, r, sSazba1, TextKc(x.sazba1));
        NastavTextBunky(CRDBGridA21, r, sSazba2, TextKc(x.sazba2));
        NastavTextBunky(CRDBGridA21, r, sSazba3, TextKc(x.sazba3));
        NastavTextBunky(CRDBGridA21, r, sKauce, TextKc(x.kauce));
    }
    MemoPoznamka1->setPlainText(s_.radky.empty() ? QString() : s_.radky.front().poznamka1);
    zobrazuji_ = false;
    ukazSoucty();
    if (upravy()) pridejPrazdny();
    nastavPristup();
}

// The flag is restored to its former value and not simply cleared, so a caller that is itself in
// the middle of painting keeps its protection.
void TFormS43::ukazSoucty()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const HlavaNajmu& h = s_.hlava;
    EditDny->setText(TextCeleho(h.dny));
    EditHod->setText(TextCeleho(h.hod));
    EditKs->setText(TextCeleho(h.ks));
    EditKauce->setText(TextKc(h.kauce));
    EditNajem->setText(TextKc(h.najem));
    EditSleva->setText(TextKc(h.sleva));
    EditCelkem->setText(TextKc(h.celkem));
    zobrazuji_ = z;
}

// Gives the user a place to enter the next item. The row exists only in the grid: its index equals
// s_.radky.size(), which is how naplnRadek recognises that a line is to be appended. Left blank,
// it is skipped by prectiRadky.
void TFormS43::pridejPrazdny()
{
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const int r = CRDBGridA21->rowCount();
    CRDBGridA21->setRowCount(r + 1);
    for (int c = 0; c < PocetSloupcu; ++c) NastavTextBunky(CRDBGridA21, r, c, {});
    zobrazuji_ = z;
}

// The first group follows the editing state, while the second is read-only in every state because
// its values are counted or come from the settlement. Ending the rental is offered only outside
// editing, since btnUkonceniClick reloads s_ and would throw away unsaved input.
void TFormS43::nastavPristup()
{
    const bool u = upravy();
    for (QLineEdit* e : {EditDatum, EditNazevDO, EditJmeno, EditUlice, EditMisto, EditPSC, EditCisloOP, EditEmail, EditDatPred,
                         EditTelefon, EditMobil, EditICO, EditDIC, EditDny, EditHod, EditKs})
        e->setReadOnly(!u);
    for (QLineEdit* e : {EditDoklad, EditDatUkon, EditKauce, EditNajem, EditSleva, EditCelkem, EditFaktura, EditTypV, EditDoklad2,
                         EditVypis, EditPronajal, EditVyuctoval})
        e->setReadOnly(true);
    ComboSazba3->setEnabled(u);
    MemoPoznamka->setReadOnly(!u);
    MemoPoznamka1->setReadOnly(!u);
    CRDBGridA21->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    btnUkonceni->setEnabled(!u);
}

// Routes a change typed into the grid. An item number or a barcode starts a lookup that may open a
// picker and repaint the whole grid, so it waits for the next turn of the event loop; the other
// columns are read and counted at once.
void TFormS43::bunkaZmenena(int r, int c)
{
    if (zobrazuji_ || !upravy()) return;
    // the line is filled once the cell's editor has closed
    if (c == sCislo) {
        QTimer::singleShot(0, this, [this, r] { polozkaZadana(r); });
        return;
    }
    if (c == sCarKod) {
        QTimer::singleShot(0, this, [this, r] { kodZadan(r); });
        return;
    }
    QString chyba;
    int rr = 0, cc = 0;
    // A cell that cannot be read leaves the lines and the sums as they were, without a message.
    // The same check in KontrolaPredZap reports it and puts the cursor on the cell.
    if (!prectiRadky(chyba, rr, cc)) return;
    prepocti();
}

// Turns the typed item number into a filled line. The text is first tried as an exact number; only
// when that fails does the picker offer candidates, and the number chosen there goes through the
// same NajdiPolozku, so both ways end with the same kind of record.
void TFormS43::polozkaZadana(int r)
{
    const QString text = TextBunky(CRDBGridA21, r, sCislo);
    if (text.isEmpty()) return;
    std::optional<PolozkaNajmu> p;
    {
        // The enclosing block ends the transaction object's life before the picker can open, so no
        // transaction is held while the user is choosing.
        db::Transaction tr(firma43(), db::Transaction::ReadOnly);
        tr.start();
        p = NajdiPolozku(tr, TS001.SkladPron, text);
    }
    if (!p) {
        // not found as typed: the picker offers the items it may mean
        const auto [dotaz, hledany] = DotazPolozkyNajmu(text);
        const TVybranaHodnota v = hledany.isEmpty() ? TVybranaHodnota{}
                                                    : VyberHodnotu(hledany, QStringLiteral("CISLO"), QStringLiteral("S010"), dotaz,
                                                                   false, {{QStringLiteral("S"), hledany}});
        const QString cislo = v.prijato ? v.radek.value(QStringLiteral("CISLO")).toString().trimmed() : QString();
        if (!cislo.isEmpty()) {
            db::Transaction tr(firma43(), db::Transaction::ReadOnly);
            tr.start();
            p = NajdiPolozku(tr, TS001.SkladPron, cislo);
        }
    }
    if (!p) {
        if (!text.startsWith(QLatin1Char('*'))) ui::ShowMessage(QStringLiteral("Položka %1 není v číselníku položek !").arg(text.toUpper()));
        zobrazuji_ = true;
        // Puts back the number the line had, or a blank on the entry row. Without zobrazuji_ this
        // write would raise cellChanged and start another lookup of the restored number.
        NastavTextBunky(CRDBGridA21, r, sCislo, r < int(s_.radky.size()) ? s_.radky[size_t(r)].cislo : QString());
        zobrazuji_ = false;
        return;
    }
    naplnRadek(r, *p);
}

// Finds the item by its code in the rental warehouse and fills the line just as a typed number
// would. The cell is emptied before the search, with zobrazuji_ set so that the emptying does not
// call this method again.
void TFormS43::kodZadan(int r)
{
    const QString kod = KodZeCtecky(TextBunky(CRDBGridA21, r, sCarKod));
    // the code is only the way to the card, never stored
    zobrazuji_ = true;
    NastavTextBunky(CRDBGridA21, r, sCarKod, {});
    zobrazuji_ = false;
    if (kod.isEmpty()) return;
    // The warehouse is part of the query's parameters, so the search is tied to the rental stock
    // set in TS001.
    const TVybranaHodnota v = VyberHodnotu(kod, QStringLiteral("CARKOD"), QStringLiteral("S011"), DotazKoduNajmu(), false,
                                           {{QStringLiteral("KOD"), kod}, {QStringLiteral("SKLAD"), int(TS001.SkladPron)}});
    const QString cislo = v.prijato ? v.radek.value(QStringLiteral("CISLO")).toString().trimmed() : QString();
    std::optional<PolozkaNajmu> p;
    if (!cislo.isEmpty()) {
        db::Transaction tr(firma43(), db::Transaction::ReadOnly);
        tr.start();
        p = NajdiPolozku(tr, TS001.SkladPron, cislo);
    }
    if (!p) return ui::ShowMessage(QStringLiteral("Čárový kód %1 nemá žádná položka skladu pronájmu !").arg(kod));
    naplnRadek(r, *p);
}

// Completes the town and the post code from each other. The two directions differ: a typed post
// code fills the town only when the town is empty, while a typed town takes both values from the
// picked row.
void TFormS43::mistoZadano(bool psc)
{
    // The flag is read and cleared in one step, before any return and before the picker opens. If
    // the picker takes the focus and editingFinished comes a second time, that call finds false
    // and stops.
    const bool psano = std::exchange(mistoPsano_[psc ? 1 : 0], false);
    if (!upravy() || zobrazuji_ || !psano) return;
    QLineEdit* e = psc ? EditPSC : EditMisto;
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(t, psc ? QStringLiteral("PSC") : QStringLiteral("MISTO"),
                                           psc ? QStringLiteral("HS06P") : QStringLiteral("HS06N"), QLatin1Char('#') + t, false);
    (psc ? s_.hlava.psc : s_.hlava.misto) = t;
    if (!v.prijato) return;
    const QString misto = v.radek.value(QStringLiteral("MISTO")).toString().trimmed();
    const QString cislo = v.radek.value(QStringLiteral("PSC")).toString().trimmed();
    zobrazuji_ = true;
    if (psc) {
        if (!cislo.isEmpty()) EditPSC->setText(cislo);
        // a town typed stays; an empty one comes from the post code
        if (EditMisto->text().trimmed().isEmpty() && !misto.isEmpty()) EditMisto->setText(misto);
    } else {
        if (!misto.isEmpty()) EditMisto->setText(misto);
        if (!cislo.isEmpty()) EditPSC->setText(cislo);
    }
    // Read back from the edits, so s_ holds exactly what the page shows after the choice,
    // including a town that was kept as typed.
    s_.hlava.misto = EditMisto->text().trimmed();
    s_.hlava.psc = EditPSC->text().trimmed();
    zobrazuji_ = false;
}

// Builds the line from the item's card and puts it at row r, then recounts and repaints. The rates
// depend on the kind now selected in ComboSazba3 and on the level from the settings.
void TFormS43::naplnRadek(int r, const PolozkaNajmu& p)
{
    RadekNajmu n = RadekZPolozky(p, ComboSazba3->currentIndex(), UrovneZNastaveni());
    if (r < int(s_.radky.size())) {
        // Exchanging the item on an existing line keeps its registration number and its note;
        // everything else, the quantity included, comes from the new item.
        n.evidCis = s_.radky[size_t(r)].evidCis;
        n.poznamka1 = s_.radky[size_t(r)].poznamka1;
        s_.radky[size_t(r)] = n;
    } else {
        // On the entry row this changes nothing: with two lines r is 2, the size stays 2 and the
        // new line becomes radky[2]. For a row further down it pads the gap with empty lines, so
        // that the index in s_ matches the grid.
        s_.radky.resize(size_t(r));
        s_.radky.push_back(n);
    }
    SpoctiSoucty(s_, TS001.PronUhrNaj == 1);
    ukaz();
    CRDBGridA21->setCurrentCell(r, sEvidCis);
}

// Reads the heading into s_.hlava and returns false with a message in chyba at the first bad
// value. The fields are written as they are read, so after a failure those before it already hold
// the new values.
bool TFormS43::prectiHlavu(QString& chyba)
{
    HlavaNajmu& h = s_.hlava;
    // The second argument supplies the time when only a date is typed. Correcting just the day of
    // a contract that began at 10:30 keeps 10:30; a contract with no start yet takes the current
    // time of day.
    const auto datum = CtiDatumCas(EditDatum->text(), h.datum.isValid() ? h.datum.time() : programtime::timeOfDay());
    if (!datum) {
        chyba = QStringLiteral("Chybně zadané datum zapůjčení !");
        return false;
    }
    // The start must be stored before the planned return is read, because the return borrows its
    // time of day from h.datum.
    h.datum = *datum;
    if (EditDatPred->text().trimmed().isEmpty()) {
        h.datPred = {};
    } else {
        // a planned return typed without a time takes the start's time of day
        const auto pred = CtiDatumCas(EditDatPred->text(), h.datum.time());
        if (!pred) {
            chyba = QStringLiteral("Chybně zadané datum vrácení !");
            return false;
        }
        h.datPred = *pred;
    }
    bool ok = false;
    const int ks = EditKs->text().trimmed().isEmpty() ? 0 : EditKs->text().trimmed().toInt(&ok);
    // ok stays false for an empty field, since nothing was converted, so emptiness is tested first
    // and counts as 0. Accepted values run from 0 to 100000 inclusive.
    if (!EditKs->text().trimmed().isEmpty() && (!ok || ks < 0 || ks > 100000)) {
        chyba = QStringLiteral("Chybně zadané množství !");
        return false;
    }
    h.ks = Currency::fromInt(ks);
    h.nazevDO = EditNazevDO->text().trimmed();
    h.jmeno = EditJmeno->text().trimmed();
    h.ulice = EditUlice->text().trimmed();
    h.misto = EditMisto->text().trimmed();
    h.psc = EditPSC->text().trimmed();
    h.cisloOP = EditCisloOP->text().trimmed();
    h.email = EditEmail->text().trimmed();
    h.telefon = EditTelefon->text().trimmed();
    h.mobil = EditMobil->text().trimmed();
    h.ico = EditICO->text().trimmed();
    h.dic = EditDIC->text().trimmed();
    h.poznamka = MemoPoznamka->toPlainText();
    h.sazba3Typ = ComboSazba3->currentIndex();
    // The kind's text is stored next to its number only for positions above 0; the first entry is
    // saved with an empty text.
    h.sazba3Text = h.sazba3Typ > 0 ? ComboSazba3->currentText() : QString();
    return true;
}

// Reads the grid into a new list and exchanges it for s_.radky only when every cell is valid, so a
// bad cell never leaves the lines half updated. On failure radek and sloupec point to the cell,
// and otherwise they are left untouched.
bool TFormS43::prectiRadky(QString& chyba, int& radek, int& sloupec)
{
    const int aktualni = CRDBGridA21->currentRow();
    // The note is not a grid column and is normally stored when the current line changes, so the
    // note still open in the editor has to be fetched here.
    if (aktualni >= 0 && aktualni < int(s_.radky.size())) s_.radky[size_t(aktualni)].poznamka1 = MemoPoznamka1->toPlainText();
    std::vector<RadekNajmu> radky;
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r) {
        // Starting from the existing line carries over what the grid does not show, such as
        // poznamka1; a fresh record would lose it.
        RadekNajmu x = r < int(s_.radky.size()) ? s_.radky[size_t(r)] : RadekNajmu{};
        x.cislo = TextBunky(CRDBGridA21, r, sCislo).toUpper();
        x.nazev = TextBunky(CRDBGridA21, r, sNazev);
        x.popis = TextBunky(CRDBGridA21, r, sPopis);
        x.mj = TextBunky(CRDBGridA21, r, sMJ);
        x.evidCis = TextBunky(CRDBGridA21, r, sEvidCis);
        const std::pair<int, Currency*> castky[] = {{sMnoz, &x.mnoz}, {sSazba1, &x.sazba1}, {sSazba2, &x.sazba2},
                                                    {sSazba3, &x.sazba3}, {sKauce, &x.kauce}};
        for (const auto& [c, cil] : castky) {
            const auto v = CtiCastku(TextBunky(CRDBGridA21, r, c));
            // Quantity and deposit must not be below zero, while for the three rates it is enough
            // that the text can be read.
            if (!v || (c == sKauce && *v < Currency()) || (c == sMnoz && *v < Currency())) {
                chyba = c == sMnoz ? QStringLiteral("Chybně zadané množství !") : QStringLiteral("Chybně zadaná částka !");
                radek = r;
                sloupec = c;
                return false;
            }
            *cil = *v;
        }
        // a line without its name and description is no lent item
        if (x.nazev.isEmpty() && x.popis.isEmpty()) continue;
        radky.push_back(x);
    }
    s_.radky = radky;
    return true;
}

// The order matters: the days and hours are renewed first, the sums are counted over the contract
// that holds them, and only then are the results shown. The argument false goes with a running
// rental; btnUkonceniClick passes true after it has set the end.
void TFormS43::prepocti()
{
    NaplnDnyHod(s_.hlava, false);
    SpoctiSoucty(s_, TS001.PronUhrNaj == 1);
    ukazSoucty();
}

// Page 1 is the detail. While browsing, coming to it rereads the contract under the list's cursor;
// during editing the read is skipped, because it would overwrite s_ with the stored state.
void TFormS43::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nacti(dokladSeznamu());
        ukaz();
    }
    if (upravy()) EditDatum->setFocus();
}

void TFormS43::StartProhlizeni()
{
    if (PageControl1->currentIndex() == 1) {
        nacti(dokladSeznamu());
        ukaz();
    }
    nastavPristup();
}

// Prepares the page for both a new contract and a correction, with bF2 deciding which. A new one
// starts from an empty s_ with the present time, the default rate kind, the current user and a
// proposed number; a correction starts from the stored contract.
void TFormS43::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    if (bF2) {
        s_ = {};
        s_.hlava.datum = QDateTime(programtime::today(), programtime::timeOfDay());
        s_.hlava.sazba3Typ = qBound(0, int(TS001.PronSaz3Typ), 4);
        s_.hlava.cu = TH002.CU;
        {
            db::Transaction tr(firma43(), db::Transaction::ReadOnly);
            tr.start();
            s_.hlava.doklad = NavrhCislaSmlouvy(tr);
        }
    } else {
        nacti(dokladSeznamu());
    }
    // Remembered before the user can change the lines, since PripravZapis passes it on as the
    // former deposit. For a new contract it is the deposit of an empty one.
    kaucePredOpravou_ = s_.hlava.kauce;
    ukaz();
    EditDatum->setFocus();
    EditDatum->selectAll();
}

void TFormS43::btnOpravitClick(QObject* sender)
{
    // Read again from the database so that the test below sees a settlement or a cancel made since
    // the list was loaded. With no contract selected the number is 0 and the decision is left to
    // the base class.
    nacti(dokladSeznamu());
    if (s_.hlava.doklad > 0 && (s_.hlava.datUkon.isValid() || s_.hlava.zrusena()))
        return ui::ShowMessage(QStringLiteral("Smlouva již byla vyúčtována - nelze ji opravit !"));
    TFormH90::btnOpravitClick(sender);
}

// Decides whether the contract may be saved; any refusal shows its reason and sets chybaZap. The
// heading and the lines are read first, then the rental warehouse is checked, and KontrolaSmlouvy
// comes last so that it judges freshly counted sums.
void TFormS43::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    QString chyba;
    int r = 0, c = 0;
    auto odmitni = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        chybaZap = true;
    };
    if (!prectiHlavu(chyba)) return odmitni(chyba);
    if (!prectiRadky(chyba, r, c)) {
        odmitni(chyba);
        CRDBGridA21->setCurrentCell(r, c);
        return;
    }
    {
        db::Transaction tr(firma43(), db::Transaction::ReadOnly);
        tr.start();
        if (!SkladExistuje(tr, TS001.SkladPron))
            return odmitni(QStringLiteral("Sklad pronajímaných předmětů %1 neexistuje !").arg(TS001.SkladPron));
    }
    prepocti();
    const QString k = KontrolaSmlouvy(s_);
    if (!k.isEmpty()) return odmitni(k);
}

// Replaces the job given by the base with the contract's own write, keeping only the list
// reference from u. The data sits in a shared pointer because the job runs after this method has
// returned.
void TFormS43::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    zapsana_ = 0;
    auto z = std::make_shared<ZapisSmlouvy>();
    z->smlouva = s_;
    z->nova = bF2;
    z->predchoziKauce = kaucePredOpravou_;
    z->uhradaPriPredani = TS001.PronUhrNaj == 1;
    z->cu = TH002.CU;
    TUkonKnihy zapis = UkonZapisuSmlouvy(z);
    // Saved from the old job before the assignment below overwrites u as a whole.
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    // Wraps the service's work so that the number is taken only after it has run, when z holds the
    // contract as written. If the work throws, klic1, zapsana_ and dokoncit keep their values and
    // btnZapsatClick prints nothing. The caller's dokoncit is captured by reference and must still
    // exist when the job runs.
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->smlouva.hlava.doklad);
        zapsana_ = z->smlouva.hlava.doklad;
        dokoncit = true;
    };
}

void TFormS43::btnZapsatClick(QObject* sender)
{
    zapsana_ = 0;
    TFormH90::btnZapsatClick(sender);
    // Still being in editing, or having no number from the write job, means that nothing was
    // saved, so nothing is printed.
    if (upravy() || zapsana_ <= 0) return;
    const int64_t doklad = zapsana_;
    zapsana_ = 0;
    // the contract goes to the renter at once, two copies
    if (FormS01) stock::TiskNajSmlouvy(FormS01->Ramec(), QString::number(doklad), 21, 2);
    if (TS001.PronUhrNaj == 1) {
        Smlouva s;
        {
            db::Transaction tr(firma43(), db::Transaction::ReadOnly);
            tr.start();
            // The contract is loaded again into a local variable because the document number
            // doklad2 is needed as the database holds it after the write.
            s = NactiSmlouvu(tr, doklad);
        }
        const bool pp = TS002.TypProdPP > 10;
        // The question is asked only when pp holds and PPDotazTisk is 1; in the other cases the
        // document is printed straight away.
        if (s.hlava.doklad2 > 0 && (!pp || TS002.PPDotazTisk != 1 || ui::Question(QStringLiteral("Vytisknout doklad ?"))))
            stock::TiskFakt(QString::number(s.hlava.doklad2), pp ? 31 : 21, 1, pp, false, QString());
    }
}

void TFormS43::TestZrusit(bool& zrusit)
{
    // a contract is never deleted: it is cancelled and keeps its row
    zrusit = false;
    // The checks and the question below should speak of the contract as it is stored now, not as
    // it was when last shown.
    nacti(dokladSeznamu());
    const HlavaNajmu& h = s_.hlava;
    if (h.doklad == 0) return;
    const QString chyba = KontrolaZruseni(h);
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    if (!ui::Question(QStringLiteral("Opravdu provést zrušení nájemní smlouvy ? \rSmlouva číslo..... ") + QString::number(h.doklad)
                      + QStringLiteral("\rJméno zákazníka... ") + h.jmeno + QStringLiteral("\rZaplacena kauce... ") + TextKc(h.kauce)))
        return;
    // h refers into s_, which the reload after the job overwrites, so the job gets its own copy.
    auto zrus = std::make_shared<HlavaNajmu>(h);
    if (!ProvedUkon(UkonZruseni(zrus))) return;
    ui::ShowMessage(QStringLiteral("Nájemní smlouva č.%1 byla zrušena !").arg(h.doklad));
    // The number is passed by value, so nacti may replace s_ although h.doklad lives inside it.
    nacti(h.doklad);
    ukaz();
}

// Ends a running rental or corrects an end already made. The end and the sums are prepared in s_,
// the dialog lets the user adjust them, and its result goes to the write job through k. Nothing is
// stored until ProvedUkon.
void TFormS43::btnUkonceniClick()
{
    if (upravy()) return;
    nacti(dokladSeznamu());
    if (s_.hlava.doklad == 0) return;
    if (s_.hlava.zrusena()) return ui::ShowMessage(QStringLiteral("Smlouva byla zrušena !"));
    const bool uhrada = TS001.PronUhrNaj == 1;
    auto k = std::make_shared<Ukonceni>();
    k->uhradaPriPredani = uhrada;
    k->cu = TH002.CU;
    if (!s_.hlava.datUkon.isValid()) {
        s_.hlava.datUkon = programtime::now();
    } else {
        if (!ui::Question(QStringLiteral("Nájem již byl ukončen ke dni ") + s_.hlava.datUkon.toString(QStringLiteral("dd.MM.yyyy"))
                          + QStringLiteral(" !\rOpravit ukončení nájmu ?")))
            return;
        k->oprava = true;
    }
    NaplnDnyHod(s_.hlava, true);
    // A correction opens with the sums stored at the first settlement. Only a first end counts
    // them, and when the rent was not paid at the handover the total is then replaced by the one
    // from CelkemUkonceni.
    if (!k->oprava) {
        SpoctiSoucty(s_, uhrada);
        if (!uhrada) s_.hlava.celkem = CelkemUkonceni(s_.hlava);
    }
    TFormSE2 d(s_, uhrada, this);
    if (SpustDialog(d) != QDialog::Accepted) {
        // s_ already carries the prepared end and sums, so giving up in the dialog has to bring
        // back the stored contract.
        nacti(s_.hlava.doklad);
        ukaz();
        return;
    }
    k->hlava = d.smlouva().hlava;
    const int tisk = d.tisk();
    const bool hotovo = ProvedUkon(UkonUkonceni(k));
    // The list and the detail are refreshed whether or not the job succeeded, so the window shows
    // the database state in both cases; the messages and the print follow only after success.
    btnObnovitClick(nullptr);
    nacti(k->hlava.doklad);
    ukaz();
    if (!hotovo) return;
    if (uhrada) {
        QString zprava = QStringLiteral("Smlouva byla ukončena !");
        // The reminder to return the deposit appears at the first end only, and only for a deposit
        // above zero; a later correction does not repeat it.
        if (!k->oprava && k->hlava.kauce > Currency())
            zprava += QStringLiteral("\rNájemci vraťte kauci ve výši ") + TextKc(k->hlava.kauce) + QStringLiteral(" Kč !");
        ui::ShowMessage(zprava);
        return;
    }
    // k is shared with the job, so its document number is read only after the job has run. A zero
    // tisk or a zero number prints nothing.
    if (tisk > 0 && k->doklad > 0) stock::TiskFakt(QString::number(k->doklad), tisk == 2 ? 31 : 21, 1, tisk == 2, false, QString());
}

// Setting konecTisk to true reports the print as dealt with here, for either report and also for a
// name that matches neither. The name is compared trimmed and in capitals, so "tskpron1 " still
// matches.
void TFormS43::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString r = rname.trimmed().toUpper();
    if (r == QLatin1String("TSKPRON1")) {
        konecTisk = true;
        // Printing follows the list's cursor and not s_, which may still hold a contract shown
        // earlier.
        const int64_t d = dokladSeznamu();
        if (d > 0 && FormS01) stock::TiskNajSmlouvy(FormS01->Ramec(), QString::number(d), zpus, 1);
        return;
    }
    konecTisk = true;
    if (r == QLatin1String("TSKPRON3")) prehledPronajmu(zpus, rname);
}

void TFormS43::prehledPronajmu(int zpus, const QString& rname)
{
    // the current stock month
    const int obdobi = TS001.Obdobi > 0 ? int(TS001.Obdobi) : programtime::today().year() * 100 + programtime::today().month();
    // The period is a year and month in one number: 202402 gives 1 February 2024, and one month on
    // less one day gives 29 February, so the length of the month needs no table. A month outside 1
    // to 12 is clamped, so 202400 starts in January.
    const QDate od(obdobi / 100, qBound(1, obdobi % 100, 12), 1);
    TFormSE9 d(od, od.addMonths(1).addDays(-1), this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Created at the first overview and then kept by the window, because the print job receives
    // only a plain pointer to it.
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    {
        db::Transaction tr(firma43(), db::Transaction::ReadOnly);
        tr.start();
        NactiPrehled(tr, d.datum1, d.datum2, d.doklad1, d.doklad2, *tisk_);
    }
    if (tisk_->IsEmpty()) return ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), QStringLiteral("Přehled pronájmu"),
                                  QStringLiteral("Datum vyúčtování %1 - %2").arg(d.EditDatum1->text(), d.EditDatum2->text()),
                                  d.EditDatum1->text(), d.EditDatum2->text(), d.EditDoklad1->text(), d.EditDoklad2->text()};
    uloha.radky = tisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Only a description is registered here; the window itself is created by otevri when the book is
// opened. The table named here is the same one the constructor puts into Tabulka, so the two have
// to change together.
void RegistrujKnihuPronajmu()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS43"),
        .tabulka = QStringLiteral("S027"),
        .prikaz = QStringLiteral("mnuKnihaPron"),
        .titulek = QStringLiteral("Kniha pronájmu"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS43>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
