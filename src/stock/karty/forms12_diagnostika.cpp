// The page "Diagnostika" of the stock-card book and the repairs beside it:
// the eight checks of the cards against their lines, "Zkontroluj vše", the
// cards found marked in the list; in the action menu the turnover repair,
// the reservations rebuilt and the price differences posted; on the side
// panel the valuation of issues below zero and the administrator's replay of
// average prices with its protocol file.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/karty/diagnostika.h"
#include "shared/context/seznamoken.h"
#include "stock/karty/forms12.h"
#include "stock/karty/prepocetcen.h"
#include "stock/karty/sluzbas12.h"
#include "stock/sluzby/oceneni.h"
#include "platform/programtime.h"

namespace {

// Builds the diagnostics page and runs its checks and repairs. A check reads its differences in a
// read-only transaction and writes them as text into the result grid; the double click and the
// marking then read the warehouse and card number back from columns 0 and 1, so these headings and
// the cell order in Kontrola must stay in step. The checks share chybaDiag and the verdict text in
// EditA72 with the run of all checks. Some repairs hand ProvedUkon a TUkonKnihy whose prace does
// the work in the transaction it receives, while the valuations call OceneniSkladu directly. After
// the repair the list is reloaded, so that it shows the rewritten cards.
const char* const kSloupceDiagnostiky[] = {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "KARTY", "DOKLADY", "ROZDIL"};

// The result grid's Left and Right scroll it sideways; Enter finds the card.
class KlavesyVysledku : public QObject {
public:
    // The grid becomes the filter's parent, so Qt deletes the filter together with it and g_ needs
    // no release of its own.
    KlavesyVysledku(QTableWidget* g, std::function<void(int)> najdi) : QObject(g), g_(g), najdi_(std::move(najdi)) {}
    // Returning true keeps Enter from the grid's own handling, even when no row is current and
    // there is nothing to find. Every other event returns false and reaches the grid unchanged.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (g_->currentRow() >= 0) najdi_(g_->currentRow());
            return true;
        }
        return false;
    }

private:
    QTableWidget* g_;
    std::function<void(int)> najdi_;
};

}   // namespace

