// The item picker of the stock-movement window: the search edits, the
// source, the picker grid and its query.
#include "stock/pohyb/forms21.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"

namespace {

QTableView* mrizkaVyberu(const char* jmeno)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(jmeno));
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    return g;
}

QString txtV(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormS21::postavVyber()
{
    // The item picker: its grid and the serial numbers on stock of the picked
    // item. Picking items comes with the picker; until then both are empty.
    Panel6 = new QWidget;
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* h = new QHBoxLayout(Panel6);
    h->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = mrizkaVyberu("DBGrid2");
    DBGrid2->setModel(new MemTableModel(&vyber, this));
    DBGrid3 = mrizkaVyberu("DBGrid3");
    evidSkladu_.addField(QStringLiteral("EVCISLO"), MemFieldType::String, 30);
    evidSkladu_.addField(QStringLiteral("DATPRIJ"), MemFieldType::Date);
    evidSkladu_.addField(QStringLiteral("ZARLIST"), MemFieldType::String, 20);
    evidSkladu_.addField(QStringLiteral("DATZAR"), MemFieldType::Date);
    evidSkladu_.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    evidSkladu_.addField(QStringLiteral("MNOZREZ"), MemFieldType::Currency);
    const char* const titulky[] = {"Evidenční číslo", "Datum příjmu", "Záruční list", "Datum záruky", "Množství",
                                   "Rezerv.množ."};
    for (int i = 0; i < 6; ++i) evidSkladu_.fieldDef(i).displayLabel = txtV(titulky[i]);
    evidSkladu_.Open();
    DBGrid3->setModel(new MemTableModel(&evidSkladu_, this));
    const int sirky[] = {160, 85, 160, 85, 85, 85};
    for (int i = 0; i < 6; ++i) DBGrid3->setColumnWidth(i, sirky[i]);
    h->addWidget(DBGrid2, 3);
    h->addWidget(DBGrid3, 2);
}


// ---- stubs until the picker is built

void TFormS21::OpenPol() {}
void TFormS21::RadioGroup1Click(bool) {}
int TFormS21::ZdrojVyberu() const { return 0; }
void TFormS21::NastavZdrojVyberu(int) {}
bool TFormS21::NastavFokusHledani() { return false; }
void TFormS21::ZmenTrideniPol() {}
void TFormS21::ObarviTitulkyVyberu() {}
void TFormS21::NastavSloupceVyberu() {}
void TFormS21::PrepniFiltrPol(int) {}
void TFormS21::PrepniNaText() {}
bool TFormS21::FiltrVyberu(QObject*, QEvent*) { return false; }
