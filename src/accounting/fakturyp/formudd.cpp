/*
 * Prepares corrective bonus invoices for a given list of invoices, lets the user adjust them in a
 * grid and writes them through a runner supplied by the caller. The prepared invoices in radky_
 * are the state that everything shares: creating fills them, the grid only displays them, each
 * accepted cell edit goes back into them, and writing takes them from there. Creating has to come
 * before writing, and the two buttons are enabled in turn to keep that order.
 */
#include "accounting/fakturyp/formudd.h"
#include <algorithm>
#include <optional>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include "accounting/formu01.h"
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "platform/programtime.h"

namespace {

// What a column holds and whether the user may retype it before the write.
enum class Druh { Text, Cislo, Datum, Castka };
// Describes one grid column: pole is the key of the value in a prepared invoice, and zmena says
// whether the cell may be edited.
struct Sloupec {
    const char* pole;
    const char* titulek;
    Druh druh;
    bool zmena;
};
// The position in this array is the grid's column index. Headings, cell texts, edit flags and the
// checks on typed values all follow from it, so a column is added or moved here alone.
constexpr Sloupec sloupce[] = {{"FAKTURA", "Faktura", Druh::Cislo, false},
                               {"CISLOOBJ", "K faktuře", Druh::Text, false},
                               {"NAZEV", "Dodavatel", Druh::Text, false},
                               {"DATVYST", "Vystaveno", Druh::Datum, true},
                               {"KCCELC", "Celkem", Druh::Castka, true},
                               {"KCBD2", "Základ", Druh::Castka, true},
                               {"KCDPH2", "DPH", Druh::Castka, true},
                               {"VARSYM", "Var. symbol", Druh::Cislo, true}};

// Far above any invoice, yet well inside the columns' range.
constexpr Currency kMezCastky = Currency::fromInt(1000000000000LL);

// A typed amount: at most two decimals, below the limit; nullopt otherwise.
std::optional<Currency> castkaZTextu(const QString& t)
{
    const QString s = t.trimmed();
    const std::optional<Currency> c = Currency::parse(s);
    if (!c) return std::nullopt;
    // Whichever of comma and point comes last is taken as the decimal mark. "12,50" has 5
    // characters with the mark at 2, leaving 2 decimals, and passes; "12,505" leaves 3 and is
    // refused. So is "1.234", even if the point was meant to group thousands.
    const qsizetype carka = std::max(s.lastIndexOf(QLatin1Char(',')), s.lastIndexOf(QLatin1Char('.')));
    if (carka >= 0 && s.size() - carka - 1 > 2) return std::nullopt;
    // The limit itself is refused on both sides; subtracting it from a zero Currency gives the
    // negative bound.
    if (*c >= kMezCastky || *c <= Currency() - kMezCastky) return std::nullopt;
    return c;
}

} // namespace