// Lays the page out from the top: the range, title and verdict in row 0, the check buttons in rows
// 1 and 2, then the result grid, which takes the spare height, and the status line. The object
// names are set by hand because the widgets are created in code.
void TFormS12::postavDiagnostiku()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TabSheet7"));
    auto* v = new QVBoxLayout(stranka);
    v->setContentsMargins(2, 2, 2, 2);
    auto* horni = new QWidget(stranka);
    auto* g = new QGridLayout(horni);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Sklad od"), horni), 0, 0);
    DBEditA71 = new QLineEdit(horni);
    DBEditA71->setObjectName(QStringLiteral("DBEditA71"));
    g->addWidget(DBEditA71, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("do"), horni), 0, 2);
    DBEditA72 = new QLineEdit(horni);
    DBEditA72->setObjectName(QStringLiteral("DBEditA72"));
    g->addWidget(DBEditA72, 0, 3);
    for (QLineEdit* e : {DBEditA71, DBEditA72}) {
        e->setMaxLength(5);
        e->setMaximumWidth(60);
    }
    EditA71 = new QLineEdit(horni);
    EditA71->setObjectName(QStringLiteral("EditA71"));
    EditA71->setReadOnly(true);
    // The title and the verdict are only read, so neither of them takes a stop in the Tab order.
    EditA71->setFocusPolicy(Qt::NoFocus);
    g->addWidget(EditA71, 0, 4, 1, 2);
    EditA72 = new QLineEdit(horni);
    EditA72->setObjectName(QStringLiteral("EditA72"));
    EditA72->setReadOnly(true);
    EditA72->setFocusPolicy(Qt::NoFocus);
    QFont f = EditA72->font();
    f.setBold(true);
    EditA72->setFont(f);
    g->addWidget(EditA72, 0, 6, 1, 2);
    // Caption, title and value kind of a check come from KontrolyKaret under the same index i that
    // Kontrola receives, so a button and its check cannot drift apart.
    for (int i = 0; i < stock::kPocetKontrol; ++i) {
        btnA7[i] = new QPushButton(QString::fromUtf8(stock::KontrolyKaret[i].tlacitko), horni);
        btnA7[i]->setObjectName(QStringLiteral("btnA7") + QString::number(i + 1));
        // Four buttons to a row, each two columns wide: i = 5 goes to row 1 + 5 / 4 = 2 and column
        // 5 % 4 * 2 = 2. Column 8 is thereby left free for the two commands added after the loop.
        g->addWidget(btnA7[i], 1 + i / 4, i % 4 * 2, 1, 2);
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The modifier keys are read at the click itself.
        connect(btnA7[i], &QPushButton::clicked, this, [this, i] { Kontrola(i, QApplication::keyboardModifiers()); });
        if (stock::MaKontrolaZKaret(i))
            btnA7[i]->setToolTip(QStringLiteral("Shift: porovnání od skladových karet, i karty bez dokladů"));
    }
    btnA79 = new QPushButton(QStringLiteral("Zkontroluj vše"), horni);
    btnA79->setObjectName(QStringLiteral("btnA79"));
    g->addWidget(btnA79, 1, 8);
    connect(btnA79, &QPushButton::clicked, this, [this] { btnA79Click(); });
    btnOznacKarty = new QPushButton(QStringLiteral("Označit karty"), horni);
    btnOznacKarty->setObjectName(QStringLiteral("btnOznacKarty"));
    // There is nothing to mark until a check has found differences; Kontrola switches the button
    // on and off with each result.
    btnOznacKarty->setEnabled(false);
    g->addWidget(btnOznacKarty, 2, 8);
    connect(btnOznacKarty, &QPushButton::clicked, this, [this] { btnOznacKartyClick(); });
    // Column 9 holds no widget and takes the spare width, which keeps the buttons together on the
    // left.
    g->setColumnStretch(9, 1);
    v->addWidget(horni);
    CRDBGridA71 = new QTableWidget(0, int(std::size(kSloupceDiagnostiky)), stranka);
    CRDBGridA71->setObjectName(QStringLiteral("CRDBGridA71"));
    QStringList titulky;
    for (const char* s : kSloupceDiagnostiky) titulky << QLatin1String(s);
    CRDBGridA71->setHorizontalHeaderLabels(titulky);
    CRDBGridA71->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CRDBGridA71->setSelectionBehavior(QAbstractItemView::SelectRows);
    CRDBGridA71->verticalHeader()->hide();
    // Enter goes to the same method as the double click below, so both ways of finding a card
    // behave alike.
    CRDBGridA71->installEventFilter(new KlavesyVysledku(CRDBGridA71, [this](int r) { CRDBGridA71DblClick(r); }));
    connect(CRDBGridA71, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { CRDBGridA71DblClick(r); });
    v->addWidget(CRDBGridA71, 1);
    LabelStavA7 = new QLabel(stranka);
    LabelStavA7->setObjectName(QStringLiteral("LabelStavA7"));
    v->addWidget(LabelStavA7);
    PageControl1->addTab(stranka, QStringLiteral("Diagnostika"));
}

// Adds three repairs to the menu handed in and connects two buttons of the side panel. btnDouctNV
// and btnPrepocetCen are not created here, so they must exist before this method is called.
void TFormS12::postavPrikazyDiagnostiky(QMenu* menu)
{
    QAction* a8 = menu->addAction(QStringLiteral("Oprava obratů karty podle dokladů"));
    a8->setObjectName(QStringLiteral("mnuF8A8"));
    connect(a8, &QAction::triggered, this, [this] { mnuF8A8Click(); });
    QAction* a9 = menu->addAction(QStringLiteral("Aktualizace stavu rezervací"));
    a9->setObjectName(QStringLiteral("mnuF8A9"));
    connect(a9, &QAction::triggered, this, [this] { mnuF8A9Click(); });
    QAction* a2 = menu->addAction(QStringLiteral("Zaúčtovat cenové rozdíly (zůstatky Kč)"));
    a2->setObjectName(QStringLiteral("mnuF8A2"));
    // The keys held while the command is chosen decide how many cards are posted, so they are read
    // here and passed on.
    connect(a2, &QAction::triggered, this, [this] { mnuF8A2Click(QApplication::keyboardModifiers()); });
    connect(btnDouctNV, &QPushButton::clicked, this, [this] { btnDouctNVClick(QApplication::keyboardModifiers()); });
    connect(btnPrepocetCen, &QPushButton::clicked, this, [this] { btnPrepocetCenClick(); });
}

