/*
 * Keeps the consignment contracts of table S141: browsing, entry, correction and deletion on the
 * detail page, with a separate table for sales. The contract in hand lives in s_: nacti reads it
 * from the database, ukaz puts it into the fields and the grid, and KontrolaPredZap collects the
 * typed values back into it before PripravZapis copies it into the work that writes it. While an
 * edit runs, s_ belongs to the user, so following the list and opening the menu leave it alone.
 * The flag zobrazuji_ marks the program's own writes into the widgets, and idRadku_ ties the grid
 * rows to the stored goods lines.
 */
#include "books/bunkytabulky.h"
#include "stock/komise/forms47.h"
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/komise/tiskkomise.h"
#include "stock/pohyb/vratky.h"
#include "stock/pronajem/najem.h"

using namespace stock::komise;
using stock::najem::CtiCastku;
using stock::najem::CtiDatumCas;
using stock::najem::TextCasu;
using stock::najem::TextKc;

namespace {

db::Database& firma47() { return DataModule1->pFIBDBData; }
// Zero and negative numbers give an empty text, so a document that does not exist yet shows as a
// blank field and not as "0".
QString cislo47(int64_t n) { return n > 0 ? QString::number(n) : QString(); }
// An invalid date gives an empty text, which prectiHlavu reads back as no date.
QString den47(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Formats with four decimals and cuts the tail: 12.5 goes "12,5000" to "12,5", and 10 goes
// "10,0000" to "10," to "10".
QString mnoz47(Currency c)
{
    QString t = c.toString(4, QLatin1Char(','));
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    // The comma stops the loop above, so the zeros of the whole part survive; only then may the
    // comma itself go.
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    return t;
}

} // namespace

TFormS47::TFormS47(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS47"));
    Tabulka = "S141";
    postavDetail();
    postavProdej();
    postavMenu();
    // The detail follows the current row of the list only while it is on screen and nobody is
    // editing; a reload in the middle of an edit would replace the user's contract in s_.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 1 && !upravy()) {
            nacti(dokladSeznamu());
            ukaz();
        }
    });
}

TFormS47::~TFormS47() = default;

void TFormS47::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    int radek = 0;
    // Both helpers take radek by reference, so each ++radek below moves the following labels and
    // fields one grid row down.
    auto edit = [&](const char* jmeno, int sloupec) {
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(jmeno));
        g->addWidget(e, radek, sloupec);
        return e;
    };
    // The labels hold accented letters in UTF-8, hence fromUtf8 and not the Latin-1 conversion
    // that is enough for the object names.
    auto popisek = [&](const char* text, int sloupec) { g->addWidget(new QLabel(QString::fromUtf8(text), TabList2), radek, sloupec); };
    popisek("Komisionářská smlouva číslo", 0);
    EditDoklad = edit("DBEditDoklad", 1);
    popisek("Datum převzetí do komise", 2);
    EditDatum = edit("DBEditDatum", 3);
    ++radek;
    popisek("Firma", 0);
    EditNazevDO = edit("DBEditNazevDO", 1);
    popisek("Zapůjčeno do", 2);
    EditDatPred = edit("DBEditDatPred", 3);
    ++radek;
    popisek("Jméno", 0);
    EditJmeno = edit("DBEditJmeno", 1);
    popisek("Předmět vrácen", 2);
    EditDatUkon = edit("DBEditDatUkon", 3);
    ++radek;
    popisek("Ulice, č.p.", 0);
    EditUlice = edit("DBEditUlice", 1);
    popisek("Záloha", 2);
    EditZaloha = edit("DBEditZaloha", 3);
    ++radek;
    popisek("Místo / PSČ", 0);
    EditMisto = edit("DBEditMisto", 1);
    EditPSC = edit("DBEditPSC", 2);
    ++radek;
    popisek("IČO / DIČ", 0);
    EditICO = edit("DBEditICO", 1);
    EditDIC = edit("DBEditDIC", 2);
    popisek("Marže (procenta)", 3);
    EditMarzeProc = edit("DBEditMarzeProc", 4);
    ++radek;
    popisek("Telefon / mobil", 0);
    EditTelefon = edit("DBEditTelefon", 1);
    EditMobil = edit("DBEditMobil", 2);
    popisek("Email", 3);
    EditEmail = edit("DBEditEmail", 4);
    ++radek;
    popisek("Číslo OP/dat.nar.", 0);
    EditCisloOP = edit("DBEditCisloOP", 1);
    EditDatumNar = edit("DBEditDatumNar", 2);
    popisek("Místo narození", 3);
    EditMistoNar = edit("DBEditMistoNar", 4);
    ++radek;
    popisek("Do komise převzal", 0);
    EditPrevzal = edit("DBEditPrevzal", 1);
    // the number, the end and who took the goods over are the program's, never typed
    for (QLineEdit* e : {EditDoklad, EditDatUkon, EditPrevzal}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    postavRadky(obal);
}

