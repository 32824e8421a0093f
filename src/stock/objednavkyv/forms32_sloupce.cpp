// The columns of the order entry's line grid: which show, their colours and,
// where the firm orders by the replenishment proposal, the line's supplier in
// place of the unit and the proposal's stock figures in a fixed-width column.
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"

namespace {

// Expects the field name in upper case. A field not named here is shown, so a new column appears
// in the grid unless it gets a rule of its own. The three quantity columns depend on dilci, the
// others on the firm's settings.
bool viditelnySL(const QString& pole, bool dilci)
{
    if (pole == QLatin1String("CARKOD")) return TS001.ObjVCarKod == 1;
    if (pole == QLatin1String("CENACM")) return Volby.NavrhZasob || Volby.ObjVRamcove;
    if (pole == QLatin1String("ANAL")) return Volby.NavrhZasob;
    if (pole == QLatin1String("MNOZOBJ") || pole == QLatin1String("MNOZDOD") || pole == QLatin1String("MNOZPOZ")) return dilci;
    return true;
}

// Answers for one cell and one role at a time. An invalid QVariant at the end means there is no
// special style for that combination. The replenishment proposal (NavrhZasob) adds the MJ and
// POZNAMKA2 rules; the colours and bold type of the quantity and price columns apply without it
// too.
QVariant stylSL(MemTable* t, int radek, const QString& pole, int role)
{
    const bool navrh = Volby.NavrhZasob;
    if (role == Qt::ForegroundRole) {
        if (pole == QLatin1String("MNOZ")) return QColor(Qt::blue);
        if (pole == QLatin1String("CENA")) return QColor(0, 0, 128);
        if (pole == QLatin1String("CENACM") || pole == QLatin1String("ANAL")) return QColor(Qt::red);
        if (navrh && pole == QLatin1String("MJ")) return QColor(Qt::blue);
    } else if (role == Qt::FontRole) {
        if (pole == QLatin1String("MNOZ") || pole == QLatin1String("CENACM") || pole == QLatin1String("ANAL")) {
            QFont f;
            f.setBold(true);
            return f;
        }
        if (navrh && pole == QLatin1String("POZNAMKA2")) return QFont(QStringLiteral("Courier"));
    } else if (role == Qt::BackgroundRole) {
        if (navrh && pole == QLatin1String("POZNAMKA2")) return QColor(0xA6, 0xCA, 0xF0);
    } else if (role == Qt::DisplayRole && navrh && pole == QLatin1String("MJ")) {
        // the unit's place shows the line's supplier
        const int i = t->fieldIndex(QStringLiteral("POZNAMKA3"));
        // Only the displayed text is exchanged; the MJ field keeps its unit. In a table without
        // POZNAMKA3 the cell falls through to the empty answer.
        if (i >= 0) return t->shownValueAt(radek, i).toString().trimmed();
    }
    return {};
}

} // namespace

void NastavSloupceS32(TFormS32& k)
{
    TFrameSF5* f = k.FrameSF5;
    if (!f || !f->DataSourceA2 || !f->DBGridA2) return;
    MemTableModel* m = f->DataSourceA2;
    QTableView* g = f->DBGridA2;
    const bool dilci = k.ComboBoxDruhObj && k.ComboBoxDruhObj->currentIndex() == 2;
    // a model given other columns forgets the titles: they are set again
    if (!m->property("sloupceS32").toBool()) {
        // The flag on the model lets the reset signal be connected once. This function is also
        // what the signal calls, so without the flag each reset would add another connection and
        // the calls would double: 1, 2, 4 and so on.
        m->setProperty("sloupceS32", true);
        QObject::connect(m, &QAbstractItemModel::modelReset, &k, [&k] { NastavSloupceS32(k); });
    }
    MemTable* t = m->table();
    // Names are put in upper case here because stylSL compares them exactly. The lambda keeps the
    // table's pointer as it is at this call, and every later call sets the style anew.
    m->setCellStyle([t](int radek, const QString& pole, int role) { return stylSL(t, radek, pole.toUpper(), role); });
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString pole = m->fieldName(c).toUpper();
        g->setColumnHidden(c, !viditelnySL(pole, dilci));
        // Hiding is decided for every column, while the titles and widths below are touched only
        // with the replenishment proposal.
        if (!Volby.NavrhZasob) continue;
        if (pole == QLatin1String("MJ")) {
            m->setHeaderData(c, Qt::Horizontal, QStringLiteral("Dodavatel"), Qt::DisplayRole);
            g->setColumnWidth(c, 70);
        } else if (pole == QLatin1String("POZNAMKA2")) {
            m->setHeaderData(c, Qt::Horizontal, QStringLiteral(" Zust Rez. ObjV Prod."), Qt::DisplayRole);
            m->setHeaderData(c, Qt::Horizontal, QColor(0xA6, 0xCA, 0xF0), Qt::BackgroundRole);
            g->setColumnWidth(c, 170);
        }
    }
}
