/*
 * Lets the user enter invoice payments by hand, or correct the recorded payments of one invoice,
 * in a grid that mirrors the vector radky. The vector holds the data and the grid only shows it: a
 * typed cell goes through bunkaZmenena into radky, and ukaz redraws the grid from there. In an
 * entry a redraw keeps a blank row (faktura 0) at the end, which the loaders remove before they
 * append. The database is written only when btnZapsatClick hands the rows to
 * uhradyfa::ZapisUhrady. The payment date must be set before an invoice is loaded, since the
 * loading takes it along.
 */
#include "accounting/uhradyfaktur/formud3.h"
#include <cmath>
#include <optional>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/filtryklaves.h"
#include "platform/programtime.h"

using uhradyfa::RadekUhrady;

namespace {

// The grid's columns when the workstation and the shared layouts hold none.
const TFormUD3::Sloupec sloupceZapisuUD3[] = {
    {"FAKTURA", "Faktura"},   {"NAZEV", "Název firmy"}, {"DATSPLAT", "Splatnost"}, {"MENA", "Měna"},
    {"FAKTCELK", "Celkem"},   {"NEZAPL", "Nezaplaceno"}, {"CASTKA", "Částka"},     {"MENAUHR", "Měna úhr."},
    {"KURZUHR", "Kurz úhr."}, {"DATUM", "Datum"},        {"TEXT", "Text"},
};
// A correction shows the recorded payment itself, amounts in KC and CM, where an entry shows the
// invoice with a single CASTKA to pay.
const TFormUD3::Sloupec sloupceOpravyUD3[] = {
    {"DATUM", "Datum"}, {"ZDROJ", "Zdroj"}, {"DOKLAD", "Doklad"}, {"RADEK", "Řádek"}, {"KC", "Kč"},
    {"CM", "V měně"},   {"MENA", "Měna"},   {"KURZ", "Kurz"},     {"KOEFKURZU", "Koef."}, {"TEXT", "Text"},
};
// The fields a row shows; a layout's column of another name is left out.
const QStringList& znamaPoleUD3()
{
    // Each name here has its branch in ukaz; a name added without one would give a column of empty
    // cells. The names are in upper case because nactiSloupce upper-cases a layout's field before
    // it looks here.
    static const QStringList p{QStringLiteral("FAKTURA"),  QStringLiteral("NAZEV"),     QStringLiteral("DATVYST"),
                               QStringLiteral("DATSPLAT"), QStringLiteral("MENA"),      QStringLiteral("KURZ"),
                               QStringLiteral("KOEFKURZU"), QStringLiteral("FAKTCELK"), QStringLiteral("KCCELC"),
                               QStringLiteral("NEZAPL"),   QStringLiteral("DATZAPL"),   QStringLiteral("KCZAPL"),
                               QStringLiteral("CMZAPL"),   QStringLiteral("MENAUHR"),   QStringLiteral("KURZUHR"),
                               QStringLiteral("KOEFUHR"),  QStringLiteral("CASTKA"),    QStringLiteral("DATUM"),
                               QStringLiteral("TEXT"),     QStringLiteral("KC"),        QStringLiteral("CM"),
                               QStringLiteral("ZDROJ"),    QStringLiteral("DOKLAD"),    QStringLiteral("RADEK")};
    return p;
}
// What the user may type into: the payment of an entry, or every recorded value of a correction.
bool upravitelnyUD3(const QString& pole, bool oprava)
{
    // Each name in the two lists needs a branch in bunkaZmenena, or the typed text would stay on
    // the screen without reaching the row and vanish at the next redraw.
    static const QStringList zapis{QStringLiteral("FAKTURA"), QStringLiteral("CASTKA"), QStringLiteral("MENAUHR"),
                                   QStringLiteral("KURZUHR"), QStringLiteral("DATUM"),  QStringLiteral("TEXT")};
    static const QStringList opravy{QStringLiteral("DATUM"), QStringLiteral("ZDROJ"), QStringLiteral("DOKLAD"),
                                    QStringLiteral("RADEK"), QStringLiteral("KC"),    QStringLiteral("CM"),
                                    QStringLiteral("MENA"),  QStringLiteral("KURZ"),  QStringLiteral("KOEFKURZU"),
                                    QStringLiteral("TEXT")};
    return (oprava ? opravy : zapis).contains(pole);
}

// The width of 1 asks for no padding. An editor opens with this text, so what is shown here must
// be readable by castkaZTextuUD3 as well.
QString penizeUD3(Currency c) { return format::formatN(c, 1).trimmed(); }
// Rates and their coefficients show four decimals, where amounts are formatted by penizeUD3.
QString kurzTextUD3(Currency c) { return format::currToStrF(c, format::FloatFormat::Number, 15, 4).trimmed(); }

std::optional<Currency> castkaZTextuUD3(const QString& t) { return uhradyfa::CastkaZTextu(t); }

}   // namespace