// Gives the card under the cursor of the list and returns true only when the dataset is open,
// stands on a row and the trimmed card number is not empty. The outputs count only after true:
// with an empty number sklad has already been overwritten although the result is false.
bool TFormS12::aktualniKarta(int& sklad, QString& cislo) const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return false;
    sklad = pFIBDataSet1->FieldText(QStringLiteral("SKLAD")).toInt();
    cislo = pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed();
    return !cislo.isEmpty();
}

// ============================================================================ the checks

void TFormS12::TabSheet7Show()
{
    // The range 1 to 999 is filled in on the first showing only; coming back to the page keeps
    // what the user typed.
    if (!diagnostikaOtevrena_) {
        diagnostikaOtevrena_ = true;
        DBEditA71->setText(QStringLiteral("1"));
        DBEditA72->setText(QStringLiteral("999"));
    }
    // A new visit starts without a verdict. The rows of the last check stay in the grid and can
    // still be opened or marked.
    chybaDiag = false;
    EditA71->clear();
    EditA72->clear();
}

// Runs check i over the typed warehouse range and shows its differences. True means that
// differences were found; false covers a clean result as well as a bad range or a failed read, so
// a caller who must tell these apart has to look at the text in EditA72.
bool TFormS12::Kontrola(int i, Qt::KeyboardModifiers klavesy)
{
    // Shift has an effect only for checks that can also compare from the cards; for the others it
    // is ignored and the usual comparison runs.
    const bool zKaret = (klavesy & Qt::ShiftModifier) && stock::MaKontrolaZKaret(i);
    stock::RozsahSkladu r;
    if (const QString chyba = stock::CtiRozsahSkladu(DBEditA71->text(), DBEditA72->text(), r); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    EditA71->setText(QString::fromUtf8(stock::KontrolyKaret[i].titulek));
    // The old rows go before the read, so a check that fails does not leave the differences of
    // another check under its title.
    CRDBGridA71->setRowCount(0);
    EditA72->setStyleSheet(QStringLiteral("color: blue"));
    EditA72->setText(QStringLiteral("kontroluji ..."));
    // The read below blocks the window, so pending paint events are handled first and the user
    // sees the "kontroluji ..." text. User input is held back, otherwise a click could start a
    // second check inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::vector<stock::RozdilKarty> rozdily;
    try {
        // The transaction lives only inside the try block. The differences are kept in rozdily,
        // declared outside it, and the grid is filled once the database is no longer needed.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        rozdily = stock::ProvedKontrolu(tr, i, r, TS001.Datum0101, TS001.Datum3112, zKaret);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // The emptied verdict is also a signal: btnA79Click finds neither differences nor "BEZ
        // CHYB !!" and stops its run.
        EditA72->clear();
        ui::ShowMessage(QStringLiteral("Kontrolu se nepodařilo provést !\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // Wrapping the text in QByteArray makes the comparison go by characters. The result picks the
    // number format below: 3 for quantities, 2 for all other values.
    const bool mnozstvi = QByteArray(stock::KontrolyKaret[i].radek) == "MNOZ";
    CRDBGridA71->setRowCount(int(rozdily.size()));
    for (int row = 0; row < int(rozdily.size()); ++row) {
        const stock::RozdilKarty& d = rozdily[size_t(row)];
        const auto castka = [mnozstvi](Currency c) { return format::formatN(c, 0, mnozstvi ? 3 : 2).trimmed(); };
        // The order of these texts is the order of the grid's headings. The warehouse and the
        // number must stay first, because CRDBGridA71DblClick and btnOznacKartyClick read them
        // from cells 0 and 1.
        const QString texty[] = {QString::number(d.sklad), d.cislo, d.nazev, d.popis, d.mj,
                                 castka(d.karty), castka(d.doklady), castka(d.rozdil)};
        for (int c = 0; c < int(std::size(texty)); ++c) {
            auto* it = new QTableWidgetItem(texty[c]);
            // The warehouse number in column 0 and the three values in columns 5 to 7 are aligned
            // right, the texts between them left.
            if (c == 0 || c >= 5) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            CRDBGridA71->setItem(row, c, it);
        }
    }
    if (rozdily.empty()) {
        EditA72->setStyleSheet(QStringLiteral("color: blue"));
        EditA72->setText(QStringLiteral("BEZ CHYB !!"));
        btnOznacKarty->setEnabled(false);
    } else {
        // Kontrola only ever raises this flag. Lowering it is left to TabSheet7Show and
        // btnA79Click, so a clean check does not wipe out an earlier finding.
        chybaDiag = true;
        EditA72->setStyleSheet(QStringLiteral("color: red"));
        EditA72->setText(QStringLiteral("CHYBA !!"));
        btnOznacKarty->setEnabled(true);
    }
    LabelStavA7->setText(QStringLiteral("Nalezeno ") + QString::number(rozdily.size()) + QStringLiteral(" rozdílů"));
    return !rozdily.empty();
}

// Runs the checks in their order and stops at the first one that finds something, so its title,
// verdict and rows stay on the page. If the check with index 2 finds a difference, the one with
// index 3 is not started. To see the later results the user corrects the cards and runs it again,
// or presses the single buttons.
void TFormS12::btnA79Click()
{
    stock::RozsahSkladu r;
    // The range is tested before the loop, so that a wrong one gives a single message and leaves
    // the last verdict and rows as they were.
    if (const QString chyba = stock::CtiRozsahSkladu(DBEditA71->text(), DBEditA72->text(), r); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    chybaDiag = false;
    for (int i = 0; i < stock::kPocetKontrol && !chybaDiag; ++i) {
        // This compares with the exact text Kontrola writes for a clean result. If the wording
        // changes there, it must change here too, or the run would end silently after the first
        // clean check.
        if (!Kontrola(i) && EditA72->text() != QLatin1String("BEZ CHYB !!")) return;   // a check that failed to run
    }
    ui::ShowMessage(chybaDiag ? QStringLiteral("Při kontrole byla nalezena chyba !")
                              : QStringLiteral("Při kontrole nebyla nalezena žádná chyba !"));
}

// Finds the card of a result row in the list and opens its detail. The outcome goes to the status
// line, and when the card is not found the user stays on this page.
void TFormS12::CRDBGridA71DblClick(int radek)
{
    if (radek < 0 || radek >= CRDBGridA71->rowCount()) return;
    // Both values are copied out of the cells before the list is switched and searched.
    const QString sklad = CRDBGridA71->item(radek, 0)->text(), cislo = CRDBGridA71->item(radek, 1)->text();
    // The list goes back to view 0 before the search, since another view need not contain the
    // card.
    if (zobrazit() != 0) RadioGroup1Click(0);
    // All rows are fetched first, so the search does not depend on how far the user has scrolled
    // the list.
    pFIBDataSet1->FetchAll();
    if (pFIBDataSet1->Locate(QStringLiteral("SKLAD;CISLO"), {sklad, cislo})) {
        PageControl1->setCurrentIndex(StrDetail);
        LabelStavA7->setText(QStringLiteral("OK - skladová karta nalezena !"));
    } else {
        LabelStavA7->setText(QStringLiteral("Skladová karta nenalezena !!"));
    }
}

void TFormS12::btnOznacKartyClick()
{
    // The keys are built with KlicKarty, the same form that mnuF8A8Click uses for a single card,
    // so the marked cards can be repaired straight away.
    QStringList klice;
    for (int r = 0; r < CRDBGridA71->rowCount(); ++r)
        klice << stock::KlicKarty(CRDBGridA71->item(r, 0)->text().toInt(), CRDBGridA71->item(r, 1)->text());
    if (zobrazit() != 0) RadioGroup1Click(0);
    OznacKlice(klice);
    // With an empty grid the list of keys is empty as well. It is still handed to OznacKlice, but
    // the user stays on the page instead of being taken to a list with nothing marked.
    if (klice.isEmpty()) return;
    PageControl1->setCurrentIndex(StrSeznam);
    // View 1 is chosen after the marking, since it has to show the cards just marked.
    RadioGroup1Click(1);
}

// ============================================================================ the repairs

void TFormS12::mnuF8A8Click()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění k opravě skladových karet "));
        return;
    }
    // The marked cards have priority. Only when none is marked does the repair take the card under
    // the cursor, and rozsah carries the choice into the question, the error text, the description
    // and the final message.
    QStringList klice = f5key;
    QString rozsah = QStringLiteral("označených karet");
    if (klice.isEmpty()) {
        int sklad = 0;
        QString cislo;
        if (!aktualniKarta(sklad, cislo)) return;
        klice = {stock::KlicKarty(sklad, cislo)};
        rozsah = QStringLiteral("karty ") + QString::number(sklad) + QStringLiteral(" - ") + cislo;
    }
    if (!ui::Question(QStringLiteral("Oprava obratů ") + rozsah + QStringLiteral("\npodle aktuálního stavu dokladů"))) return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS12.mnuF8A8Click");
    u.tabulkaChyby = QStringLiteral("S011");
    u.zprava = QStringLiteral("Při aktualizaci obratu ") + rozsah + QStringLiteral(" došlo k chybě !");
    u.zmena = QStringLiteral("oprava obratů skladových karet");
    u.popis = QStringLiteral("Oprava obratů ") + rozsah;
    // The keys go into the record of the work one to a line, so it shows which cards were touched
    // when many were marked.
    u.seznam = klice.join(QLatin1Char('\n'));
    const QDate datum0101 = TS001.Datum0101;
    // The main window's info panel tells the card being rewritten; hidden on every way out.
    struct Panel {
        Panel() { UkazInfo1(3, QStringLiteral("Probíhá oprava obratů skladových karet")); }
        ~Panel() { UkazInfo1(2, QString()); }
    };
    // The work borrows klice and datum0101 by reference; both are locals of this method and
    // outlive the call of ProvedUkon. The small callback shows each card reported by the repair in
    // the info panel.
    u.prace = [&](TTransakceKnihy& t) {
        stock::OpravObratyKaret(t.rok, klice, datum0101, [](const QString& karta) { UkazInfo1(3, karta); });
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool hotovo = false;
    {
        // The inner block ends the panel's life before the cursor is restored and any message is
        // shown. Without it the progress text would stay on the main window until the user closed
        // the final message.
        Panel panel;
        hotovo = ProvedUkon(u);
    }
    QApplication::restoreOverrideCursor();
    // After a failure there is no refresh and no success message; the error text was handed to
    // ProvedUkon in u.zprava.
    if (!hotovo) return;
    UlozKlice();
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Oprava obratů ") + rozsah + QStringLiteral(" byla provedena !"));
    SetFocus1();
}

// Rebuilds the reservations without regard to the marked cards or the card under the cursor: the
// service receives nothing but the transaction, so no narrower choice can be made here.
void TFormS12::mnuF8A9Click()
{
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    if (!ui::Question(QStringLiteral("Opravdu aktualizovat stav rezervací ?"), QStringLiteral("Upozornění"))) return;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS12.mnuF8A9Click");
    u.tabulkaChyby = QStringLiteral("S011");
    u.zprava = QStringLiteral("Při aktualizaci stavu rezervací došlo k chybě !");
    u.zmena = QStringLiteral("aktualizace stavu rezervací");
    u.popis = QStringLiteral("Stav rezervací na skladových kartách");
    u.prace = [](TTransakceKnihy& t) { stock::AktualizujRezervace(t.rok); };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool hotovo = ProvedUkon(u);
    QApplication::restoreOverrideCursor();
    if (!hotovo) return;
    UlozKlice();
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Stav rezervací na skladových kartách byl aktualizován !"));
    SetFocus1();
}

// Posts the price differences for a scope chosen by the keys: Shift takes the current card, Ctrl
// its whole warehouse, no key all cards. Shift wins when both are held. The question names the
// scope before anything is posted.
void TFormS12::mnuF8A2Click(Qt::KeyboardModifiers modifikatory)
{
    // Year and month are joined into one number, so year 2024 and month 3 give 202403.
    // DatumCenovychRozdilu derives the posting date from it and from today.
    const QDate datum = stock::DatumCenovychRozdilu(TS001.Rok * 100 + TS001.Mes, programtime::today());
    int sklad = 0;
    QString cislo;
    const bool karta = aktualniKarta(sklad, cislo);
    // Without a current card there is neither a number nor a warehouse to narrow to, so both flags
    // stay false and the question speaks of all cards.
    const bool shift = karta && (modifikatory & Qt::ShiftModifier);
    const bool ctrl = karta && !shift && (modifikatory & Qt::ControlModifier);
    QString otazka = QStringLiteral("Zaúčtování cenových rozdílů ke dni ") + format::dateToStr(datum) + QLatin1Char('\n');
    if (shift) otazka += QStringLiteral("(Skladová karta ") + QString::number(sklad) + QStringLiteral(" - ") + cislo + QLatin1Char(')');
    else if (ctrl) otazka += QStringLiteral("(Všechny skladové karty na skladě ") + QString::number(sklad) + QLatin1Char(')');
    else otazka += QStringLiteral("(Všechny skladové karty)");
    if (!ui::Question(otazka)) return;
    TDotazyOknem dotazy;
    stock::OceneniSkladu o;
    // The scope travels in two arguments: warehouse and number for one card, warehouse and an
    // empty number for a warehouse, 0 and an empty number for everything.
    o.ZauctujCenRoz(datum, shift || ctrl ? sklad : 0, shift ? cislo : QString(), true, nullptr, nullptr, dotazy);
    UlozKlice();
    btnObnovitClick(nullptr);
    SetFocus1();
}

// Values the issues below zero and reports the outcome in the status line. The service returns its
// result in v, and the success text appears only when v.hotovo() is true.
void TFormS12::btnDouctNVClick(Qt::KeyboardModifiers modifikatory)
{
    int sklad = 0;
    QString cislo;
    const bool karta = aktualniKarta(sklad, cislo);
    const bool shift = karta && (modifikatory & Qt::ShiftModifier);
    const bool ctrl = karta && (modifikatory & Qt::ControlModifier);
    QString otazka = QStringLiteral("Opravdu zaúčtovat výdeje do mínusu");
    if (ctrl) otazka += QStringLiteral("\nna skladě ") + QString::number(sklad) + QStringLiteral(" ?");
    else if (shift) otazka += QStringLiteral("\nna skladové kartě ") + QString::number(sklad) + QLatin1Char('-') + cislo + QStringLiteral(" ?");
    else otazka += QStringLiteral(" ?");
    if (!ui::Question(otazka)) return;
    LabelStavA7->setText(QStringLiteral("Doúčtování výdeje do mínusu..."));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stock::OceneniSkladu o;
    const TVysledekUkonu v = shift ? o.ZauctujDokVM(sklad, cislo) : ctrl ? o.ZauctujDokVM(sklad, QString()) : o.DouctNVydej(0);
    // The list is reloaded before the result is looked at, so it shows the current state after a
    // failure as well.
    UlozKlice();
    btnObnovitClick(nullptr);
    QApplication::restoreOverrideCursor();
    QApplication::beep();
    if (!v.hotovo()) {
        // The service's failure is the user's to see, not a "Hotovo !" over it.
        LabelStavA7->setText(v.zprava);
        ui::ShowMessage(v.zprava);
        return SetFocus1();
    }
    LabelStavA7->setText(QStringLiteral("Hotovo !"));
    SetFocus1();
}

// ============================================================================ the average-price replay

void TFormS12::btnPrepocetCenClick()
{
    // Recomputes the average prices on the issues of the current card. The steps follow one
    // another: confirmation, period, valuation of pending issues below zero, the replay itself,
    // the protocol. Once the user has confirmed, every way out goes through ulozProtokol.
    int sklad = 0;
    QString cislo;
    if (!aktualniKarta(sklad, cislo)) return;
    if (!ui::Question(QStringLiteral("Opravdu chcete přepočíst průměrné ceny pořízení u výdeje ?"), QStringLiteral("Upozornění")))
        return;
    QStringList protokol;
    // The protocol is captured by reference, so the file gets what the list holds at the moment of
    // the call: nothing before the replay, its lines afterwards. The time in the file name is also
    // taken at the call.
    const auto ulozProtokol = [&] {
        const QString soubor = QDir(DataModule1->workDir)
                                   .filePath(stock::NazevProtokoluCen(sklad, cislo, programtime::now()));
        QString chyba;
        if (!stock::UlozProtokolCen(soubor, protokol, chyba)) {
            ZapisLog(chyba);
            ui::ShowMessage(QStringLiteral("Protokol přepočtu cen nelze zapsat do souboru ") + soubor + QStringLiteral(" !\n") + chyba);
        }
    };
    TFormHD0 d(this);
    d.setObjectName(QStringLiteral("FormHD0PrepocetCen"));
    d.setWindowTitle(QStringLiteral("Zadání pro tisk"));
    // The dialog is the one used for print settings; its two option groups have no meaning here,
    // and only the dates are used.
    d.RadioGroup1->hide();
    d.RadioGroup2->hide();
    d.FormCreate();
    d.btnTisk->setText(QStringLiteral("Pokračovat ..."));
    // The offered period is the whole previous month. On 31 March 2024 addMonths(-1) gives 29
    // February, as Qt shortens the day to the month's length, so od0 is 1 February and the end 29
    // February.
    const QDate prvni = programtime::today().addMonths(-1);
    const QDate od0(prvni.year(), prvni.month(), 1);
    d.HD01->Edit();
    d.HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(od0);
    d.HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(od0.addMonths(1).addDays(-1));
    d.HD01->Post();
    // The edits are refreshed from the record after Post, because the dates are read back from the
    // text of the edits and not from HD01.
    d.ObnovEdity();
    if (SpustDialog(d) != QDialog::Accepted) return ulozProtokol();
    const auto od1 = format::strToDate(d.DBEdit1->text().trimmed()), do1 = format::strToDate(d.DBEdit2->text().trimmed());
    // Both an unreadable text and a date that does not exist end here, so the dereferences below
    // always have a value.
    if (!od1 || !do1 || !od1->isValid() || !do1->isValid()) {
        ui::ShowMessage(QStringLiteral("Období \"") + d.DBEdit1->text().trimmed() + QStringLiteral(" - ")
                        + d.DBEdit2->text().trimmed() + QStringLiteral("\" není platné: zadejte data od a do !"));
        return ulozProtokol();
    }
    QDate od = *od1, do_ = *do1;
    // The period is cut to the bounds of TS001. From here on od and do_ apply, not the typed
    // dates, so the description of the work names the period really used.
    stock::OrezObdobi(od, do_, TS001.Datum0101, TS001.Datum3112);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Pending issues below zero are valued first, in a piece of work of their own.
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The valuation is started only when the card has a non-zero amount waiting; otherwise the
        // replay begins at once.
        if (!stock::NeoceneneVydejeKarty(tr, sklad, cislo).isZero()) {
            stock::OceneniSkladu o;
            // The replay would compute from issues without a value, so a reported failure ends the
            // whole command. The wait cursor is restored before the message opens.
            if (const TVysledekUkonu v = o.ZauctujDokVM(sklad, cislo); !v.hotovo()) {
                QApplication::restoreOverrideCursor();
                ui::ShowMessage(v.zprava);
                return ulozProtokol();
            }
        }
    } catch (const std::exception& e) {
        // An exception in this step is logged and the replay still goes on; only a failure
        // returned by the valuation stops it.
        ZapisLog(QString::fromUtf8(e.what()));
    }
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS12.btnPrepocetCenClick");
    u.tabulkaChyby = QStringLiteral("S011");
    u.kliceChyby = [sklad, cislo] { return QString::number(sklad) + QLatin1Char(',') + cislo; };
    u.zprava = QStringLiteral("Opravu průměrných cen se nepodařilo provést !");
    u.zmena = QStringLiteral("přepočet průměrných cen výdeje");
    u.popis = QStringLiteral("Karta ") + QString::number(sklad) + QStringLiteral(" - ") + cislo + QStringLiteral(", ")
              + format::dateToStr(od) + QStringLiteral(" - ") + format::dateToStr(do_);
    u.klice = QString::number(sklad) + QLatin1Char(',') + cislo;
    const QDate datum0101 = TS001.Datum0101;
    u.prace = [&](TTransakceKnihy& t) {
        // The work starts with an empty protocol, so that lines of an earlier run could not mix
        // with those of this one.
        protokol.clear();
        stock::PrepoctiCenyKarty(t.rok, sklad, cislo, datum0101, od, do_, protokol);
    };
    const bool hotovo = ProvedUkon(u);
    QApplication::restoreOverrideCursor();
    // The protocol is written before the result is tested: after a failed replay it shows how far
    // the computation got.
    ulozProtokol();
    if (!hotovo) return;
    UlozKlice();
    btnObnovitClick(nullptr);
    ui::ShowMessage(QStringLiteral("Průměrné ceny výdeje byly opraveny !"));
    SetFocus1();
}