void TFormS47::postavRadky(QVBoxLayout* obal)
{
    obal->addWidget(new QLabel(QStringLiteral("Poznámka ke smlouvě"), TabList2));
    MemoPoznamka = new QPlainTextEdit(TabList2);
    MemoPoznamka->setObjectName(QStringLiteral("DBMemoPoznamka"));
    MemoPoznamka->setMaximumHeight(60);
    MemoPoznamka->setTabChangesFocus(true);
    obal->addWidget(MemoPoznamka);
    CRDBGridA21 = new QTableWidget(0, PocetSloupcu, TabList2);
    CRDBGridA21->setObjectName(QStringLiteral("CRDBGridA21"));
    // The labels stand in the same order as the texts of the array bunky in ukaz; a new column has
    // to be added in both places and in the column constants.
    CRDBGridA21->setHorizontalHeaderLabels(
        {QStringLiteral("Řádek"), QStringLiteral("Číslo položky"), QStringLiteral("Popis"), QStringLiteral("MJ"),
         QStringLiteral("Množství"), QStringLiteral("Nákupní cena"), QStringLiteral("Odměna %"), QStringLiteral("Prodejní cena"),
         QStringLiteral("Poznámka k předmětu pronájmu"), QStringLiteral("Prodáno"), QStringLiteral("Doklad prodeje"),
         QStringLiteral("Vyplaceno"), QStringLiteral("Doklad výplaty"), QStringLiteral("Vráceno")});
    CRDBGridA21->horizontalHeader()->setStretchLastSection(true);
    obal->addWidget(CRDBGridA21, 1);
    // The signal also comes for cells the program fills, so bunkaZmenena leaves at once while
    // zobrazuji_ is set.
    connect(CRDBGridA21, &QTableWidget::cellChanged, this, [this](int r, int c) { bunkaZmenena(r, c); });
    // Qt sends editingFinished on leaving the field even when nothing was typed; firmaZadana
    // therefore compares the text with the last known name.
    connect(EditNazevDO, &QLineEdit::editingFinished, this, [this] { firmaZadana(); });
    // only what the user typed is looked up, not what a chosen firm brought
    connect(EditMisto, &QLineEdit::textEdited, this, [this] { mistoPsano_[0] = true; });
    connect(EditPSC, &QLineEdit::textEdited, this, [this] { mistoPsano_[1] = true; });
    connect(EditMisto, &QLineEdit::editingFinished, this, [this] { mistoZadano(false); });
    connect(EditPSC, &QLineEdit::editingFinished, this, [this] { mistoZadano(true); });
}

