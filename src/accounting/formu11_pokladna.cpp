// The cash tab of the journal: a cash book and sign, the book's unposted
// documents, and the document taken into the working document with its
// counter-lines from the posting of cash documents (zauctovanipokladny.h).
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include "accounting/formu11.h"
#include "accounting/uhradydeniku.h"
#include "accounting/pokladny/formu14.h"
#include "accounting/zauctovani.h"
#include "books/vyber.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/seznamoken.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

using namespace denik;

// ---------------------------------------------------------------- a request of the cash book

void TFormU11::zapisPokladniDoklad(const QString& zdrojX, int64_t dokladX)
{
    // The request carries book and number in one value, book times 1000000 plus number: 3000125
    // gives book 3 and document 125.
    const int kniha = int(dokladX / 1000000);
    const int64_t cislo = dokladX % 1000000;
    // Any source other than "PV" is treated as a receipt.
    const QChar z = zdrojX == QLatin1String("PV") ? u'V' : u'P';
    if (!zacniZapisPozadavku(zdrojX, TypPokladna)) return;
    ComboBoxZnak->setCurrentIndex(z == u'V' ? 1 : 0);
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    // The book code must be in the header before the next calls, since nastavKnihuPokladny and
    // PrevezmiPokladniDoklad both read it back from RADEK.
    U051.FieldByName(QStringLiteral("RADEK")).setAsInteger(kniha);
    nastavKnihuPokladny();
    U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(cislo);
    PrevezmiPokladniDoklad(cislo);
}

// Returns true only when the print was handed to the open cash book window. False means that the
// source is not cash, the settings do not ask for this print, or there is no window or document to
// print from.
bool TFormU11::TiskPokladnyPoZapisu()
{
    if (zdroj != QLatin1String("PP") && zdroj != QLatin1String("PV")) return false;
    const bool prijem = zdroj == QLatin1String("PP");
    // Only the form with the postings waits for the journal; the others print when the cash book writes.
    if ((prijem ? TU001.PKTiskPDPo : TU001.PKTiskVDPo).str() != QLatin1String("A")) return false;
    // Both settings must agree, each taken for the document's own sign: printing after posting is
    // "A" and the form is "3".
    if ((prijem ? TU001.PKTiskPD : TU001.PKTiskVD).str() != QLatin1String("3")) return false;
    // The print belongs to the cash book window, so without an open one nothing is printed.
    auto* pokladny = OtevreneOkno<TFormU14>();
    if (!pokladny || doklad <= 0) return false;
    const int rok = TU001.Rok > 0 ? TU001.Rok : programtime::today().year();
    // The member doklad holds book and number together: 2000047 prints book 2, from number 47 to
    // number 47. The second letter of the source is the sign, so "PV" gives "V". The dates span
    // the whole year, so the number alone selects the document.
    pokladny->TiskPokDokl(int(doklad / 1000000), zdroj.mid(1, 1), doklad % 1000000, doklad % 1000000, QDate(rok, 1, 1),
                          QDate(rok, 12, 31), 21);
    return true;
}

// ---------------------------------------------------------------- the tab's list

void TFormU11::postavSeznamPokladny(QWidget* zalozka, QLayout* l)
{
    DBGrid52 = new QTableWidget(zalozka);
    DBGrid52->setObjectName(QStringLiteral("DBGrid52"));
    DBGrid52->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid52->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid52->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid52->verticalHeader()->hide();
    DBGrid52->setMaximumHeight(150);
    // Key presses reach seznamPokladnyKlavesa through the window's eventFilter.
    DBGrid52->installEventFilter(this);
    l->addWidget(DBGrid52);
}

// Handles Enter in the cash list and reports whether the key was used. Enter is swallowed in both
// modes, so it never falls through to the table's own handling.
bool TFormU11::seznamPokladnyKlavesa(QKeyEvent* k)
{
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    // Enter takes the document in the document list; in the lines list it does nothing.
    if (rezimSeznamuPokladny_ == 1 && porizuje()) {
        const int r = DBGrid52->currentRow();
        // The grid row indexes nezauctovane_ directly. That holds as long as the grid is filled in
        // the vector's order and is not sorted on its own.
        if (r >= 0 && r < int(nezauctovane_.size())) PrevezmiPokladniDoklad(nezauctovane_[size_t(r)].doklad);
    }
    return true;
}

