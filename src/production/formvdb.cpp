#include "production/formvdb.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The columns of the list: the column and its title.
const std::pair<const char*, const char*> kSloupce[] = {
    {"RZ", "Reg. značka"}, {"ZNACKA", "Značka"}, {"TYPVOZ", "Typ vozidla"}, {"ROKVYR", "Rok výroby"},
    {"STAVKM", "Stav km"}, {"NAZEV", "Zákazník"}, {"MISTO", "Místo"}};

} // namespace

TFormVDB::TFormVDB(std::vector<QVariantMap> vozidla, const QString& zahlavi, QWidget* parent)
    : QDialog(parent), vozidla_(std::move(vozidla))
{
    setObjectName(QStringLiteral("FormVDB"));
    setWindowTitle(QStringLiteral("Vozidla"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(zahlavi, this));
    GridVozidla = new QTableWidget(int(vozidla_.size()), int(std::size(kSloupce)), this);
    GridVozidla->setObjectName(QStringLiteral("GridVozidla"));
    QStringList titulky;
    for (const auto& [s, t] : kSloupce) titulky << QString::fromUtf8(t);
    GridVozidla->setHorizontalHeaderLabels(titulky);
    GridVozidla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridVozidla->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < int(vozidla_.size()); ++r)
        for (int c = 0; c < int(std::size(kSloupce)); ++c)
            GridVozidla->setItem(r, c, new QTableWidgetItem(vozidla_[size_t(r)].value(QLatin1String(kSloupce[c].first)).toString()));
    if (!vozidla_.empty()) GridVozidla->setCurrentCell(0, 0);
    l->addWidget(GridVozidla);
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
    connect(GridVozidla, &QTableWidget::cellActivated, this, [this](int, int) { accept(); });
    GridVozidla->setFocus();
}

QVariantMap TFormVDB::Vybrane() const
{
    const int r = GridVozidla->currentRow();
    return r >= 0 && r < int(vozidla_.size()) ? vozidla_[size_t(r)] : QVariantMap();
}
