/*
 * Enters, browses and cancels a VAT document of several lines on the detail page of the window
 * inherited from TFormH90. doklad_ is the working copy: an edited cell goes through itemChanged to
 * bunkaZmenena, which puts the value into the line, and zobrazRadek then writes the line back to
 * the grid. tridy_ holds the class of each line's VAT type and must keep the same length as
 * doklad_.radky. While zobrazuji_ is set, the grid is being filled by the program and its change
 * signals are ignored. For a save, KontrolaPredZap moves the number and check boxes into doklad_
 * and checks it, and PripravZapis hands that copy on to be written.
 */
#include "books/bunkytabulky.h"
#include "accounting/dph/formu16.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "documents/obchod/hlavickadokladu.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "shared/text/texts.h"

namespace {

QString txtU16(const char* t) { return QString::fromUtf8(t); }

// No-break spaces from the formatter become plain blanks, so the cell's text, which CtiCastku
// reads back after an edit, holds only characters a user can type.
QString kc16(Currency c) { return format::formatCurrency(QStringLiteral("#,##0.00"), c).replace(QChar(0xa0), QLatin1Char(' ')); }

QString sazba16(Currency c) { return format::formatCurrency(QStringLiteral("0.##"), c); }

// Zero or less shows as an empty cell. KontrolaPredZap passes this text to CtiObdobi, so a line
// without a period is checked as an empty entry.
QString obdobi16(int o) { return o > 0 ? QString::number(o) : QString(); }

// An empty text and an unreadable one both give an invalid date, so the caller must look at the
// text to tell them apart. Commas count as dots: "5,3,2024" reaches DoplnDatum as "5.3.2024".
QDate datum16(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return {};
    return QDate::fromString(DoplnDatum(t), QStringLiteral("d.M.yyyy"));
}

QChar platce16()
{
    // as the periods of dates are given: a firm that says nothing pays monthly
    const QString p = TH002.PlatceDPH.str().trimmed().toUpper();
    // Only "N" and "Q" are passed on; an empty or any other setting counts as "M".
    return p == QLatin1String("N") || p == QLatin1String("Q") ? p.at(0) : QLatin1Char('M');
}

// A line without a control-statement period (a supply before 2016, a firm
// that files none) keeps 0; any other period is one of the statement's.
QChar druhKH16(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == QLatin1String("0") ? QLatin1Char('N') : DruhObdobiKH();
}

} // namespace

TFormU16::TFormU16(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU16"));
    Tabulka = "H027";
    postavDetail();
}

TFormU16::~TFormU16() = default;