// Takes the name and account of the book whose code stands in RADEK. An unknown book or a failed
// read leaves the header as it was; a failure goes to the log.
void TFormU11::nastavKnihuPokladny()
{
    const int kod = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    std::optional<KnihaPokladny> k;
    try {
        k = NactiKnihuPokladny(kod);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!k) return;
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    nazevKnihyPokladny_ = k->nazev;
    U051.FieldByName(QStringLiteral("UCETD")).setAsString(k->ucet);
    if (DBGrid52) DBGrid52->setToolTip(k->nazev);
}

// Fills the list with the unposted documents of the chosen book and sign, and switches it to mode
// 1, in which Enter takes a document.
void TFormU11::NactiPokladniDoklady()
{
    const int kniha = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    // Emptied before the read, so that a failed query shows an empty list and not the documents of
    // the previous book.
    nezauctovane_.clear();
    try {
        nezauctovane_ = NactiNezauctovanePokladniDoklady(kniha, znak);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    rezimSeznamuPokladny_ = 1;
    DBGrid52->clear();
    // clear() also removes the column headers, and the two modes have different columns, so count
    // and labels are set anew after each clear.
    DBGrid52->setColumnCount(4);
    DBGrid52->setHorizontalHeaderLabels({QStringLiteral("Doklad"), QStringLiteral("Datum"), QStringLiteral("Text"), QStringLiteral("Částka")});
    DBGrid52->setRowCount(int(nezauctovane_.size()));
    const int64_t hledany = U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    int nejblizsi = 0;
    for (size_t i = 0; i < nezauctovane_.size(); ++i) {
        const NezauctovanyPokladniDoklad& d = nezauctovane_[i];
        const int r = int(i);
        DBGrid52->setItem(r, 0, new QTableWidgetItem(QString::number(d.doklad)));
        DBGrid52->setItem(r, 1, new QTableWidgetItem(d.datum.toString(QStringLiteral("dd.MM.yyyy"))));
        DBGrid52->setItem(r, 2, new QTableWidgetItem(d.popis));
        DBGrid52->setItem(r, 3, new QTableWidgetItem(format::formatCurrency(QStringLiteral("#,##0.00"), d.castka)));
        // Keeps the last row whose number does not exceed the typed one. With documents 3, 7 and
        // 12 and 10 typed, the row of 7 is selected; with nothing smaller it stays on the first
        // row.
        if (d.doklad <= hledany) nejblizsi = r;
    }
    if (nezauctovane_.empty()) {
        ui::ShowMessage(QStringLiteral("Nebyl nalezen žádný nezaúčtovaný pokladní(") + QString(znak) + QStringLiteral(") doklad"));
        ComboBoxZnak->setFocus();
        return;
    }
    DBGrid52->setCurrentCell(nejblizsi, 0);
    DBGrid52->setFocus();
}

// Shows the items of the loaded document in the same grid and switches it to mode 2, in which
// Enter does nothing. Without a loaded document the list is left with headers and no rows.
void TFormU11::NactiPolozkyPokladny()
{
    rezimSeznamuPokladny_ = 2;
    if (!DBGrid52) return;
    DBGrid52->clear();
    DBGrid52->setColumnCount(5);
    DBGrid52->setHorizontalHeaderLabels({QStringLiteral("Text"), QStringLiteral("Typ DPH"), QStringLiteral("Základ"),
                                         QStringLiteral("DPH"), QStringLiteral("Faktura")});
    const int n = pokladniDoklad_ ? int(pokladniDoklad_->radky.size()) : 0;
    DBGrid52->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const RadekPokladnyZauct& l = pokladniDoklad_->radky[size_t(r)];
        DBGrid52->setItem(r, 0, new QTableWidgetItem(l.popis));
        DBGrid52->setItem(r, 1, new QTableWidgetItem(l.typDPH));
        DBGrid52->setItem(r, 2, new QTableWidgetItem(format::formatCurrency(QStringLiteral("#,##0.00"), l.kcBD)));
        DBGrid52->setItem(r, 3, new QTableWidgetItem(format::formatCurrency(QStringLiteral("#,##0.00"), l.kcDPH)));
        // An item without an invoice shows a blank cell instead of 0.
        DBGrid52->setItem(r, 4, new QTableWidgetItem(l.faktura ? QString::number(l.faktura) : QString()));
    }
}

// ---------------------------------------------------------------- the document taken