void TFormS47::postavMenu()
{
    // Wraps each menu action so that it asks about a running edit again when triggered; the
    // enabled state set on opening the menu may be out of date by then.
    const auto akce = [this](const char* jmeno, const char* text, auto prace) {
        QAction* a = MenuF8->addAction(QString::fromUtf8(text), this, [this, prace] {
            if (!upravy()) prace();
        });
        a->setObjectName(QLatin1String(jmeno));
        return a;
    };
    mnuF8_A1 = akce("mnuF8_A1", "Označit smlouvu jako ukončenou", [this] { OznacitUkoncene(); });
    mnuF8_A2 = akce("mnuF8_A2", "Vyplacení nákupní ceny", [this] { VyplaceniNakCeny(); });
    // The row is worked out at the click, not when the menu is built, and counts from 1; the next
    // action passes 0 for the whole contract.
    mnuF8_A3 = akce("mnuF8_A3", "Vrácení položky komitentovi", [this] { VraceniPolozky(radekPolozky()); });
    mnuF8_A4 = akce("mnuF8_A4", "Vrácení všech položek smlouvy", [this] { VraceniPolozky(0); });
    connect(MenuF8, &QMenu::aboutToShow, this, [this] {
        // the entry's contract is the user's until written: the menu does nothing then
        for (QAction* a : {mnuF8_A1, mnuF8_A2, mnuF8_A3, mnuF8_A4}) a->setEnabled(!upravy());
        if (upravy()) return;
        // The contract is read afresh on each opening, so the item named in the menu and the row
        // the actions use come from the stored state, even when the detail page was never shown.
        nacti(dokladSeznamu());
        const int r = radekPolozky();
        QString popis;
        // The position of an item comes from its address within the vector: r = 2 picks the
        // element with index 1. With no goods r is 0 and the name stays empty.
        for (const PolozkaKomise& p : s_.polozky)
            if (r > 0 && &p - s_.polozky.data() == r - 1) popis = p.popis;
        mnuF8_A3->setText(QStringLiteral("Vrácení položky ") + popis);
    });
}

// Returns 0 for a list that is closed, empty or without a current row; the callers take 0 as no
// contract.
int64_t TFormS47::dokladSeznamu() const
{
    if (!pFIBDataSet1 || !pFIBDataSet1->Active() || pFIBDataSet1->IsEmpty() || pFIBDataSet1->current() < 0) return 0;
    return pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
}

// Counts from 1, while the grid counts from 0: grid row 2 gives 3. A current row beyond the loaded
// goods falls back to 1, and a contract without goods gives 0.
int TFormS47::radekPolozky() const
{
    // the goods line the detail's grid stands on, else the first
    const int r = CRDBGridA21->currentRow();
    return r >= 0 && r < int(s_.polozky.size()) ? r + 1 : (s_.polozky.empty() ? 0 : 1);
}

bool TFormS47::naProdeji() const { return PageControl1->currentWidget() == TabList3; }

// Replaces s_ as a whole, so anything typed and not yet written is lost; without a connection an
// empty contract with number 0 remains.
void TFormS47::nacti(int64_t doklad)
{
    if (!firma47().connected()) {
        s_ = {};
        return;
    }
    db::Transaction tr(firma47(), db::Transaction::ReadOnly);
    tr.start();
    s_ = NactiSmlouvu(tr, doklad);
}

