#include "accounting/fakturyp/formudd.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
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

namespace {

struct Sloupec {
    const char* pole;
    const char* titulek;
};
constexpr Sloupec sloupce[] = {{"FAKTURA", "Faktura"}, {"CISLOOBJ", "K faktuře"}, {"NAZEV", "Dodavatel"},
                               {"DATVYST", "Vystaveno"}, {"KCCELC", "Celkem"}, {"KCBD2", "Základ"},
                               {"KCDPH2", "DPH"}};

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
    EditDatVyst = new QLineEdit(format::dateToStr(QDate::currentDate()), this);
    EditDatVyst->setObjectName(QStringLiteral("DatVyst"));
    f->addRow(QStringLiteral("Kniha faktur"), EditKniha);
    f->addRow(QStringLiteral("Datum vystavení"), EditDatVyst);
    l->addLayout(f);
    GridA2 = new QTableWidget(0, int(std::size(sloupce)), this);
    GridA2->setObjectName(QStringLiteral("GridA2"));
    QStringList t;
    for (const Sloupec& s : sloupce) t << QString::fromUtf8(s.titulek);
    GridA2->setHorizontalHeaderLabels(t);
    GridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(GridA2, 1);
    auto* b = new QHBoxLayout;
    btnVytvorit = new QPushButton(QStringLiteral("Vytvořit"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec"), this);
    for (QPushButton* p : {btnVytvorit, btnZapsat, btnKonec}) {
        p->setAutoDefault(false);
        b->addWidget(p);
    }
    l->addLayout(b);
    btnZapsat->setEnabled(false);
    connect(btnVytvorit, &QPushButton::clicked, this, [this] { btnVytvoritClick(); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { btnZapsatClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormUDD::kniha() const { return EditKniha->text().trimmed().toInt(); }

QDate TFormUDD::datum() const { return format::strToDate(EditDatVyst->text().trimmed()).value_or(QDate()); }

void TFormUDD::btnVytvoritClick()
{
    if (kniha() <= 0 || kniha() > 9999) {
        ui::ShowMessage(QStringLiteral("Chybně zadaná kniha faktur !"));
        return;
    }
    if (!datum().isValid()) {
        ui::ShowMessage(QStringLiteral("Chybně zadané datum vystavení !"));
        return;
    }
    radky_.clear();
    // a series of corrective invoices the firm does not have yet is set up as the books set theirs up
    uint8_t eb = 0;
    if (FormU01) FormU01->NastavCisRadu(QStringLiteral("FP"), QStringLiteral("Opravné faktury - bonusy"), int16_t(kniha()), eb);
    if (eb == 9) {
        ui::ShowMessage(QStringLiteral("Při vytvoření číselné řady faktur došlo k chybě !"));
        return;
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr);
        const qint64 nahled = DalsiCislo(QStringLiteral("FP"), kniha(), false, q);
        radky_ = bonusyfp::Priprav(tr, faktury_, kniha(), datum(), nahled);
    } catch (const TOdmitnutiUkonu& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    ukaz();
    btnZapsat->setEnabled(!radky_.empty());
    btnVytvorit->setEnabled(radky_.empty());
}

void TFormUDD::ukaz()
{
    GridA2->setRowCount(int(radky_.size()));
    for (int r = 0; r < int(radky_.size()); ++r)
        for (int c = 0; c < int(std::size(sloupce)); ++c) {
            const QVariant v = radky_[size_t(r)].value(QLatin1String(sloupce[c].pole));
            QString t = v.toString();
            if (v.metaType() == QMetaType::fromType<Currency>()) t = format::formatCurrency(QStringLiteral("#,##0.00"), v.value<Currency>());
            else if (v.metaType().id() == QMetaType::QDate) t = format::dateToStr(v.toDate());
            GridA2->setItem(r, c, new QTableWidgetItem(t));
        }
}

void TFormUDD::btnZapsatClick()
{
    if (radky_.empty() || !ui::Question(QStringLiteral("Opravdu zapsat připravené faktury ?"))) return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Opravné faktury - bonusy");
    u.popis = QStringLiteral("Tvorba bonusů (") + QString::number(radky_.size()) + QLatin1Char(')');
    u.klice = QString::number(faktury_.value(0));
    u.dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    u.rutina = QStringLiteral("TFormUDD.btnZapsatClick");
    u.tabulkaChyby = QStringLiteral("H021");
    u.zprava = QStringLiteral("Opravné faktury - bonusy se nepodařilo zapsat !");
    const int k = kniha();
    bonusyfp::Zapis z;
    u.prace = [&](TTransakceKnihy& t) { z = bonusyfp::ZapisBonusy(t.rok, t.dalsiRok, radky_, k, TH002.CU); };
    if (!proved_ || !proved_(u)) return;
    zapsano_ = z;
    ui::ShowMessage(QStringLiteral("Byly zapsány opravné faktury (") + QString::number(z.faktury.size()) + QStringLiteral(") !"));
    accept();
}