// A `druhFa` of 1 means the received invoices; any other number means the issued ones. Neither the
// book nor the mode changes later, and both decide which columns, edits and buttons the dialog
// offers.
TFormUD3::TFormUD3(int druhFa, bool oprava, QWidget* parent)
    : QDialog(parent), kniha_(druhFa == 1 ? uhradyfa::Kniha::Prijate : uhradyfa::Kniha::Vydane), oprava_(oprava)
{
    setObjectName(QStringLiteral("FormUD3"));
    setWindowTitle(oprava ? QStringLiteral("Oprava úhrad faktury") : QStringLiteral("Úhrady faktur"));
    textZap = oprava ? QStringLiteral("Opravy úhrad") : QStringLiteral("Ruční zápis úhrad");
    auto* v = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Datum úhrady:"), this));
    DBEdit12 = new QLineEdit(this);
    DBEdit12->setObjectName(QStringLiteral("DBEdit12"));
    DBEdit12->installEventFilter(this);
    horni->addWidget(DBEdit12);
    btnPrikaz = new QPushButton(QStringLiteral("Načíst příkaz"), this);
    btnPrikaz->setObjectName(QStringLiteral("btnPrikaz"));
    // In a QDialog a push button is otherwise an auto-default one, which Enter could press while
    // the user is only moving through the fields.
    btnPrikaz->setAutoDefault(false);
    horni->addWidget(btnPrikaz);
    horni->addStretch();
    v->addLayout(horni);
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    DBGrid1->verticalHeader()->setVisible(false);
    // The filter gives the grid its Ctrl+Delete and its Enter key; see eventFilter.
    DBGrid1->installEventFilter(this);
    v->addWidget(DBGrid1);
    auto* dolni = new QHBoxLayout;
    dolni->addStretch();
    btnZapsat = new QPushButton(QStringLiteral("Zapsat úhrady"), this);
    btnZapsat->setObjectName(QStringLiteral("btnZapsat"));
    btnZrusit = new QPushButton(QStringLiteral("Zrušit zápis"), this);
    btnZrusit->setObjectName(QStringLiteral("btnZrusit"));
    for (QPushButton* b : {btnZapsat, btnZrusit}) {
        b->setAutoDefault(false);
        dolni->addWidget(b);
    }
    v->addLayout(dolni);
    // The order's payments are the received book's; a correction loads none.
    btnPrikaz->setVisible(kniha_ == uhradyfa::Kniha::Prijate && !oprava_);
    // The rows of a correction keep their own recorded dates, so the common payment date has no
    // use there.
    DBEdit12->setEnabled(!oprava_);
    connect(btnPrikaz, &QPushButton::clicked, this, [this] { btnPrikazClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    // The signal also comes from cells the program fills itself; the flag plnim_ tells those from
    // typed ones.
    connect(DBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) { bunkaZmenena(it); });
    resize(900, 420);
    nactiSloupce();
    // The first redraw already gives an entry its blank row, so the user can type an invoice
    // number straight away.
    ukaz();
}

void TFormUD3::nactiSloupce()
{
    // The layout of this workstation or the shared one: an entry's columns
    // (variant "A") or a correction's (variant "B").
    sloupce_.clear();
    TSloupce s;
    ColumnsInit(s, QStringLiteral("P073"), QStringLiteral("P073"), oprava_ ? QStringLiteral("B") : QStringLiteral("A"), 2, QString());
    for (const TSeznamKnihyModel::Sloupec& c : s) {
        const QString pole = c.field.trimmed().toUpper();
        if (!znamaPoleUD3().contains(pole)) continue;
        sloupce_.push_back({pole, c.title.isEmpty() ? pole : c.title, c.width});
    }
    // Reached when no layout was found and also when none of its fields is known here, so the grid
    // is never left without columns.
    if (sloupce_.empty()) {
        if (oprava_)
            for (const Sloupec& c : sloupceOpravyUD3) sloupce_.push_back(c);
        else
            for (const Sloupec& c : sloupceZapisuUD3) sloupce_.push_back(c);
    }
    DBGrid1->setColumnCount(int(sloupce_.size()));
    for (int c = 0; c < int(sloupce_.size()); ++c) {
        DBGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem(sloupce_[size_t(c)].titulek));
        // A width of zero or less leaves the column at the grid's default width.
        if (sloupce_[size_t(c)].sirka > 0) DBGrid1->setColumnWidth(c, sloupce_[size_t(c)].sirka);
    }
}