// Runs once, from the constructor, and needs TabList2, which the base class must have created by
// then.
void TFormU16::postavDetail()
{
    auto* obal = new QVBoxLayout(TabList2);
    auto* g = new QGridLayout;
    obal->addLayout(g);
    EditDoklad = new QLineEdit(TabList2);
    EditDoklad->setObjectName(QStringLiteral("DBEdit1"));
    EditDoklad->installEventFilter(this);
    auto* lb = new QLabel(txtU16("Číslo dokladu"), TabList2);
    lb->setBuddy(EditDoklad);
    g->addWidget(lb, 0, 0);
    g->addWidget(EditDoklad, 0, 1);
    connect(EditDoklad, &QLineEdit::returnPressed, this, [this] {
        GridRadky->setFocus();
        GridRadky->setCurrentCell(0, sTyp);
    });
    g->addWidget(new QLabel(txtU16("Specifikace KH:"), TabList2), 0, 2);
    CheckBoxKHradek = new QCheckBox(txtU16("Zahrnout do B2/A4"), TabList2);
    CheckBoxKHradek->setObjectName(QStringLiteral("CheckBoxKHradek"));
    g->addWidget(CheckBoxKHradek, 0, 3);
    CheckBoxKHpomer = new QCheckBox(txtU16("Použít poměr"), TabList2);
    CheckBoxKHpomer->setObjectName(QStringLiteral("CheckBoxKHpomer"));
    g->addWidget(CheckBoxKHpomer, 0, 4);
    g->setColumnStretch(5, 1);
    auto* tlacitka = new QHBoxLayout;
    obal->addLayout(tlacitka);
    btnPrepocetDPH = new QPushButton(txtU16("Přep.DPH (F5)"), TabList2);
    btnPrepocetDPH->setObjectName(QStringLiteral("btnPrepocetDPH"));
    btnKoeficientDPH = new QPushButton(txtU16("DPH koef. (F8)"), TabList2);
    btnKoeficientDPH->setObjectName(QStringLiteral("btnKoeficientDPH"));
    // The buttons take no focus, so a click leaves the grid's current cell alone, and
    // PrepocetZCelku works on that cell's line.
    for (QPushButton* b : {btnPrepocetDPH, btnKoeficientDPH}) {
        b->setFocusPolicy(Qt::NoFocus);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    connect(btnPrepocetDPH, &QPushButton::clicked, this, [this] { PrepocetZCelku(false); });
    connect(btnKoeficientDPH, &QPushButton::clicked, this, [this] { PrepocetZCelku(true); });
    GridRadky = new QTableWidget(0, PocetSloupcu, TabList2);
    GridRadky->setObjectName(QStringLiteral("CRDBGrid1"));
    // The labels must stand in the order of the column constants (sTyp, sSazba and so on), by
    // which cells are filled and read.
    GridRadky->setHorizontalHeaderLabels({txtU16("Typ DPH"), txtU16("Sazba"), txtU16("Datum DPH"), txtU16("Období DPH"),
                                          txtU16("Období KH"), txtU16("Základ Kč"), txtU16("DPH Kč"), txtU16("Celkem Kč"),
                                          txtU16("Text"), txtU16("Původní doklad"), txtU16("Partner"), txtU16("DIČ")});
    GridRadky->horizontalHeader()->setStretchLastSection(true);
    GridRadky->verticalHeader()->hide();
    GridRadky->installEventFilter(this);
    obal->addWidget(GridRadky, 1);
    // The grid sends itemChanged for texts set by the program too. Without the zobrazuji_ test,
    // every redraw would be taken for typing and would run the recalculations and notices again.
    connect(GridRadky, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!zobrazuji_ && upravy()) bunkaZmenena(it->row(), it->column());
    });
}

obecnedph::SazbyFirmy TFormU16::sazbyFirmy() const
{
    return {Currency::fromDouble(TH002.DPH1), Currency::fromDouble(TH002.DPH2), Currency::fromDouble(TH002.DPH3)};
}

// ---------------------------------------------------------------- showing

void TFormU16::zobraz()
{
    zobrazuji_ = true;
    EditDoklad->setText(doklad_.cislo > 0 ? QString::number(doklad_.cislo) : QString());
    CheckBoxKHradek->setChecked(doklad_.khRadek == 1);
    CheckBoxKHpomer->setChecked(doklad_.khPomer == 1);
    GridRadky->setRowCount(int(doklad_.radky.size()));
    // resize keeps the classes that StartPorizeni has already looked up and only adds or drops
    // entries at the end.
    tridy_.resize(doklad_.radky.size());
    for (int r = 0; r < int(doklad_.radky.size()); ++r) zobrazRadek(r);
    zobrazuji_ = false;
    nastavPristup();
}