// Copies s_ into the widgets under zobrazuji_, because filling the cells would otherwise start the
// price calculation and add empty rows. The access rights are set last, once the rows exist.
void TFormS47::ukaz()
{
    zobrazuji_ = true;
    const SmlouvaKomise& s = s_;
    EditDoklad->setText(cislo47(s.doklad));
    EditDatum->setText(TextCasu(s.datum));
    // prectiHlavu holds the same pairs for the way back; a text field added to only one of the two
    // tables would be shown but not saved, or saved but not shown.
    const std::pair<QLineEdit*, const QString*> texty[] = {
        {EditNazevDO, &s.nazevDO}, {EditJmeno, &s.jmeno},     {EditUlice, &s.ulice},   {EditMisto, &s.misto},
        {EditPSC, &s.psc},         {EditICO, &s.ico},         {EditDIC, &s.dic},       {EditTelefon, &s.telefon},
        {EditMobil, &s.mobil},     {EditEmail, &s.email},     {EditCisloOP, &s.cisloOP}, {EditMistoNar, &s.mistoNar}};
    for (const auto& [e, t] : texty) e->setText(*t);
    EditDatumNar->setText(den47(s.datumNar));
    EditDatPred->setText(den47(s.datPred));
    EditDatUkon->setText(den47(s.datUkon));
    EditZaloha->setText(TextKc(s.zaloha));
    EditMarzeProc->setText(mnoz47(s.marzeProc));
    MemoPoznamka->setPlainText(s.poznamka);
    // A stored contract names the user it was written with, a new one the user logged in; -1
    // stands for neither and leaves the field empty.
    const int cu = s.doklad > 0 ? s.cu : (bF2 ? TH002.CU : -1);
    EditPrevzal->setText(FormH02 && cu >= 0 ? FormH02->VratUdajUzivatele(cu, 1).trimmed().left(30) : QString());
    CRDBGridA21->setRowCount(int(s.polozky.size()));
    // Rebuilt together with the rows, since prectiRadky finds the stored line of grid row r by
    // idRadku_[r].
    idRadku_.clear();
    for (int r = 0; r < int(s.polozky.size()); ++r) {
        const PolozkaKomise& p = s.polozky[size_t(r)];
        idRadku_.push_back(p.id);
        const QString bunky[PocetSloupcu] = {QString::number(r + 1), p.cislo, p.popis, p.mj, mnoz47(p.mnoz), TextKc(p.cena),
                                             mnoz47(p.proc), TextKc(p.pcenaD), p.poznamka2, den47(p.datProd), cislo47(p.faktura),
                                             den47(p.datVypl), cislo47(p.dokVypl), den47(p.datVrac)};
        for (int c = 0; c < PocetSloupcu; ++c) NastavTextBunky(CRDBGridA21, r, c, bunky[c]);
    }
    zobrazuji_ = false;
    nastavPristup();
}