// The position in this list is the column's number in the grid, which is how the key handling and
// the jumps to CASTKA find their column.
QStringList TFormUD3::Sloupce() const
{
    QStringList s;
    for (const Sloupec& c : sloupce_) s << c.pole;
    return s;
}

QDate TFormUD3::datumUhrady() const
{
    // An empty or unreadable text gives an invalid QDate, not today's; callers that need a date
    // have to test isValid().
    return format::strToDate(DBEdit12->text().trimmed()).value_or(QDate());
}

void TFormUD3::doplnPrazdnyRadek()
{
    if (oprava_) return;
    // Only the last row is examined, so repeated redraws do not pile up blank rows. As soon as the
    // blank row receives an invoice number, the next redraw adds another below it.
    if (radky.empty() || radky.back().faktura != 0) {
        RadekUhrady r;
        r.datum = datumUhrady();
        r.text = textZap;
        // A row with `stav` 0 is left out by btnZapsatClick, so an untouched blank row is not
        // written.
        r.stav = 0;
        radky.push_back(r);
    }
}

void TFormUD3::ukaz()
{
    doplnPrazdnyRadek();
    // Setting cells raises itemChanged. Without the flag bunkaZmenena would take the displayed
    // text for typed input, store it back in its rounded form and start another redraw from inside
    // this one.
    plnim_ = true;
    const int n = int(sloupce_.size());
    DBGrid1->setRowCount(int(radky.size()));
    for (int r = 0; r < int(radky.size()); ++r) {
        const RadekUhrady& x = radky[size_t(r)];
        for (int c = 0; c < n; ++c) {
            const QString& pole = sloupce_[size_t(c)].pole;
            QString t;
            // The blank row of an entry shows empty cells in place of zeros. In a correction each
            // row is a recorded payment, so its zeros are shown.
            const bool prazdny = x.faktura == 0 && !oprava_;
            if (pole == QLatin1String("FAKTURA")) t = prazdny ? QString() : QString::number(x.faktura);
            else if (pole == QLatin1String("NAZEV")) t = x.nazev;
            else if (pole == QLatin1String("DATSPLAT")) t = format::dateToStr(x.datSplat);
            else if (pole == QLatin1String("DATVYST")) t = format::dateToStr(x.datVyst);
            else if (pole == QLatin1String("KCCELC")) t = prazdny ? QString() : penizeUD3(x.kcCelC);
            else if (pole == QLatin1String("DATZAPL")) t = x.datZapl.isValid() ? format::dateToStr(x.datZapl.date()) : QString();
            else if (pole == QLatin1String("KCZAPL")) t = prazdny ? QString() : penizeUD3(x.kcZapl);
            else if (pole == QLatin1String("CMZAPL")) t = prazdny ? QString() : penizeUD3(x.cmZapl);
            else if (pole == QLatin1String("KOEFUHR")) t = prazdny ? QString() : kurzTextUD3(x.koefUhr);
            else if (pole == QLatin1String("MENA")) t = x.mena;
            else if (pole == QLatin1String("FAKTCELK")) t = prazdny ? QString() : penizeUD3(x.faktCelk);
            else if (pole == QLatin1String("NEZAPL"))
                t = prazdny ? QString() : x.uhrazena ? QStringLiteral("*** Faktura je již uhrazena ! ***") : penizeUD3(x.neZapl);
            else if (pole == QLatin1String("CASTKA")) t = prazdny ? QString() : penizeUD3(x.castka);
            else if (pole == QLatin1String("MENAUHR")) t = x.menaUhr;
            else if (pole == QLatin1String("KURZUHR")) t = prazdny ? QString() : kurzTextUD3(x.kurzUhr);
            else if (pole == QLatin1String("DATUM")) t = format::dateToStr(x.datum);
            else if (pole == QLatin1String("TEXT")) t = x.text;
            else if (pole == QLatin1String("ZDROJ")) t = x.zdroj;
            else if (pole == QLatin1String("DOKLAD")) t = QString::number(x.doklad);
            else if (pole == QLatin1String("RADEK")) t = QString::number(x.radek);
            else if (pole == QLatin1String("KC")) t = penizeUD3(x.kc);
            else if (pole == QLatin1String("CM")) t = penizeUD3(x.cm);
            else if (pole == QLatin1String("KURZ")) t = kurzTextUD3(x.kurz);
            else if (pole == QLatin1String("KOEFKURZU")) t = kurzTextUD3(x.koefKurzu);
            auto* it = new QTableWidgetItem(t);
            // The cell carries its field name, so bunkaZmenena knows what was edited whatever
            // order the layout gives the columns.
            it->setData(Qt::UserRole, pole);
            if (!upravitelnyUD3(pole, oprava_)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            DBGrid1->setItem(r, c, it);
        }
    }
    plnim_ = false;
}

bool TFormUD3::PridejFakturu(int64_t faktura)
{
    const auto r = uhradyfa::NactiFakturu(DataModule1->pFIBDBData, kniha_, faktura, datumUhrady(), textZap);
    if (!r) return false;
    // The invoice takes the place of the blank row, and ukaz puts a new one below. An invoice that
    // was not found has returned earlier and left the list unchanged.
    if (!radky.empty() && radky.back().faktura == 0) radky.pop_back();
    radky.push_back(*r);
    ukaz();
    return true;
}

void TFormUD3::NactiUhrady(int64_t faktura)
{
    // Kept for btnZapsatClick: if all rows are deleted, no row is left to tell which invoice is
    // being corrected.
    cisFa = faktura;
    radky = uhradyfa::NactiUhrady(DataModule1->pFIBDBData, kniha_, faktura);
    ukaz();
}

void TFormUD3::bunkaZmenena(QTableWidgetItem* it)
{
    if (plnim_) return;
    const int r = it->row();
    if (r < 0 || r >= int(radky.size())) return;
    // This reference and `it` are good only until ukaz is called: the redraw replaces the cells,
    // and appending the blank row may move the vector. The field name and the text are therefore
    // copied out first.
    RadekUhrady& x = radky[size_t(r)];
    const QString pole = it->data(Qt::UserRole).toString();
    const QString t = it->text().trimmed();
    auto chyba = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        // The redraw puts the stored value back over the refused text. It is queued, so it runs
        // after the current change has been dealt with.
        QMetaObject::invokeMethod(this, [this] { ukaz(); }, Qt::QueuedConnection);
    };
    auto castka = [&](Currency& cil) {
        const auto c = castkaZTextuUD3(t);
        if (!c) return chyba(QStringLiteral("Chybně zadaná částka !"));
        // The limit holds in both directions, so a negative amount is accepted down to the same
        // size.
        if (*c > uhradyfa::NejvyssiCastka() || -*c > uhradyfa::NejvyssiCastka())
            return chyba(QStringLiteral("Částka úhrady je příliš velká !"));
        cil = *c;
        ukaz();
    };
    auto kurz = [&](Currency& cil) {
        const auto c = castkaZTextuUD3(t);
        // A rate must be above zero and at most 1000000; zero is refused, unlike with amounts.
        if (!c || *c <= Currency() || *c > Currency::fromInt(1000000)) return chyba(QStringLiteral("Chybně zadaný kurz !"));
        cil = *c;
        ukaz();
    };
    if (pole == QLatin1String("FAKTURA")) {
        bool ok = false;
        const qlonglong f = t.toLongLong(&ok);
        // The same number again must not reload the invoice, which would overwrite an amount
        // already typed in the row.
        if (t.isEmpty() || (ok && f == x.faktura)) return;
        if (!ok || f <= 0) return chyba(QStringLiteral("Faktura ") + t + QStringLiteral(" nenalezena !"));
        const auto n = uhradyfa::NactiFakturu(DataModule1->pFIBDBData, kniha_, f, datumUhrady(), x.text.isEmpty() ? textZap : x.text);
        if (!n) {
            // The row is emptied, so that nothing of the invoice loaded there before can be
            // written under a mistyped number.
            x = RadekUhrady();
            x.text = textZap;
            return chyba(QStringLiteral("Faktura ") + QString::number(f) + QStringLiteral(" nenalezena !"));
        }
        x = *n;
        // A paid invoice is only announced; its row stays in the list. The message has to come
        // before ukaz, after which `x` may no longer be valid.
        if (x.uhrazena) ui::ShowMessage(QStringLiteral("Faktura ") + QString::number(f) + QStringLiteral(" je již uhrazena !"));
        ukaz();
        // On to the amount of the row.
        const int c = Sloupce().indexOf(QStringLiteral("CASTKA"));
        // Queued so that the move happens once this change is finished. The row and column are
        // captured by value because the handler has returned by then.
        QMetaObject::invokeMethod(this, [this, r, c] { DBGrid1->setCurrentCell(r, c); }, Qt::QueuedConnection);
    } else if (pole == QLatin1String("CASTKA")) {
        castka(x.castka);
    } else if (pole == QLatin1String("KC")) {
        castka(x.kc);
    } else if (pole == QLatin1String("CM")) {
        castka(x.cm);
    } else if (pole == QLatin1String("KURZUHR")) {
        kurz(x.kurzUhr);
    } else if (pole == QLatin1String("KURZ")) {
        kurz(x.kurz);
    } else if (pole == QLatin1String("KOEFKURZU")) {
        kurz(x.koefKurzu);
    } else if (pole == QLatin1String("DATUM")) {
        const auto d = format::strToDate(t);
        if (!d || !d->isValid()) return chyba(QStringLiteral("Chybně zadané datum !"));
        x.datum = *d;
        ukaz();
    } else if (pole == QLatin1String("MENAUHR")) {
        // The code is stored in upper case and cut to three characters: "eur" becomes "EUR", and
        // "euro" does too.
        x.menaUhr = t.toUpper().left(3);
        ukaz();
    } else if (pole == QLatin1String("MENA")) {
        x.mena = t.toUpper().left(3);
        ukaz();
    } else if (pole == QLatin1String("TEXT")) {
        x.text = t.left(40);
        ukaz();
    } else if (pole == QLatin1String("ZDROJ")) {
        x.zdroj = t.toUpper().left(2);
        ukaz();
    } else if (pole == QLatin1String("DOKLAD") || pole == QLatin1String("RADEK")) {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // Zero is allowed in both fields. RADEK ends at 32767, so 32768 is refused, while DOKLAD
        // has no upper limit here.
        if (!ok || n < 0 || (pole == QLatin1String("RADEK") && n > 32767)) return chyba(QStringLiteral("Chybně zadané číslo !"));
        if (pole == QLatin1String("DOKLAD")) x.doklad = n;
        else x.radek = int(n);
        ukaz();
    }
}

