// The Track & Trace dialog: a thin view over the export service; the files are
// written whole or not at all, their last paths remembered per workstation.
#include "accounting/faktury/formudv.h"
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include "platform/programtime.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/text/filtryklaves.h"

namespace {

QLineEdit* datumUDV(QWidget* rodic, const char* jmeno, const QDate& d)
{
    auto* e = new QLineEdit(d.toString(QStringLiteral("dd.MM.yyyy")), rodic);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}

// The column count comes from the semicolon-separated caption line: "A;B;C" gives three columns.
// The caller passes the export service's header line, so the grid follows it without a list of its
// own.
QTableWidget* mrizkaUDV(QWidget* rodic, const char* jmeno, const QString& hlavicka)
{
    auto* g = new QTableWidget(rodic);
    g->setObjectName(QLatin1String(jmeno));
    const QStringList sloupce = hlavicka.split(QLatin1Char(';'));
    g->setColumnCount(static_cast<int>(sloupce.size()));
    g->setHorizontalHeaderLabels(sloupce);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

void naplnUDV(QTableWidget* g, const QList<fv::RadekTT>& radky)
{
    g->setRowCount(static_cast<int>(radky.size()));
    // Values beyond the last column are left out, and a row with fewer values fills only its first
    // cells. The table owns the items it is given.
    for (int r = 0; r < radky.size(); ++r)
        for (int c = 0; c < radky[r].size() && c < g->columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem(radky[r][c]));
    if (!radky.isEmpty()) g->selectRow(0);
}

// Reads the day and month with or without a leading zero, so 5.3.2024 and the 05.03.2024 written
// by datumUDV give the same date. Text that does not fit gives an invalid date.
QDate datumZUDV(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("d.M.yyyy"));
}

} // namespace

TFormUDV::TFormUDV(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormUDV"));
    setWindowTitle(QStringLiteral("Export dat pro Track & Trace"));
    const QDate dnes = programtime::today();
    auto* l = new QGridLayout(this);
    Datum1 = datumUDV(this, "Datum1", dnes);
    Datum2 = datumUDV(this, "Datum2", dnes);
    // The payment range starts a day earlier than the invoice range: on 10 March it proposes 9 to
    // 10 March, the invoices 10 March alone.
    DatUhr1 = datumUDV(this, "DatUhr1", dnes.addDays(-1));
    DatUhr2 = datumUDV(this, "DatUhr2", dnes);
    l->addWidget(new QLabel(QStringLiteral("Datum vystavení"), this), 0, 0);
    l->addWidget(Datum1, 0, 1);
    l->addWidget(Datum2, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Datum úhrady"), this), 1, 0);
    l->addWidget(DatUhr1, 1, 1);
    l->addWidget(DatUhr2, 1, 2);
    // Every button goes through one member pointer without arguments, which is why the four
    // handlers below are thin wrappers that only add the flag for payments or invoices.
    const auto tlacitko = [this](const QString& text, const char* jmeno, void (TFormUDV::*klik)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, klik] { (this->*klik)(); });
        return b;
    };
    btnVyberFaktury = tlacitko(QStringLiteral("Vyber faktury"), "btnVyberFaktury", &TFormUDV::btnVyberFakturyClick);
    btnExportFaktur = tlacitko(QStringLiteral("Export faktur"), "btnExportFaktur", &TFormUDV::btnExportFakturClick);
    btnVyberUhrady = tlacitko(QStringLiteral("Vyber úhrady"), "btnVyberUhrady", &TFormUDV::btnVyberUhradyClick);
    btnExportUhrad = tlacitko(QStringLiteral("Export úhrad"), "btnExportUhrad", &TFormUDV::btnExportUhradClick);
    // A pointer to a member of the base class converts to one of TFormUDV, so closing fits the
    // same helper; reject is virtual and an override would still be called.
    auto* konec = tlacitko(QStringLiteral("Konec"), "btnKonec", &QDialog::reject);
    l->addWidget(btnVyberFaktury, 0, 3);
    l->addWidget(btnExportFaktur, 0, 4);
    l->addWidget(btnVyberUhrady, 1, 3);
    l->addWidget(btnExportUhrad, 1, 4);
    l->addWidget(konec, 0, 5);
    Stranky = new QTabWidget(this);
    GridFaktury = mrizkaUDV(Stranky, "GridFaktury", fv::HlavickaFakturTT());
    GridUhrady = mrizkaUDV(Stranky, "GridUhrady", fv::HlavickaUhradTT());
    Stranky->addTab(GridFaktury, QStringLiteral("Faktury"));
    Stranky->addTab(GridUhrady, QStringLiteral("Úhrady"));
    l->addWidget(Stranky, 2, 0, 1, 6);
    // Export opens only after a selection that found rows; vyber sets the button again on each
    // run.
    btnExportFaktur->setEnabled(false);
    btnExportUhrad->setEnabled(false);
    for (QLineEdit* e : {Datum1, Datum2, DatUhr1, DatUhr2}) e->installEventFilter(this);
}