// Sets both pages from the edit state and the current page, so it has to run again whenever either
// of them changes. At most one of the two tables is open for typing at a time.
void TFormS47::nastavPristup()
{
    const bool u = upravy() && !naProdeji();
    for (QLineEdit* e : {EditDatum, EditNazevDO, EditJmeno, EditUlice, EditMisto, EditPSC, EditICO, EditDIC, EditTelefon, EditMobil,
                         EditEmail, EditCisloOP, EditDatumNar, EditMistoNar, EditDatPred, EditZaloha, EditMarzeProc})
        e->setReadOnly(!u);
    MemoPoznamka->setReadOnly(!u);
    CRDBGridA21->setEditTriggers(u ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Browsing selects whole rows, as the menu works with a goods line; typing needs single cells.
    CRDBGridA21->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // what the sale, the payout and the return wrote is shown, never typed
    for (int c : {sRadek, sFaktura, sDatProd, sDatVypl, sDokVypl}) CRDBGridA21->setColumnHidden(c, u);
    CRDBGridA21->setColumnHidden(sDatVrac, u);
    const bool p = upravy() && naProdeji();
    GridProdej->setEditTriggers(p ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridProdej->setSelectionBehavior(p ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// Keeps the purchase price, the commission and the selling price of a row in step, and leaves a
// free row at the end of the grid.
void TFormS47::bunkaZmenena(int r, int c)
{
    if (zobrazuji_ || !upravy() || naProdeji()) return;
    // An amount that cannot be read comes back empty; the dependent price then stays as it was,
    // and the error is reported only on saving.
    const auto kc = [this, r](int s) { return CtiCastku(TextBunky(CRDBGridA21, r, s)); };
    std::optional<Currency> nova;
    int cil = -1;
    // the selling price follows the purchase price and the commission, the purchase price a typed selling price
    if (c == sCena || c == sProc) {
        const auto cena = kc(sCena), proc = kc(sProc);
        if (cena && proc) nova = ProdejniCena(*cena, *proc);
        cil = sPCenaD;
    } else if (c == sPCenaD) {
        const auto pcenaD = kc(sPCenaD), proc = kc(sProc);
        if (pcenaD && proc) nova = NakupniCena(*pcenaD, *proc);
        cil = sCena;
    }
    // Without the flag, writing the selling price would call this method again and recalculate the
    // purchase price from the rounded text the user has just typed against.
    zobrazuji_ = true;
    if (nova) NastavTextBunky(CRDBGridA21, r, cil, TextKc(*nova));
    zobrazuji_ = false;
    // Only a description in the last row brings a new one: with three rows, typing it in row index
    // 2 adds index 3, while a change in index 0 adds nothing.
    if (c == sPopis && r == CRDBGridA21->rowCount() - 1 && !TextBunky(CRDBGridA21, r, sPopis).isEmpty()) pridejPrazdny();
}

// The preset values alone do not make a goods line: prectiRadky skips the row until it has a
// description, so an unused last row does no harm.
void TFormS47::pridejPrazdny()
{
    const int r = CRDBGridA21->rowCount();
    zobrazuji_ = true;
    CRDBGridA21->setRowCount(r + 1);
    for (int c = 0; c < PocetSloupcu; ++c) NastavTextBunky(CRDBGridA21, r, c, {});
    NastavTextBunky(CRDBGridA21, r, sMJ, QStringLiteral("ks"));
    NastavTextBunky(CRDBGridA21, r, sMnoz, QStringLiteral("1"));
    NastavTextBunky(CRDBGridA21, r, sProc, mnoz47(TS001.KomisProc));
    NastavTextBunky(CRDBGridA21, r, sCena, TextKc(Currency()));
    NastavTextBunky(CRDBGridA21, r, sPCenaD, TextKc(Currency()));
    zobrazuji_ = false;
    // The id 0 marks a line not stored yet and keeps idRadku_ as long as the grid has rows.
    idRadku_.push_back(0);
}

void TFormS47::firmaZadana()
{
    if (!upravy() || zobrazuji_) return;
    const QString t = EditNazevDO->text().trimmed();
    // The name in s_ serves as the last one asked about, so passing through the field unchanged
    // does not open the selection again.
    if (t.isEmpty() || t == s_.nazevDO) return;
    // "ab" offers the firms starting so, "abc" those containing it, "+" finds by the company number
    const TVybranaHodnota v = VyberHodnotu(t.toUpper(), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                                           stock::pohyb::HledanyOdberatel(t), false);
    // Stored before the answer is known: when the user declines the offer, the typed name stands
    // and is not asked about a second time.
    s_.nazevDO = t;
    if (!v.prijato) return;
    const QVariantMap& r = v.radek;
    const auto pole = [&r](const char* sloupec) { return r.value(QLatin1String(sloupec)).toString().trimmed(); };
    // A selected row without a name falls back to the value the selection returned.
    s_.nazevDO = pole("NAZEV").isEmpty() ? v.hodnota.trimmed() : pole("NAZEV");
    zobrazuji_ = true;
    EditNazevDO->setText(s_.nazevDO);
    const std::pair<QLineEdit*, const char*> adresa[] = {{EditUlice, "ULICE"},      {EditMisto, "MISTO"},
                                                          {EditPSC, "PSC"},          {EditTelefon, "TELEFON1"},
                                                          {EditMobil, "TELEFON2"},   {EditEmail, "ADRESAEMAIL"}};
    // Empty columns are copied too, so nothing of the previous firm's address remains. setText
    // does not send textEdited, so the town and post code brought here start no lookup.
    for (const auto& [e, sloupec] : adresa) e->setText(pole(sloupec));
    zobrazuji_ = false;
    EditCisloOP->setFocus();
}

void TFormS47::mistoZadano(bool psc)
{
    // The mark is cleared before any return, so one piece of typing leads to one lookup at most,
    // even if the user declines it.
    const bool psano = std::exchange(mistoPsano_[psc ? 1 : 0], false);
    if (!upravy() || zobrazuji_ || !psano) return;
    QLineEdit* e = psc ? EditPSC : EditMisto;
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return;
    const TVybranaHodnota v = VyberHodnotu(t, psc ? QStringLiteral("PSC") : QStringLiteral("MISTO"),
                                           psc ? QStringLiteral("HS06P") : QStringLiteral("HS06N"), QLatin1Char('#') + t, false);
    if (!v.prijato) return;
    const QString misto = v.radek.value(QStringLiteral("MISTO")).toString().trimmed();
    const QString cislo = v.radek.value(QStringLiteral("PSC")).toString().trimmed();
    zobrazuji_ = true;
    // A chosen town overwrites the post code, but a chosen post code fills the town only when that
    // is empty, since one post code can cover several places.
    if (!psc && !cislo.isEmpty()) EditPSC->setText(cislo);
    // a town typed stays; an empty one comes from the post code
    if (psc && EditMisto->text().trimmed().isEmpty() && !misto.isEmpty()) EditMisto->setText(misto);
    zobrazuji_ = false;
}

// Moves the typed head into s_ and stops at the first error with its text in chyba. Fields read
// before the error are already in s_; the next attempt reads them all again from the widgets.
bool TFormS47::prectiHlavu(QString& chyba)
{
    SmlouvaKomise& s = s_;
    // The contract's present time of day goes along with the typed text, or the program's time
    // when the contract has no valid date yet.
    const auto datum = CtiDatumCas(EditDatum->text(), s.datum.isValid() ? s.datum.time() : programtime::timeOfDay());
    if (!datum) {
        chyba = QStringLiteral("Chybně zadané datum převzetí !");
        return false;
    }
    s.datum = *datum;
    // An empty field is allowed and clears the date; only a text that cannot be read is an error.
    const auto volneDatum = [&chyba](QLineEdit* e, QDateTime& cil) {
        if (e->text().trimmed().isEmpty()) {
            cil = {};
            return true;
        }
        const auto d = CtiDatumCas(e->text());
        if (!d) chyba = QStringLiteral("Chybně zadané datum !");
        else cil = *d;
        return d.has_value();
    };
    if (!volneDatum(EditDatPred, s.datPred) || !volneDatum(EditDatumNar, s.datumNar)) return false;
    // Empty counts as zero, and both limits are included: a margin of 999 passes, while 1000 or -1
    // is refused.
    const auto castka = [&chyba](QLineEdit* e, Currency& cil, Currency max) {
        const auto c = e->text().trimmed().isEmpty() ? std::optional<Currency>(Currency()) : CtiCastku(e->text());
        if (!c || *c < Currency() || *c > max) {
            chyba = QStringLiteral("Chybně zadaná částka !");
            return false;
        }
        cil = *c;
        return true;
    };
    if (!castka(EditZaloha, s.zaloha, Currency::fromInt(int64_t(1000000000))) ||
        !castka(EditMarzeProc, s.marzeProc, Currency::fromInt(999)))
        return false;
    const std::pair<QLineEdit*, QString*> texty[] = {
        {EditNazevDO, &s.nazevDO}, {EditJmeno, &s.jmeno},     {EditUlice, &s.ulice},   {EditMisto, &s.misto},
        {EditPSC, &s.psc},         {EditICO, &s.ico},         {EditDIC, &s.dic},       {EditTelefon, &s.telefon},
        {EditMobil, &s.mobil},     {EditEmail, &s.email},     {EditCisloOP, &s.cisloOP}, {EditMistoNar, &s.mistoNar}};
    for (const auto& [e, t] : texty) *t = e->text().trimmed();
    s.poznamka = MemoPoznamka->toPlainText();
    return true;
}

// Builds the goods lines anew from the grid. On an error it returns the cell in radek and sloupec,
// so that the caller can put the cursor there.
bool TFormS47::prectiRadky(QString& chyba, int& radek, int& sloupec)
{
    // Stored lines are looked up by id and not by position, because skipped rows make the
    // positions in the grid and in s_ differ.
    std::map<int64_t, PolozkaKomise> ulozene;
    for (const PolozkaKomise& p : s_.polozky)
        if (p.id) ulozene[p.id] = p;
    std::vector<PolozkaKomise> polozky;
    for (int r = 0; r < CRDBGridA21->rowCount(); ++r) {
        PolozkaKomise p;
        const int64_t id = r < int(idRadku_.size()) ? idRadku_[size_t(r)] : 0;
        if (const auto u = ulozene.find(id); id && u != ulozene.end()) p = u->second;
        p.cislo = TextBunky(CRDBGridA21, r, sCislo).toUpper();
        p.popis = TextBunky(CRDBGridA21, r, sPopis);
        p.mj = TextBunky(CRDBGridA21, r, sMJ);
        p.poznamka2 = TextBunky(CRDBGridA21, r, sPoznamka2);
        // a line without a description is no goods and is left out
        if (p.popis.trimmed().isEmpty()) continue;
        const std::pair<int, Currency*> castky[] = {{sMnoz, &p.mnoz}, {sCena, &p.cena}, {sProc, &p.proc}, {sPCenaD, &p.pcenaD}};
        for (const auto& [c, cil] : castky) {
            const auto v = CtiCastku(TextBunky(CRDBGridA21, r, c));
            // The quantity must be above zero; for the prices and the commission it is enough that
            // they can be read, so a price of 0 passes.
            if (!v || (c == sMnoz && *v <= Currency())) {
                chyba = c == sMnoz ? QStringLiteral("Chybně zadané množství !") : QStringLiteral("Chybně zadaná částka !");
                radek = r;
                sloupec = c;
                return false;
            }
            *cil = *v;
        }
        polozky.push_back(p);
    }
    // Replaced only after the whole grid has been read, so an error leaves the old lines in s_ for
    // the next attempt to match.
    s_.polozky = polozky;
    return true;
}

void TFormS47::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nacti(dokladSeznamu());
        ukaz();
    }
    if (naProdeji()) {
        nastavPristup();
        GridProdej->setFocus();
    }
    if (upravy() && !naProdeji()) EditJmeno->setFocus();
}

// Reads the contract again without asking about an edit, so on the detail page the stored values
// replace whatever an edit left in s_.
void TFormS47::StartProhlizeni()
{
    if (PageControl1->currentIndex() == 1) {
        nacti(dokladSeznamu());
        ukaz();
    }
    nastavPristup();
}

// On the sales page the work stays in that table and starts in the price column; otherwise the
// detail page is brought up with a new contract (bF2) or the stored one.
void TFormS47::StartPorizeni()
{
    if (naProdeji()) {
        nastavPristup();
        GridProdej->setFocus();
        if (GridProdej->rowCount() > 0) GridProdej->setCurrentCell(0, pCena);
        return;
    }
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    if (bF2) {
        s_ = {};
        s_.datum = programtime::now();
        s_.cu = TH002.CU;
        ukaz();
        // Has to follow ukaz, which sets the row count by the goods in s_ and would remove the
        // empty row.
        pridejPrazdny();
    } else {
        nacti(dokladSeznamu());
        ukaz();
    }
    nastavPristup();
    EditJmeno->setFocus();
}

void TFormS47::btnOpravitClick(QObject* sender)
{
    if (naProdeji()) {
        if (!prodejeNacteny_) return ui::ShowMessage(QStringLiteral("Proveďte načtení tabulky !"));
        return TFormH90::btnOpravitClick(sender);
    }
    // Read again before deciding, so that the test for an ended contract rests on the stored state
    // and not on what the list last showed.
    nacti(dokladSeznamu());
    if (s_.doklad == 0) return;
    if (s_.datUkon.isValid()) return ui::ShowMessage(QStringLiteral("Smlouva je již ukončena !\rNelze provést opravu !"));
    TFormH90::btnOpravitClick(sender);
}

// Besides checking, this fills s_ or prodeje_ from the widgets, and PripravZapis writes just
// those; the write therefore depends on this step having gone through.
void TFormS47::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // Closes a cell editor still open, as its text reaches the grid only then and would be missing
    // from the values read below.
    UkonciUpravuBunky();
    QString chyba;
    int r = 0, c = 0;
    const auto odmitni = [this](const QString& zprava) {
        ui::ShowMessage(zprava);
        chybaZap = true;
    };
    if (naProdeji()) {
        if (!prectiProdeje(chyba, r)) {
            odmitni(chyba);
            GridProdej->setCurrentCell(r, pCena);
        }
        return;
    }
    if (!prectiHlavu(chyba)) return odmitni(chyba);
    if (!prectiRadky(chyba, r, c)) {
        odmitni(chyba);
        CRDBGridA21->setCurrentCell(r, c);
        return;
    }
    // The contract as a whole is checked last, when both its head and its lines are in s_.
    const QString k = KontrolaSmlouvy(s_);
    if (!k.isEmpty()) odmitni(k);
}

// Swaps the prepared work for that of the current page and keeps the list the caller put into it.
void TFormS47::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    zapsana_ = 0;
    if (naProdeji()) {
        TUkonKnihy zapis = UkonNakupu(prodeje_);
        zapis.seznam = u.seznam;
        u = zapis;
        return;
    }
    // Shared with the work, because the contract's number is read from it after the write, when
    // this method has already returned.
    auto z = std::make_shared<ZapisKomise>();
    z->smlouva = s_;
    z->nova = bF2;
    z->kniha = TS002.KnihaKomS;
    z->cu = TH002.CU;
    TUkonKnihy zapis = UkonZapisu(z);
    zapis.seznam = u.seznam;
    u = zapis;
    // Taken out before u.prace is overwritten, so the wrapper calls the original work and not
    // itself.
    auto prace = u.prace;
    // The number is picked up after the inner work, so an exception from it leaves zapsana_ at 0
    // and dokoncit false. The flag is held by reference, so the caller's variable must live until
    // the work has run.
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = QString::number(z->smlouva.doklad);
        zapsana_ = z->smlouva.doklad;
        dokoncit = true;
    };
}