bool TFormUD3::eventFilter(QObject* o, QEvent* e)
{
    // Ctrl+Delete removes the current row: its payment is not written (a
    // correction writes only the rows left).
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int r = DBGrid1->currentRow();
        // In an entry the blank row cannot be deleted; in a correction any row can, the last one
        // included.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier) && r >= 0 && r < int(radky.size())
            && (oprava_ || radky[size_t(r)].faktura != 0)) {
            radky.erase(radky.begin() + r);
            ukaz();
            return true;
        }
        // Enter walks the row's columns, from the last one to the next row; the
        // row being typed needs its payment date before it can be left.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && r >= 0 && r < int(radky.size())) {
            const int c = DBGrid1->currentColumn();
            // The date is checked only when the cursor stands in the DATUM column.
            // Sloupce().value(c) gives an empty text for a column out of range, so a missing
            // current cell does no harm.
            if (!oprava_ && Sloupce().value(c) == QLatin1String("DATUM") && !radky[size_t(r)].datum.isValid()) {
                ui::ShowMessage(QStringLiteral("Datum úhrady musíte zadat !"));
                return true;
            }
            // With the eleven built-in entry columns, Enter in column 10 goes to column 0 of the
            // next row. In the last cell of the last row the cursor stays where it is.
            if (c + 1 < DBGrid1->columnCount()) DBGrid1->setCurrentCell(r, c + 1);
            else if (r + 1 < DBGrid1->rowCount()) DBGrid1->setCurrentCell(r + 1, 0);
            // The key counts as handled even when the cursor did not move, so it does not reach
            // the dialog.
            return true;
        }
    }
    if (o == DBEdit12 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The button is hidden for issued invoices, and Enter then leads straight to the grid.
            if (btnPrikaz->isVisible() && btnPrikaz->isEnabled()) btnPrikaz->setFocus();
            else DBGrid1->setFocus();
            return true;
        }
        if (!k->text().isEmpty()) {
            QChar c = k->text().at(0);
            // The filter works on the copied character; when it comes back null, the key is
            // swallowed and the field does not change.
            FiltrujDatum(DBEdit12, c);
            if (c.isNull()) return true;
        }
    }
    if (o == DBEdit12 && e->type() == QEvent::FocusOut) {
        // New rows take the payment date.
        if (!radky.empty() && radky.back().faktura == 0) radky.back().datum = datumUhrady();
    }
    return QDialog::eventFilter(o, e);
}