// Cash document `cislo` of book `kniha` (the tab's sign), with the code lists
// and settings of its posting; none when it is not there or cannot be read
// (the reason goes to the log).
void TFormU11::nactiPokladniDoklad(int kniha, int64_t cislo)
{
    // Reset first, so that after a failure the previous document cannot be taken for the requested
    // one.
    pokladniDoklad_.reset();
    try {
        pokladniDoklad_ = NactiPokladniDokladKZauctovani(kniha, znak, cislo);
        if (pokladniDoklad_) {
            ciselnikyPokladny_ = NactiCiselnikyPokladny(*pokladniDoklad_);
            // The settings are read as of the VAT date, or as of the document's date when it has
            // no valid VAT date.
            parametryPokladny_ = ParametryZauctovaniPokladny::ZTU001(
                pokladniDoklad_->datDPH.isValid() ? pokladniDoklad_->datDPH : pokladniDoklad_->datum);
        }
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // The exception may come from the code lists or settings after the document itself was
        // loaded. It is dropped then, because posting needs the three together.
        pokladniDoklad_.reset();
    }
}

// Takes a cash document into the header, locks its identification, lists its items and creates the
// counter-lines. If it cannot be loaded or is already posted, the header is left untouched and
// pokladniDoklad_ stays empty, so another document can still be chosen.
void TFormU11::PrevezmiPokladniDoklad(int64_t cislo)
{
    const int kniha = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    nactiPokladniDoklad(kniha, cislo);
    if (!pokladniDoklad_) {
        ui::ShowMessage(QStringLiteral("Nebyl nalezen žádný nezaúčtovaný pokladní(") + QString(znak) + QStringLiteral(") doklad"));
        return;
    }
    // A document posted meanwhile (by another workstation, or a request
    // that came twice) is not posted again, nor is another one taken instead.
    if (pokladniDoklad_->zauctovan) {
        // The number is copied out before the reset destroys the document it comes from.
        const QString cislo = QString::number(pokladniDoklad_->doklad);
        pokladniDoklad_.reset();
        ui::ShowMessage(QStringLiteral("Pokladní doklad ") + QString(znak) + QLatin1Char('-') + cislo + QStringLiteral(" je již zaúčtován !"));
        return;
    }
    const PokladniDokladKZauctovani& d = *pokladniDoklad_;
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    U051.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(d.doklad);
    // The member and the header field are kept in step; the print after writing works from the
    // member.
    doklad = d.doklad;
    if (d.datum.isValid()) {
        U051.FieldByName(QStringLiteral("DATUM")).setAsDate(d.datum);
        datumB = d.datum;
    }
    // The text has to be in the header before the posting below, which passes POZNAMKA from U051
    // on to the created lines' calculation.
    U051.FieldByName(QStringLiteral("POZNAMKA")).setAsString(d.popis);
    U051.FieldByName(QStringLiteral("KC")).setAsCurrency(d.castka);
    // Setting 1 derives the period from the document's date and 2 from the VAT date. With any
    // other setting, or an invalid date, the period in the header stays.
    const QDate podle = TU001.PKUcObdobi == 1 ? d.datum : TU001.PKUcObdobi == 2 ? d.datDPH : QDate();
    if (podle.isValid()) U051.FieldByName(QStringLiteral("OBDOBI")).setAsInteger(VratObdobiUc(podle));
    // The book, sign and number are fixed once the document is taken.
    for (const char* p : {"RADEK", "DOKLAD"})
        if (QLineEdit* e = editHlavicky(4, QLatin1String(p))) e->setReadOnly(true);
    ComboBoxZnak->setEnabled(false);
    ukazHlavicku();
    NactiPolozkyPokladny();
    ZauctujPokladniDoklad();
}

// Turns the loaded document into lines of U052. Existing lines are replaced only after the user
// agrees, and when the result does not balance a further line is opened for manual completion.
void TFormU11::ZauctujPokladniDoklad()
{
    if (!pokladniDoklad_ || !U052.isActive()) return;
    if (U052.state() != MemTable::State::Browse) {
        // A line with neither an account nor an amount is discarded, so that a freshly opened
        // blank line does not count as content and raise the question below.
        if (zapisText(U052, "UCETM").isEmpty() && zapisKc(U052, "KC").isZero()) U052.Cancel();
        else U052.Post();
    }
    if (!U052.IsEmpty()) {
        // The default answer is No, because going on deletes all lines entered so far.
        if (!ui::QuestionDefaultNo(QStringLiteral("Účetní doklad není prázdný !\rPřepsat zaúčtování ?"))) return;
        startPor = true;
        U052.EmptyTable();
        startPor = false;
    }
    // The leading :: selects the free function; without it the name would resolve to this method.
    const VysledekZauctovani v =
        ::ZauctujPokladniDoklad(*pokladniDoklad_, ciselnikyPokladny_, parametryPokladny_, zapisText(U051, "POZNAMKA"));
    VlozZauctovani(v, zdroj);
    PrepocetSouctu();
    if (U052.IsEmpty()) {
        const Currency kc = zapisKc(U051, "KC");
        // With no lines created, the totals show the header's amount alone: a receipt of 500 gives
        // MD 500 and DAL 0, an expense the reverse. The two sides then differ, and the first line
        // is opened below.
        celkMD = znak == u'P' ? kc : Currency();
        celkDAL = znak == u'P' ? Currency() : kc;
        UkazSoucty();
    }
    if (QTableView* g = mrizka()) g->setFocus();
    if (celkMD != celkDAL) NovaPolozka();
}