void TFormUDV::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Datum1->setFocus();
}

// Watches only the four date edits. Return and Enter on the keypad are both turned into character
// 13, and keys without text, such as the arrows, skip the filter.
bool TFormUDV::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        QChar c = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ? QChar(13) : (k->text().isEmpty() ? QChar() : k->text().at(0));
        if (!c.isNull()) {
            // FiltrujDatum can change c. A null c afterwards means the key is refused, and
            // returning true keeps it from the edit; otherwise the original event goes on to the
            // edit.
            FiltrujDatum(o, c);
            if (c.isNull()) return true;
            if (c == QChar(13)) {
                // Return acts as Tab here, and ending the event keeps the dialog from handling the
                // key itself.
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormUDV::btnVyberFakturyClick() { vyber(false); }
void TFormUDV::btnVyberUhradyClick() { vyber(true); }
void TFormUDV::btnExportFakturClick() { export_(false); }
void TFormUDV::btnExportUhradClick() { export_(true); }

// One routine for both kinds: the flag picks the list, the date fields, the query, the grid and
// the export button, which must all belong to the same kind. The result is true also when nothing
// was found and false only after an exception.
bool TFormUDV::vyber(bool uhrady)
{
    QList<fv::RadekTT>& cil = uhrady ? uhrady_ : faktury_;
    // Dropped before the query, so after a failure the grid is empty and the export is disabled,
    // and rows of an earlier selection cannot be exported under new dates.
    cil.clear();
    const QDate od = datumZUDV(uhrady ? DatUhr1 : Datum1);
    const QDate do_ = datumZUDV(uhrady ? DatUhr2 : Datum2);
    const QString eo = TH002.Provoz.str().trimmed();
    bool ok = true;
    try {
        cil = VCteniFirmy([&](db::Transaction& t) {
            return uhrady ? fv::VyberUhradTT(t, od, do_, eo) : fv::VyberFakturTT(t, od, do_, eo);
        });
        ui::ShowMessage((uhrady ? QStringLiteral("Byly vybrány úhrady (") : QStringLiteral("Byly vybrány faktury (")) +
                        QString::number(cil.size()) + QStringLiteral(") podle zadání !"));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Výběr se nepodařil !"));
        ok = false;
    }
    QTableWidget* g = uhrady ? GridUhrady : GridFaktury;
    // Runs after a failure too, which is what clears the grid. The export later takes its rows
    // from the list, not from the grid's cells.
    naplnUDV(g, cil);
    (uhrady ? btnExportUhrad : btnExportFaktur)->setEnabled(!cil.isEmpty());
    Stranky->setCurrentWidget(g);
    g->setFocus();
    return ok;
}

void TFormUDV::export_(bool uhrady)
{
    const QString klic = uhrady ? QStringLiteral("EXPTTUHRFN") : QStringLiteral("EXPTTFAKFN");
    QString slozka = QFileInfo(VratParam(TH002.LanCisloPC, klic).trimmed()).absolutePath();
    // An empty path would make absolutePath give the current folder, so the home folder replaces
    // it when nothing is remembered.
    if (VratParam(TH002.LanCisloPC, klic).trimmed().isEmpty()) slozka = QDir::homePath();
    const QDate den = datumZUDV(uhrady ? DatUhr1 : Datum1);
    // Only the folder is remembered; the name is proposed anew from the first date of the range,
    // so 05.03.2024 gives Faktury_2024-03-05.csv.
    const QString jmeno = (uhrady ? QStringLiteral("Uhrady_") : QStringLiteral("Faktury_")) + den.toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(".csv");
    const QString soubor = ui::ChooseFile(QStringLiteral("Export dat pro Track & Trace"), QDir(slozka).filePath(jmeno),
                                          QStringLiteral("CSV soubory oddělené středníkem (*.csv)|*.csv|Textové soubory (*.txt)|*.txt|"
                                                         "Všechny soubory (*.*)|*.*"),
                                          true);
    // An empty name means the choice was cancelled; nothing is written and the remembered path
    // stays.
    if (soubor.isEmpty()) return;
    // the partner prefix is the installation's: a firm-wide setting
    const QByteArray obsah = uhrady ? fv::SouborUhradTT(uhrady_)
                                    : fv::SouborFakturTT(faktury_, VratParam(0, QStringLiteral("FV_TT_PREDPONA")).trimmed());
    QString chyba;
    if (!safefile::writeReplace(obsah, soubor, &chyba)) {
        // The detailed reason goes to the log, while the user is told only which file could not be
        // written.
        ZapisLog(chyba);
        ui::ShowMessage(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat !"));
        return;
    }
    // Reached only after a successful write, so a path that failed is not proposed next time.
    // Invoices and payments have separate keys and so keep separate folders.
    ZapisParam(TH002.LanCisloPC, klic, QFileInfo(soubor).absoluteFilePath());
}
