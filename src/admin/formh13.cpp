#include "admin/formh13.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QKeyEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/provadecukonu.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"

namespace {

QString slozkaKapitolH13()
{
    return (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("kapitoly/");
}

} // namespace

TFormH13::TFormH13(QWidget* parent) : OknoModulu(parent)
{
    setObjectName(QStringLiteral("FormH13"));
    setWindowTitle(QStringLiteral("Dokumentace Korvantis"));
    auto* obal = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    obal->addLayout(horni);
    horni->addStretch(1);
    btnKonec = ui::Tlacitko(this, horni, QStringLiteral("btnKonec"), QStringLiteral("Konec  (Esc)"));
    auto* delic = new QSplitter(this);
    obal->addWidget(delic, 1);
    DBGrid1 = new QTableWidget(0, 2, delic);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Kapitola"), QStringLiteral("Popis")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBRichEdit1 = new QTextBrowser(delic);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->setReadOnly(true);
    DBRichEdit1->setOpenLinks(false);
    delic->setStretchFactor(1, 3);
    connect(btnKonec, &QPushButton::clicked, this, &QObject::deleteLater);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { ukaz(r); });
    connect(DBRichEdit1, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { odkaz(u); });

    TSluzbaDokumentace sluzba(DataModule1->pFIBDBSys, slozkaKapitolH13());
    if (const TVysledekUkonu v = sluzba.NactiKapitoly(); !v.hotovo()) ui::ShowMessage(v.zprava);
    try {
        kapitoly_ = sluzba.Kapitoly();
    } catch (const db::DbError& e) {
        ui::ErrorBox(e.text());
    }
    DBGrid1->setRowCount(int(kapitoly_.size()));
    for (int r = 0; r < kapitoly_.size(); ++r) {
        auto* k = new QTableWidgetItem(QString::number(kapitoly_[r].kapitola));
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(r, 0, k);
        DBGrid1->setItem(r, 1, new QTableWidgetItem(kapitoly_[r].popis));
    }
    DBGrid1->resizeColumnToContents(0);
    if (!kapitoly_.isEmpty()) DBGrid1->setCurrentCell(0, 1);
    DBGrid1->setFocus();
}

void TFormH13::ukaz(int radek)
{
    if (radek < 0 || radek >= kapitoly_.size()) {
        DBRichEdit1->clear();
        return;
    }
    const TKapitolaDokumentace& k = kapitoly_[radek];
    // the pictures of a chapter lie beside its file
    DBRichEdit1->setSearchPaths({slozkaKapitolH13()});
    if (k.jeHtml()) DBRichEdit1->setHtml(k.text);
    else DBRichEdit1->setMarkdown(k.text);
}

bool TFormH13::UkazKapitolu(const QString& nazevS)
{
    for (int r = 0; r < kapitoly_.size(); ++r)
        if (kapitoly_[r].nazevS.compare(nazevS, Qt::CaseInsensitive) == 0) {
            DBGrid1->setCurrentCell(r, 1);
            return true;
        }
    return false;
}

void TFormH13::odkaz(const QUrl& url)
{
    // a link to another chapter's file shows that chapter; anything else is
    // not followed (the guide is read inside the program)
    if (!url.isRelative()) return;
    UkazKapitolu(QFileInfo(url.path()).completeBaseName());
}

void TFormH13::keyPressEvent(QKeyEvent* e)
{
    // Esc that no field took closes the window, as "Konec" does
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        deleteLater();
        return;
    }
    OknoModulu::keyPressEvent(e);
}

void RegistrujDokumentaci()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormH13"),
        .prikaz = QStringLiteral("mnuDokum"),
        .titulek = QStringLiteral("Dokumentace Korvantis"),
        .otevri = OtevreniOknaTridy<TFormH13>(),
    });
}