void TFormUD3::btnPrikazClick()
{
    // An order is looked up by its date, so without a valid one nothing is loaded and the rows
    // already typed stay.
    const QDate den = datumUhrady();
    if (!den.isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum úhrady !"));
        DBEdit12->setFocus();
        return;
    }
    std::vector<RadekUhrady> nove;
    QStringList vystornovane;
    QString chyba;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // If the loading throws, `nove` stays empty and only the error text is kept. The code
        // below then runs as usual, which restores the cursor and the blank row before the message
        // appears.
        nove = uhradyfa::NactiPrikaz(DataModule1->pFIBDBData, den, &vystornovane);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    // Without this the blank row would end up in the middle of the list, where doplnPrazdnyRadek
    // does not look for it.
    if (!radky.empty() && radky.back().faktura == 0) radky.pop_back();
    bool uhrazene = false;
    for (const RadekUhrady& r : nove) {
        radky.push_back(r);
        uhrazene = uhrazene || r.uhrazena;
    }
    ukaz();
    const int c = Sloupce().indexOf(QStringLiteral("CASTKA"));
    DBGrid1->setFocus();
    if (!nove.empty()) DBGrid1->setCurrentCell(int(radky.size() - nove.size()), c);
    // The messages come after the redraw, so the user reads them with the loaded rows already in
    // view.
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    if (!vystornovane.isEmpty())
        ui::ShowMessage(QStringLiteral("Vystornovaný příkaz č.") + vystornovane.join(QStringLiteral(", "))
                        + QStringLiteral(" nic neplatí, jeho úhrady nebyly načteny !"));
    if (uhrazene) ui::ShowMessage(QStringLiteral("Při zpracování příkazu byly nalezeny již uhrazené faktury !"));
}

