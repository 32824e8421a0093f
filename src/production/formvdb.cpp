/*
 * Shows a list of vehicles and, below it, the service history of the one that is current. Each
 * move in the upper grid calls ukazHistorii, which asks the historie_ callback for the jobs and
 * parts of that registration number and refills both lower grids through napln. The column arrays
 * drive the titles as well as the lookup of values, so one array must serve both seznam and napln
 * of a grid. Vybrane() returns the record behind the current row.
 */
#include "production/formvdb.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QDate>
#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns of the list: the column and its title.
const std::pair<const char*, const char*> kSloupce[] = {
    {"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"}, {"ROKVYR", "Rok výroby"},
    {"STAVKM", "Stav km"}, {"NAZEV", "Zákazník"}, {"MISTO", "Místo"}};
// The columns of the two history pages.
const std::pair<const char*, const char*> kPrubeh[] = {
    {"ZAKAZKA", "Zakázka"}, {"DATPRI", "Přijato"}, {"NAZEVZAK", "Název zakázky"},
    {"STAVKM", "Stav km"},  {"DATPRE", "Předáno"}, {"KCSKUT", "Skutečná cena"}};
const std::pair<const char*, const char*> kDily[] = {
    {"ZAKAZKA", "Zakázka"}, {"DATPRI", "Přijato"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název"},
    {"POPIS", "Popis"},     {"MNOZ", "Množství"},  {"MJ", "MJ"},               {"PCENAD", "Cena s DPH"}};

// A value as the lists show it: a date d.M.yyyy, an amount to hundredths, a quantity without idle zeros.
QString text(const QString& sloupec, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<QDate>() || v.metaType() == QMetaType::fromType<QDateTime>())
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The exact type is tested as well because canConvert also accepts values merely convertible
    // to Currency; those fall through and show as plain text.
    if (v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>()) {
        QString t = v.value<Currency>().toString(sloupec == u"MNOZ" ? 3 : 2, QLatin1Char(','));
        // Zeros go only while a comma is left: "12,500" becomes "12,5" and "10,000" becomes "10",
        // the zero of the ten being kept.
        if (sloupec == u"MNOZ")
            while (t.contains(QLatin1Char(',')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char(',')))) t.chop(1);
        return t;
    }
    return v.toString().trimmed();
}

// N is deduced from the array, so the number of columns follows the table of titles without a
// separate count.
template <size_t N>
QTableWidget* seznam(QWidget* rodic, const char* jmeno, const std::pair<const char*, const char*> (&sloupce)[N])
{
    auto* g = new QTableWidget(0, int(N), rodic);
    g->setObjectName(QLatin1String(jmeno));
    QStringList titulky;
    for (const auto& [s, t] : sloupce) titulky << QString::fromUtf8(t);
    g->setHorizontalHeaderLabels(titulky);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The keyboard stays with the vehicle grid, where the arrows change the vehicle and Enter
    // chooses it.
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

// Can be called again on a filled grid: setRowCount drops surplus rows, and setItem takes
// ownership of the new cell and deletes the one it replaces. No records leave the grid with no
// rows.
template <size_t N>
void napln(QTableWidget* g, const std::vector<QVariantMap>& radky, const std::pair<const char*, const char*> (&sloupce)[N])
{
    g->setRowCount(int(radky.size()));
    for (int r = 0; r < int(radky.size()); ++r)
        for (int c = 0; c < int(N); ++c) {
            const QString s = QLatin1String(sloupce[c].first);
            // A column absent from the record yields an invalid QVariant, which text() turns into
            // an empty cell.
            g->setItem(r, c, new QTableWidgetItem(text(s, radky[size_t(r)].value(s))));
        }
}

} // namespace

TFormVDB::TFormVDB(std::vector<QVariantMap> vozidla, const QString& zahlavi, QWidget* parent,
                   std::function<zakazky::HistorieVozidla(const QString&)> historie)
    : QDialog(parent), vozidla_(std::move(vozidla)), historie_(std::move(historie))
{
    setObjectName(QStringLiteral("FormVDB"));
    setWindowTitle(QStringLiteral("Vozidla"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(zahlavi, this));
    // Reads vozidla_, as the parameter vozidla has already been moved from in the initializer
    // list.
    GridVozidla = new QTableWidget(int(vozidla_.size()), int(std::size(kSloupce)), this);
    GridVozidla->setObjectName(QStringLiteral("GridVozidla"));
    QStringList titulky;
    for (const auto& [s, t] : kSloupce) titulky << QString::fromUtf8(t);
    GridVozidla->setHorizontalHeaderLabels(titulky);
    GridVozidla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVozidla->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Grid row r shows vozidla_[r]. Vybrane() and ukazHistorii() rely on that, so sorting the grid
    // by itself would make them return another vehicle.
    for (int r = 0; r < int(vozidla_.size()); ++r)
        for (int c = 0; c < int(std::size(kSloupce)); ++c)
            GridVozidla->setItem(r, c, new QTableWidgetItem(vozidla_[size_t(r)].value(QLatin1String(kSloupce[c].first)).toString()));
    l->addWidget(GridVozidla);
    StrankyHistorie = new QTabWidget(this);
    StrankyHistorie->setObjectName(QStringLiteral("StrankyHistorie"));
    StrankyHistorie->setFocusPolicy(Qt::NoFocus);
    // Both history grids must exist before the connection below, since the first selected cell
    // already fills them.
    GridPrubeh = seznam(StrankyHistorie, "GridPrubeh", kPrubeh);
    GridDily = seznam(StrankyHistorie, "GridDily", kDily);
    StrankyHistorie->addTab(GridPrubeh, QStringLiteral("Průběh servisu"));
    StrankyHistorie->addTab(GridDily, QStringLiteral("Náhradní díly"));
    l->addWidget(StrankyHistorie);
    connect(GridVozidla, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { ukazHistorii(r); });
    // Done after the connection so that the signal loads the history of the first vehicle while
    // the dialog is being built. With no vehicles there is no current row and the pages keep no
    // rows.
    if (!vozidla_.empty()) GridVozidla->setCurrentCell(0, 0);
    auto* b = new QHBoxLayout;
    btnVybrat = new QPushButton(QStringLiteral("Vybrat vozidlo"), this);
    btnVybrat->setObjectName(QStringLiteral("btnVybrat"));
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    b->addWidget(btnVybrat);
    b->addWidget(btnKonec);
    l->addLayout(b);
    btnVybrat->setDefault(true);
    connect(btnVybrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a cell, as Enter does, accepts just like the button.
    connect(GridVozidla, &QTableWidget::cellActivated, this, [this](int, int) { accept(); });
    GridVozidla->setFocus();
}

// With no current row currentRow() is -1 and the result is an empty map, so an accepted dialog
// without vehicles still returns something testable.
QVariantMap TFormVDB::Vybrane() const
{
    const int r = GridVozidla->currentRow();
    return r >= 0 && r < int(vozidla_.size()) ? vozidla_[size_t(r)] : QVariantMap();
}

// h starts empty, so without a callback or with a row out of range both pages are cleared instead
// of keeping the previous vehicle's lines.
void TFormVDB::ukazHistorii(int radek)
{
    zakazky::HistorieVozidla h;
    if (historie_ && radek >= 0 && radek < int(vozidla_.size()))
        h = historie_(vozidla_[size_t(radek)].value(QStringLiteral("RZ")).toString());
    napln(GridPrubeh, h.zakazky, kPrubeh);
    napln(GridDily, h.dily, kDily);
}
