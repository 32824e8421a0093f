#include "addresses/formh30.h"
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"

namespace {

QString K(const char* t) { return QString::fromUtf8(t); }

QLineEdit* castka(QWidget* rodic, const char* jmeno, const QString& barva)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("color: %1").arg(barva));
    return e;
}

}   // namespace

TFormH30::TFormH30(TS003Rec& s003, QWidget* parent) : QDialog(parent), s003_(s003)
{
    setObjectName(QStringLiteral("FormH30"));
    setWindowTitle(K("Informace o firmě"));
    const QString nazev = s003.NazevDO.str().trimmed();
    auto* l = new QVBoxLayout(this);
    auto* titul = new QLabel(nazev, this);
    titul->setObjectName(QStringLiteral("LabelNazev"));
    l->addWidget(titul);
    PageControl1 = new QTabWidget(this);
    auto* zakladni = new QWidget;
    auto* f = new QFormLayout(zakladni);
    EditKcNezapl = castka(zakladni, "EditKcNezapl", QStringLiteral("red"));
    EditKcPoSplat = castka(zakladni, "EditKcPoSplat", QStringLiteral("red"));
    EditCMNezapl = castka(zakladni, "EditCMNezapl", QStringLiteral("purple"));
    EditCMPoSplat = castka(zakladni, "EditCMPoSplat", QStringLiteral("purple"));
    f->addRow(K("Neuhrazeno Kč"), EditKcNezapl);
    f->addRow(K("Po splatnosti"), EditKcPoSplat);
    f->addRow(K("Neuhrazeno CM"), EditCMNezapl);
    f->addRow(K("Po splatnosti CM"), EditCMPoSplat);
    PageControl1->addTab(zakladni, K("Základní údaje"));
    l->addWidget(PageControl1);
    GridPobocky = new QTableWidget(0, 5, this);
    GridPobocky->setObjectName(QStringLiteral("GridPobocky"));
    GridPobocky->setHorizontalHeaderLabels({K("Pobočka"), K("Název 2"), K("Ulice"), K("Místo"), K("PSČ")});
    GridPobocky->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPobocky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPobocky->installEventFilter(this);
    connect(GridPobocky, &QTableWidget::cellDoubleClicked, this, [this] { btnAdresaClick(); });
    auto* pobocky = new QTabWidget(this);
    pobocky->addTab(GridPobocky, K("Kontakty - pobočky"));
    l->addWidget(pobocky);
    auto* tl = new QHBoxLayout;
    btnAdresa = new QPushButton(K("Adresa dodání podle kontaktu"), this);
    btnKonec = new QPushButton(K("Konec    (Esc)"), this);
    btnAdresa->setObjectName(QStringLiteral("btnAdresa"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    tl->addWidget(btnAdresa);
    tl->addStretch();
    tl->addWidget(btnKonec);
    l->addLayout(tl);
    connect(btnAdresa, &QPushButton::clicked, this, [this] { btnAdresaClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(Konec); });

    try {
        const kartafirmy::Salda s = kartafirmy::VypocNezapl(DataModule1->pFIBDBData, nazev, QDate::currentDate());
        kartafirmy::ZapisSalda(s, s003_);
        pobocky_ = kartafirmy::Pobocky(DataModule1->pFIBDBData, nazev);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
    }
    EditKcNezapl->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.KcNezapl));
    EditKcPoSplat->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.KcPoSplat));
    EditCMNezapl->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.CMNezapl));
    EditCMPoSplat->setText(format::formatCurrency(QStringLiteral("#,##0.00"), s003_.CMPoSplat));
    GridPobocky->setRowCount(int(pobocky_.size()));
    for (int i = 0; i < pobocky_.size(); ++i) {
        const auto& p = pobocky_[i];
        const QString hodnoty[] = {p.jmeno, p.nazev2, p.ulice, p.misto, p.psc};
        for (int c = 0; c < 5; ++c) GridPobocky->setItem(i, c, new QTableWidgetItem(hodnoty[c]));
    }
    if (!pobocky_.isEmpty()) GridPobocky->setCurrentCell(0, 0);
    btnAdresa->setEnabled(!pobocky_.isEmpty());
    GridPobocky->setFocus();
}

void TFormH30::btnAdresaClick()
{
    const int r = GridPobocky->currentRow();
    if (pobocky_.isEmpty() || r < 0 || r >= pobocky_.size()) {
        done(BezKontaktu);
        return;
    }
    kartafirmy::AdresaDodani(pobocky_[r], s003_);
    done(Adresa);
}

bool TFormH30::eventFilter(QObject* o, QEvent* e)
{
    if (o == GridPobocky && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            btnAdresaClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void RegistrujKartuFirmy()
{
    obchod::InfoFirmyDokladu() = [](TS003Rec& s003, int) {
        // The card comes up by itself only where the partner has branches to
        // choose the delivery address from; otherwise the pick goes on.
        try {
            if (!DataModule1 || kartafirmy::Pobocky(DataModule1->pFIBDBData, s003.NazevDO.str().trimmed()).isEmpty()) return 0;
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormH30: ") + QString::fromUtf8(e.what()));
            return 0;
        }
        TFormH30 d(s003);
        return SpustDialog(d);
    };
}