// The page is noted before the base class saves, so the follow-up matches what was being written.
void TFormS47::btnZapsatClick(QObject* sender)
{
    const bool prodej = naProdeji();
    const bool detail = PageControl1->currentIndex() == 1;
    zapsana_ = 0;
    TFormH90::btnZapsatClick(sender);
    // An edit still open means that the save did not go through, so nothing is reloaded or
    // printed.
    if (upravy()) return;
    if (prodej) {
        // what was written is what the table shows now
        btnNaplnS022K1Click();
        return;
    }
    // Taken and cleared in one step, so the number serves for a single print.
    const int64_t doklad = std::exchange(zapsana_, 0);
    // the contract goes to the consignor at once
    if (doklad > 0 && detail && FormS01) TiskSmlouvy(FormS01->Ramec(), doklad, 21);
}

void TFormS47::TestZrusit(bool& zrusit)
{
    // Stays false on every path, since the deletion is carried out here as a work of its own.
    zrusit = false;
    const int64_t d = dokladSeznamu();
    if (d <= 0) return;
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu chcete vymazat smlouvu č. %1 ?").arg(d))) return;
    // If the work does not go through, the list is not refreshed and no deletion is announced.
    if (!ProvedUkon(UkonZruseni(d))) return;
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Smlouva č.%1 byla vymazána !").arg(d));
}

void RegistrujKnihuKomise()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS47"),
        .tabulka = QStringLiteral("S141"),
        .prikaz = QStringLiteral("mnuBazar"),
        .titulek = QStringLiteral("Evidence komise"),
        .otevri =
            [](const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3) {
                OtevriKnihu<TFormS47>(aText, aKlic1, aKlic2, aKlic3);
            },
    });
}