TFormUDD::TFormUDD(const QList<qint64>& faktury, std::function<bool(const TUkonKnihy&)> proved, QWidget* parent)
    : QDialog(parent), faktury_(faktury), proved_(std::move(proved))
{
    setObjectName(QStringLiteral("FormUDD"));
    setWindowTitle(QStringLiteral("Opravné faktury - bonusy"));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    EditKniha = new QLineEdit(QStringLiteral("5"), this);
    EditKniha->setObjectName(QStringLiteral("Kniha"));
    EditDatVyst = new QLineEdit(format::dateToStr(programtime::today()), this);
    EditDatVyst->setObjectName(QStringLiteral("DatVyst"));
    f->addRow(QStringLiteral("Kniha faktur"), EditKniha);
    f->addRow(QStringLiteral("Datum vystavení"), EditDatVyst);
    l->addLayout(f);
    GridA2 = new QTableWidget(0, int(std::size(sloupce)), this);
    GridA2->setObjectName(QStringLiteral("GridA2"));
    QStringList t;
    for (const Sloupec& s : sloupce) t << QString::fromUtf8(s.titulek);
    GridA2->setHorizontalHeaderLabels(t);
    GridA2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // itemChanged also fires when the program changes a cell, which is why ukaz and prevezmi block
    // the grid's signals while they write to it.
    connect(GridA2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { prevezmi(i); });
    l->addWidget(GridA2, 1);
    auto* b = new QHBoxLayout;
    btnVytvorit = new QPushButton(QStringLiteral("Vytvořit"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* p : {btnVytvorit, btnZapsat, btnKonec}) {
        // In a dialog Enter would otherwise press an auto-default button while the user is still
        // typing in an edit.
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    btnZapsat->setEnabled(false);
    connect(btnVytvorit, &QPushButton::clicked, this, [this] { btnVytvoritClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

// Text that is no number gives 0, which the range check in btnVytvoritClick refuses.
int TFormUDD::kniha() const { return EditKniha->text().trimmed().toInt(); }

// Unreadable text becomes an invalid QDate, so callers test isValid().
QDate TFormUDD::datum() const { return format::strToDate(EditDatVyst->text().trimmed()).value_or(QDate()); }

void TFormUDD::btnVytvoritClick()
{
    // The upper bound also keeps the number within the int16_t that the series setup takes.
    if (kniha() <= 0 || kniha() > 9999) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná kniha faktur !"));
        return;
    }
    if (!datum().isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum vystavení !"));
        return;
    }
    // Emptied before anything can fail, so an error leaves no older invoices behind that could
    // still be written.
    radky_.clear();
    // a series of corrective invoices the firm does not have yet is set up as the books set theirs up
    uint8_t eb = 0;
    // The outcome comes back in eb, where 9 means failure. Without FormU01 the step is skipped and
    // eb stays 0.
    if (FormU01) FormU01->NastavCisRadu(QStringLiteral("FP"), QStringLiteral("Opravné faktury - bonusy"), int16_t(kniha()), eb);
    if (eb == 9) {
        ui::ShowMessage(QStringLiteral("Při vytvoření číselné řady faktur došlo k chybě !"));
        return;
    }
    try {
        // Preparing only reads. In a read-only transaction the next number cannot be reserved, so
        // nahled is just a preview for the grid.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr);
        const qint64 nahled = DalsiCislo(QStringLiteral("FP"), kniha(), false, q);
        radky_ = bonusyfp::Priprav(tr, faktury_, kniha(), datum(), nahled);
    } catch (const TOdmitnutiUkonu& e) {
        // A refusal is an answer for the user and is shown without logging; the general handler
        // below also writes to the log.
        ui::ShowMessage(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    // Reached after a caught exception too: radky_ is then still empty, so the grid is cleared,
    // writing stays disabled and creating can be tried again.
    ukaz();
    btnZapsat->setEnabled(!radky_.empty());
    btnVytvorit->setEnabled(radky_.empty());
}

void TFormUDD::ukaz()
{
    // Without the blocker each setItem would raise itemChanged and send the freshly painted cell
    // through prevezmi as if the user had typed it.
    const QSignalBlocker b(GridA2);
    GridA2->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r)
        for (int c = 0; c < int(std::size(sloupce)); ++c) {
            auto* i = new QTableWidgetItem(textBunky(r, c));
            if (!sloupce[c].zmena) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            if (sloupce[c].druh == Druh::Castka) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            GridA2->setItem(r, c, i);
        }
}

// Formats by the type actually stored in the prepared invoice, not by the column's druh; a null
// value shows as an empty cell.
QString TFormUDD::textBunky(int r, int c) const
{
    const QVariant v = radky_[size_t(r)].value(QLatin1String(sloupce[c].pole));
    if (v.isNull() || !v.isValid()) return QString();
    if (v.metaType() == QMetaType::fromType<Currency>()) return format::formatCurrency(QStringLiteral("#,##0.00"), v.value<Currency>());
    if (v.metaType().id() == QMetaType::QDate) return format::dateToStr(v.toDate());
    return v.toString();
}

// A retyped cell goes into its prepared invoice as it stands; what is no
// value of its column is said and the cell shows the prepared value again.
void TFormUDD::prevezmi(QTableWidgetItem* i)
{
    const int r = i->row(), c = i->column();
    // Grid rows and radky_ share the same index, so the bounds are checked before it is used.
    // Columns that may not be edited end here as well.
    if (r < 0 || r >= int(radky_.size()) || c < 0 || c >= int(std::size(sloupce)) || !sloupce[c].zmena) return;
    bonusyfp::Priprava& p = radky_[size_t(r)];
    const QString pole = QLatin1String(sloupce[c].pole);
    const QString t = i->text().trimmed();
    QString chyba;
    switch (sloupce[c].druh) {
    case Druh::Datum:
        if (const std::optional<QDate> d = format::strToDate(t); d && d->isValid() && d->year() >= 1900 && d->year() <= 9999)
            p[pole] = *d;
        else
            chyba = QStringLiteral("Chybně zadané datum vystavení !");
        break;
    case Druh::Castka:
        if (const std::optional<Currency> k = castkaZTextu(t)) {
            p[pole] = QVariant::fromValue(*k);
            // the corrective invoice is in crowns: its total in the currency is the same
            if (pole == QLatin1String("KCCELC")) p[QStringLiteral("FAKTCELK")] = QVariant::fromValue(*k);
        } else {
            chyba = QStringLiteral("Chybně zadaná částka !");
        }
        break;
    case Druh::Cislo: {
        // Only the characters 0 to 9 count, so signs and digits of other scripts are refused. Ten
        // digits reach 9999999999, beyond 32 bits, hence toLongLong. Empty text passes this test
        // too, but is caught first and stored as null.
        const bool cislice = t.size() <= 10 && std::all_of(t.begin(), t.end(), [](QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); });
        if (t.isEmpty()) p[pole] = QVariant();
        else if (cislice) p[pole] = t.toLongLong();
        else chyba = QStringLiteral("Variabilní symbol smí mít nejvýše 10 číslic !");
        break;
    }
    // Both text columns have zmena false, so they have already returned above.
    case Druh::Text: break;
    }
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    // The cell is always rewritten from the prepared invoice, which puts an accepted value into
    // standard form and brings back the old one after a refusal. Blocking the signals keeps this
    // setText from calling prevezmi again.
    const QSignalBlocker b(GridA2);
    i->setText(textBunky(r, c));
}

void TFormUDD::btnZapsatClick()
{
    if (radky_.empty() || !ui::Question(QStringLiteral("Opravdu zapsat připravené faktury ?"))) return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Opravné faktury - bonusy");
    u.popis = QStringLiteral("Tvorba bonusů (") + QString::number(radky_.size()) + QLatin1Char(')');
    // value(0) gives 0 for an empty list, where indexing would be invalid.
    u.klice = QString::number(faktury_.value(0));
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.rutina = QStringLiteral("TFormUDD.btnZapsatClick");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = QStringLiteral("Opravné faktury - bonusy se nepodařilo zapsat !");
    const int k = kniha();
    bonusyfp::Zapis z;
    // The work captures local variables by reference and z is read right afterwards, so the runner
    // has to finish it before returning and must not keep it.
    u.prace = [&](TTransakceKnihy& t) { z = bonusyfp::ZapisBonusy(t.rok, t.dalsiRok, radky_, k, TH002.CU); };
    // With no runner, or after a failed write, the dialog stays open with its prepared invoices
    // for another attempt. zapsano_ is set only after success.
    if (!proved_ || !proved_(u)) return;
    zapsano_ = z;
    ui::ShowMessage(QStringLiteral("Byly zapsány opravné faktury (") + QString::number(z.faktury.size()) + QStringLiteral(") !"));
    accept();
}