void TFormUD3::btnZapsatClick()
{
    if (!ui::Question(QStringLiteral("Opravdu chcete zapsat úhrady faktur ?"))) return;
    uhradyfa::ZadaniZapisuUhrad z;
    z.kniha = kniha_;
    z.oprava = oprava_;
    z.cisFa = cisFa;
    z.cu = TH002.CU;
    // The two books take this setting from different fields; a text that is not a number counts as
    // 0.
    const QString zak = kniha_ == uhradyfa::Kniha::Prijate ? TU001.FPStred.str().trimmed() : TU001.FVZak.str().trimmed();
    bool ok = false;
    z.zpusZapZak = zak.toInt(&ok);
    if (!ok) z.zpusZapZak = 0;
    // A correction hands over all rows that remain, since what is missing is what the user
    // deleted. An entry passes on only rows with an invoice and a `stav` above zero.
    for (const RadekUhrady& r : radky)
        if (oprava_ || (r.faktura != 0 && r.stav > 0)) z.radky.push_back(r);
    TDotazyOknem dotazy;
    const TVysledekUkonu v = uhradyfa::ZapisUhrady(DataModule1->pFIBDBData, z, dotazy);
    if (!v.hotovo()) {
        // The rows stay as typed for another try.
        ui::ShowMessage(v.zprava.isEmpty() ? QStringLiteral("Úhrady faktur se nepodařilo zapsat !") : v.zprava);
        return;
    }
    // Accepted only after a successful write, which is what UhradyFakturKnihy takes as the sign to
    // refresh the book.
    accept();
}

void UhradyFakturKnihy(TFormH90& kniha, bool oprava)
{
    const bool prijate = kniha.Tabulka.str() == QLatin1String("H021");
    const bool naRadku = kniha.pFIBDataSet1 && kniha.pFIBDataSet1->Active() && kniha.pFIBDataSet1->current() >= 0;
    // Without a current row the number is 0. An entry then opens with the blank row alone, while a
    // correction has nothing to correct and ends without showing the dialog.
    const int64_t cislo = naRadku ? kniha.pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).toLongLong() : 0;
    TFormUD3 d(prijate ? 1 : 2, oprava, &kniha);
    if (oprava) {
        if (cislo <= 0) return;
        d.NactiUhrady(cislo);
    } else {
        // The date goes in first because PridejFakturu reads it from this field for the row it
        // loads.
        d.DBEdit12->setText(format::dateToStr(uhradyfa::VychoziDatumUhrady(programtime::today(), TH002.DatumZapis)));
        if (cislo > 0) d.PridejFakturu(cislo);
    }
    if (SpustDialog(d) == QDialog::Accepted) kniha.btnObnovitClick();
}