void TFormU16::zobrazRadek(int r)
{
    // The earlier state of the flag is restored rather than cleared, because zobraz calls this in
    // a loop; clearing it after the first line would let the signals of the following changes
    // through.
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    const obecnedph::Radek& x = doklad_.radky[size_t(r)];
    NastavTextBunky(GridRadky, r, sTyp, x.typDPH);
    NastavTextBunky(GridRadky, r, sSazba, sazba16(x.sazba));
    NastavTextBunky(GridRadky, r, sDatum, x.datDPH.isValid() ? x.datDPH.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    NastavTextBunky(GridRadky, r, sObdobiDPH, obdobi16(x.obdobiDPH));
    NastavTextBunky(GridRadky, r, sObdobiKH, obdobi16(x.obdobiKH));
    NastavTextBunky(GridRadky, r, sZaklad, kc16(x.kcbd));
    NastavTextBunky(GridRadky, r, sDPH, kc16(x.kcdph));
    NastavTextBunky(GridRadky, r, sCelkem, kc16(x.kccelk));
    NastavTextBunky(GridRadky, r, sText, x.text);
    NastavTextBunky(GridRadky, r, sPuvDoklad, x.puvDoklad);
    NastavTextBunky(GridRadky, r, sNazev, x.nazevDO);
    NastavTextBunky(GridRadky, r, sDIC, x.dic);
    zobrazuji_ = z;
}

void TFormU16::pridejRadek()
{
    // a new line takes the date of the line before it, the first one today's
    obecnedph::Radek n;
    n.datDPH = doklad_.radky.empty() ? programtime::today() : doklad_.radky.back().datDPH;
    n.obdobiDPH = VratObdobiDPH(n.datDPH);
    n.obdobiKH = VratObdobiKH(n.datDPH);
    doklad_.radky.push_back(n);
    // The new line's class stays empty until vezmiTyp finds it. The entry must exist at once,
    // since vezmiDatum indexes tridy_ by row without a check.
    tridy_.resize(doklad_.radky.size());
    const bool z = zobrazuji_;
    zobrazuji_ = true;
    GridRadky->setRowCount(int(doklad_.radky.size()));
    zobrazRadek(int(doklad_.radky.size()) - 1);
    zobrazuji_ = z;
    nastavPristup();
}

void TFormU16::nastavPristup()
{
    const bool u = upravy();
    EditDoklad->setReadOnly(!u);
    CheckBoxKHradek->setEnabled(u);
    CheckBoxKHpomer->setEnabled(u);
    btnPrepocetDPH->setVisible(u);
    btnKoeficientDPH->setVisible(u);
    // typing into a cell edits it; moving to a cell does not open it, so that
    // Enter and the arrows go on through the line
    GridRadky->setEditTriggers(u ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                       | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                                 : QAbstractItemView::NoEditTriggers);
    GridRadky->setSelectionBehavior(u ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

// The list stands on one line, but the whole document with that line's number is read. With an
// empty list the page shows an empty document.
void TFormU16::StartProhlizeni()
{
    puvCisDok_ = 0;
    doklad_ = {};
    if (pFIBDataSet1 && !pFIBDataSet1->IsEmpty()) {
        const int64_t c = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        doklad_ = obecnedph::NactiDoklad(tr, c);
    }
    zobraz();
}

void TFormU16::DetailSetFocus()
{
    // Reloads only while the detail page is shown and nothing is being edited; a reload during
    // editing would throw away the typed lines.
    if (PageControl1->currentIndex() == 1 && !upravy()) StartProhlizeni();
}

void TFormU16::StartPorizeni()
{
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    doklad_ = {};
    puvCisDok_ = 0;
    // With bF9 the document under the list's cursor is loaded for editing. puvCisDok_ keeps the
    // number it was loaded under, so the write still knows it after the user types another; 0
    // means there was no original.
    if (bF9 && pFIBDataSet1 && !pFIBDataSet1->IsEmpty()) {
        puvCisDok_ = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        doklad_ = obecnedph::NactiDoklad(tr, puvCisDok_);
        // The classes are looked up here because otherwise only typing a type sets them, and a
        // changed date needs the class to decide about the rate.
        tridy_.assign(doklad_.radky.size(), QString());
        for (size_t i = 0; i < doklad_.radky.size(); ++i)
            tridy_[i] = obecnedph::TridaTypu(tr, doklad_.radky[i].typDPH).value_or(QString());
    }
    zobraz();
    // A document without lines gets one to type into. This comes after zobraz, which has set the
    // grid to the document's row count.
    if (doklad_.radky.empty()) pridejRadek();
    if (bF9) {
        GridRadky->setFocus();
        GridRadky->setCurrentCell(0, sTyp);
    } else {
        EditDoklad->setFocus();
    }
}

// ---------------------------------------------------------------- typing a line

bool TFormU16::vezmiCastku(int r, int c, Currency& cil)
{
    // Reads into a local value, so a refused text leaves the line's amount as it was and the
    // redraw brings it back. The result is true only for a changed amount: confirming a cell with
    // the same amount starts no recalculation.
    Currency v;
    const QString z = obecnedph::CtiCastku(TextBunky(GridRadky, r, c), v);
    if (!z.isEmpty()) {
        ui::ShowMessage(z);
        zobrazRadek(r);
        return false;
    }
    const bool zmena = v != cil;
    cil = v;
    return zmena;
}

// Takes one edited cell into its line. Type, date and partner have their own methods, which redraw
// the line themselves; the other columns fall through to the common notice and redraw at the end.
void TFormU16::bunkaZmenena(int r, int c)
{
    if (r < 0 || r >= int(doklad_.radky.size())) return;
    obecnedph::Radek& x = doklad_.radky[size_t(r)];
    const QString text = TextBunky(GridRadky, r, c);
    QString chyba;
    switch (c) {
    case sTyp: return vezmiTyp(r);
    case sDatum: return vezmiDatum(r);
    case sNazev: return vezmiPartnera(r);
    case sSazba: chyba = obecnedph::CtiSazbu(text, x.sazba); break;
    case sObdobiDPH: chyba = obecnedph::CtiObdobi(text, platce16(), x.obdobiDPH); break;
    case sObdobiKH: chyba = obecnedph::CtiObdobi(text, druhKH16(text), x.obdobiKH); break;
    case sZaklad:
        if (vezmiCastku(r, c, x.kcbd)) obecnedph::PrepoctiZeZakladu(x);
        break;
    case sDPH:
        // The recalculation runs only when the amount has changed, as && stops at a false left
        // side. The notice is a warning and does not refuse the entry.
        if (vezmiCastku(r, c, x.kcdph) && obecnedph::PrepoctiZDPH(x))
            ui::ShowMessage(txtU16("POZOR ! Zadaná částka DPH se liší od vypočtené částky !"));
        break;
    case sCelkem:
        if (vezmiCastku(r, c, x.kccelk) && obecnedph::RozdilCelku(x))
            ui::ShowMessage(txtU16("POZOR ! Zadaná celková částka se liší od součtu Kč bez DPH a částky DPH !"));
        break;
    case sText: x.text = text.left(40); break;
    case sPuvDoklad: x.puvDoklad = text.left(40); break;
    case sDIC:
        x.dic = text.left(15);
        // Only numbers starting with CZ, in either letter case, go to the check; a foreign number
        // is taken as typed.
        if (x.dic.toUpper().startsWith(QLatin1String("CZ"))) KontrolaDIC(x.dic);
        break;
    default: break;
    }
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    // Redrawn even after an error, so the cell shows what the line really holds: of a text of 45
    // characters, the 40 that were kept.
    zobrazRadek(r);
}

void TFormU16::vezmiTyp(int r)
{
    obecnedph::Radek& x = doklad_.radky[size_t(r)];
    const QString typ = TextBunky(GridRadky, r, sTyp);
    // The first three characters are kept even if the user leaves the selection without choosing;
    // the selection itself searches by the full typed text.
    x.typDPH = typ.left(3);
    if (!typ.isEmpty()) {
        const TVybranaHodnota v = VyberHodnotu(typ, QStringLiteral("TYPDPH"), QStringLiteral("HC06"), QString(), false);
        if (v.prijato) x.typDPH = v.radek.value(QStringLiteral("TYPDPH"), v.hodnota).toString().trimmed();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        const std::optional<QString> trida = obecnedph::TridaTypu(tr, x.typDPH);
        tridy_[size_t(r)] = trida.value_or(QString());
        // An unknown type leaves the line's rate unchanged, and its class was emptied just above.
        if (trida) x.sazba = obecnedph::SazbaTridy(*trida, x.datDPH, sazbyFirmy());
    }
    zobrazRadek(r);
}

void TFormU16::vezmiDatum(int r)
{
    obecnedph::Radek& x = doklad_.radky[size_t(r)];
    const QString text = TextBunky(GridRadky, r, sDatum);
    const QDate d = datum16(text);
    // An emptied cell is no error: it goes on to the next branch and clears the line's date.
    if (!text.isEmpty() && !d.isValid()) {
        ui::ShowMessage(txtU16("Chybně zadané datum \"%1\" !").arg(text));
    } else if (d != x.datDPH) {
        // Both periods are derived again only when the date differs, so confirming the same date
        // keeps periods typed by hand, while a new date overwrites them.
        x.datDPH = d;
        x.obdobiDPH = VratObdobiDPH(d);
        x.obdobiKH = VratObdobiKH(d);
        // the second reduced rate of a former class follows the date
        if (tridy_[size_t(r)] == QLatin1String("6")) x.sazba = obecnedph::SazbaTridy(tridy_[size_t(r)], d, sazbyFirmy());
    }
    zobrazRadek(r);
}

void TFormU16::vezmiPartnera(int r)
{
    obecnedph::Radek& x = doklad_.radky[size_t(r)];
    const QString t = TextBunky(GridRadky, r, sNazev);
    // A partner need not be in the list: without a choice the typed name stays, cut to 40
    // characters, and the tax number is not touched. A choice replaces both.
    x.nazevDO = t.left(40);
    if (!t.isEmpty()) {
        const QString hledany = obchod::HledanyTextFirmy(QStringLiteral("NAZEVDO"), t, false);
        const TVybranaHodnota v = VyberHodnotu(hledany, QStringLiteral("NAZEV"), QStringLiteral("H031"), hledany, false);
        if (v.prijato && v.radek.contains(QStringLiteral("NAZEV"))) {
            x.nazevDO = v.radek.value(QStringLiteral("NAZEV")).toString().trimmed().left(40);
            x.dic = v.radek.value(QStringLiteral("DIC")).toString().trimmed().left(15);
        }
    }
    zobrazRadek(r);
}

void TFormU16::PrepocetZCelku(bool koeficient)
{
    if (!upravy()) return;
    // Closing the open editor first sends its text through bunkaZmenena, so a total still being
    // typed is in the line before the calculation reads it.
    ui::UkonciEditorBunky(GridRadky);
    const int r = GridRadky->currentRow();
    // currentRow is -1 when the grid has no current cell.
    if (r < 0 || r >= int(doklad_.radky.size())) return;
    obecnedph::PrepoctiZCelku(doklad_.radky[size_t(r)], koeficient);
    zobrazRadek(r);
    GridRadky->setFocus();
    GridRadky->setCurrentCell(r, sDPH);
}

// Moves right, then to the start of the next line. In the last column of the last of 3 rows, r is
// 2 and r + 1 reaches the row count, so row 3 is added before the move to it.
void TFormU16::dalsiBunka()
{
    const int r = GridRadky->currentRow(), c = GridRadky->currentColumn();
    if (c + 1 < PocetSloupcu) return GridRadky->setCurrentCell(r, c + 1);
    if (r + 1 >= GridRadky->rowCount()) pridejRadek();
    GridRadky->setCurrentCell(r + 1, sTyp);
}

bool TFormU16::eventFilter(QObject* o, QEvent* e)
{
    if (o == EditDoklad && e->type() == QEvent::KeyPress && upravy()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // the number takes digits only
        if (!k->text().isEmpty() && k->text().at(0).isPrint() && !k->text().at(0).isDigit()) return true;
    }
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy()) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Masking leaves out other modifiers, such as the keypad one, which would otherwise make
        // the comparison with NoModifier fail.
        const auto m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if ((k->key() == Qt::Key_F5 || k->key() == Qt::Key_F8) && m == Qt::NoModifier) {
            PrepocetZCelku(k->key() == Qt::Key_F8);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // after the cell's editor has handed its text over (queued by the grid)
            QMetaObject::invokeMethod(this, [this] { dalsiBunka(); }, Qt::QueuedConnection);
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}

// ---------------------------------------------------------------- write and cancel

void TFormU16::KontrolaPredZap()
{
    // The base check comes first, and its failure ends the method before doklad_ is touched.
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // A cell still open in its editor must reach its line before the lines are checked.
    ui::UkonciEditorBunky(GridRadky);
    const QString cislo = EditDoklad->text().trimmed();
    bool ok = false;
    doklad_.cislo = cislo.toLongLong(&ok);
    // A text that is no whole number, or is longer than 15 characters, becomes 0, the same as a
    // missing number; after a failed check that value sends the focus back to the number field.
    if (!ok || cislo.size() > 15) doklad_.cislo = 0;
    doklad_.khRadek = CheckBoxKHradek->isChecked() ? 1 : 0;
    doklad_.khPomer = CheckBoxKHpomer->isChecked() ? 1 : 0;
    // what a cell holds must be what its line holds: a text the line refused is said again
    for (int r = 0; r < int(doklad_.radky.size()); ++r) {
        obecnedph::Radek& x = doklad_.radky[size_t(r)];
        if (x.prazdny()) continue;
        QString z = obecnedph::CtiObdobi(obdobi16(x.obdobiDPH), platce16(), x.obdobiDPH);
        // The second period is tested only if the first passed, so one notice is shown at a time.
        // The cursor goes to the VAT period cell in both cases.
        if (z.isEmpty()) z = obecnedph::CtiObdobi(obdobi16(x.obdobiKH), druhKH16(obdobi16(x.obdobiKH)), x.obdobiKH);
        if (!z.isEmpty()) {
            ui::ShowMessage(z);
            GridRadky->setCurrentCell(r, sObdobiDPH);
            chybaZap = true;
            return;
        }
    }
    QString z;
    {
        // The inner block ends the transaction object before the message appears, so it does not
        // stay alive while the user reads.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        z = obecnedph::KontrolaDokladu(tr, doklad_);
    }
    if (!z.isEmpty()) {
        ui::ShowMessage(z);
        chybaZap = true;
        if (doklad_.cislo <= 0) EditDoklad->setFocus();
        else GridRadky->setFocus();
    }
}

void TFormU16::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<obecnedph::Zapis>();
    // The action gets its own copy of the document, so later changes to doklad_ do not reach it.
    z->doklad = doklad_;
    z->puvodni = puvCisDok_;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = obecnedph::UkonZapisu(z);
    // These four values are already set in the caller's action and must be carried over, because
    // assigning zapis to u replaces the whole of it.
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    // The key is the number being saved, which may differ from puvCisDok_.
    klic1 = QString::number(doklad_.cislo);
    klic2 = QStringLiteral("1");
}

void TFormU16::TestZrusit(bool& zrusit)
{
    // the whole document goes, not the one line the list stands on
    zrusit = false;
    if (!pFIBDataSet1 || pFIBDataSet1->IsEmpty()) return;
    const int64_t cislo = pFIBDataSet1->FieldValue(QStringLiteral("DOKLAD")).toLongLong();
    if (!ui::QuestionDefaultNo(obecnedph::OtazkaZruseni(cislo))) return;
    // After a failed or refused cancellation the list is not reloaded and no success is announced.
    if (!ProvedUkon(obecnedph::UkonZruseni(cislo, TSluzbaKnihy::DalsiRokOtevren(TU001.Rok)))) return;
    // The list is reloaded before the message, so the cancelled document's lines are not still on
    // show behind it.
    btnObnovitClick(nullptr);
    ui::ShowMessage(obecnedph::TextZruseno());
}