// Compares the amount in the header with the cash book's current amount for the document. If they
// differ, the header takes the cash book's amount, and the user decides whether the lines are
// created anew or kept and adjusted by hand.
void TFormU11::KontrolaCastkyPokladny()
{
    const int kniha = U051.FieldByName(QStringLiteral("RADEK")).AsInteger();
    const int64_t cislo = U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    std::optional<Currency> castka;
    try {
        castka = CastkaPokladnihoDokladu(kniha, znak, cislo);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // When the amount cannot be read, the header's amount is left alone.
    if (!castka || *castka == zapisKc(U051, "KC")) return;
    if (U051.state() == MemTable::State::Browse) U051.Edit();
    U051.FieldByName(QStringLiteral("KC")).setAsCurrency(*castka);
    ukazHlavicku();
    if (ui::Question(QStringLiteral("Došlo ke změně celkové částky pokladního dokladu !\rProvést nové zaúčtování všech položek ?"))) {
        startPor = true;
        // Emptied here because the user has just agreed; ZauctujPokladniDoklad then finds no lines
        // and does not ask a second time.
        U052.EmptyTable();
        startPor = false;
        nactiPokladniDoklad(kniha, cislo);
        ZauctujPokladniDoklad();
        return;
    }
    // The lines stay, and only the side carrying the cash amount follows the change: MD for a
    // receipt, DAL for an expense. A difference shown in the totals is for the user to settle.
    if (znak == u'P') celkMD = *castka;
    else celkDAL = *castka;
    UkazSoucty();
}

// The cash tab's start of an entry: a new document from its book code, a
// correction with its lines and the check of its total.
void TFormU11::zacniPokladnu()
{
    pokladniDoklad_.reset();
    nezauctovane_.clear();
    if (DBGrid52) {
        DBGrid52->clear();
        DBGrid52->setRowCount(0);
    }
    if (bF2) {
        // With druhZapisu 1 the sign already chosen is kept; otherwise a new entry starts as a
        // receipt.
        if (druhZapisu != 1) {
            ComboBoxZnak->setCurrentIndex(0);
            znak = u'P';
        }
        nazevKnihyPokladny_.clear();
        // The amount is taken from the cash document, so it cannot be typed.
        if (QLineEdit* e = editHlavicky(4, QStringLiteral("KC"))) e->setReadOnly(true);
        if (QLineEdit* e = editHlavicky(4, QStringLiteral("RADEK"))) e->setFocus();
        return;
    }
    for (const char* p : {"RADEK", "DOKLAD"})
        if (QLineEdit* e = editHlavicky(4, QLatin1String(p))) e->setReadOnly(true);
    ComboBoxZnak->setEnabled(false);
    // The document is loaded without regard to its posted flag, unlike in PrevezmiPokladniDoklad,
    // since a correction deals with one that already has its posting.
    nactiPokladniDoklad(U051.FieldByName(QStringLiteral("RADEK")).AsInteger(), U051.FieldByName(QStringLiteral("DOKLAD")).AsInt64());
    NactiPolozkyPokladny();
    KontrolaCastkyPokladny();
    if (QTableView* g = mrizka()) g->setFocus();
}

// The cash header fields as they are left.
void TFormU11::pokladnaPoleOpusteno(const QString& pole)
{
    if (pole == QLatin1String("RADEK")) {
        // A code that is no cash book opens the picker of the cash books.
        uint8_t stav = 0;
        if (U051.state() == MemTable::State::Browse) U051.Edit();
        VyberZCiselniku(U051, QStringLiteral("RADEK"), QStringLiteral("KOD"), QStringLiteral("H015"), DotazKnihPokladny(), true, stav);
        // Any other result means that no book was settled on, so the account and name of the
        // previous one stay.
        if (stav != 0 && stav != 1) return;
        nastavKnihuPokladny();
        hlavickaDoEditu(4);
    } else if (pole == QLatin1String("DOKLAD") && bF2 && !pokladniDoklad_) {
        NactiPokladniDoklady();
    }
}
