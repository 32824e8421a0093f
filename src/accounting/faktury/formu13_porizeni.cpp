// Starting an invoice of each kind of entry, and opening one for correction
// behind its guards.
#include "accounting/faktury/formu13.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"

void TFormU13::btnNovaClick(QObject* s)
{
    PripravDetail();
    zapisPS = false;
    if (FrameUF3) FrameUF3->zapisPSFa = false;
    TFormH90::btnNovaClick(s);
}

void TFormU13::PripravPorizeni()
{
    Panel2->setVisible(false);
    if (FrameUF3) FrameUF3->PanelB2->setVisible(true);
}

void TFormU13::NastavDatumZapis()
{
    if (!bF2 || U223.IsEmpty()) return;
    if (U223.state() == MemTable::State::Browse) U223.Edit();
    U223.FieldByName(QStringLiteral("DATVYST")).setAsDate(TH002.DatumZapis);
    U223.Post();
    if (FrameUF3) {
        FrameUF3->ObnovEditHlavicky();
        if (FrameUF3->DBEditA01C) FrameUF3->DBEditA01C->setFocus();
    }
}

void TFormU13::StartPorizeni()
{
    // The word of the book's messages ("Opravdu zapsat fakturu ?"); the base sets its own at creation.
    textZap = QStringLiteral("fakturu");
    opakujF2 = true;
    evidCis = 0;
    vypKoef = false;
    if (btnZalohyNajmu) btnZalohyNajmu->setEnabled(false);
    uhradaKc = false;
    S003.TypDPH = QStringLiteral("000");
    S003.Dealer = QString();
    S003.FirFUhr = QString();
    S003.FirDp = QString();
    S003.TypCeny = QString();
    S003.FUhrTypC = QString();
    S003.FirSplat = 0;
    S003.FirKodOZ = 0;
    if (bF2 && !f2shift && !f2opravnyDD && !f2dandokkPP) {
        novaFaktura();
    } else {
        // Copies, corrections and the tax documents made from an invoice come with their own issue.
        PrikazPozdeji(bF9 ? QStringLiteral("Oprava faktury") : QStringLiteral("Kopie faktury"));
        QMetaObject::invokeMethod(this, [this] { btnZrusitClick(); }, Qt::QueuedConnection);
        return;
    }
    if (FrameUF3) {
        FrameUF3->bF2a = bF2;
        FrameUF3->bF9a = bF9;
        FrameUF3->zapisPSFa = zapisPS;
        if (FrameUF3->DBEditA01B) FrameUF3->DBEditA01B->setReadOnly(!zapisPS);
        if (FrameUF3->PageControlA1) FrameUF3->PageControlA1->setCurrentIndex(0);
        if (FrameUF3->GroupStavUhrad) FrameUF3->GroupStavUhrad->setVisible(false);
        if (FrameUF3->CheckBoxOpravnyDD) FrameUF3->CheckBoxOpravnyDD->setChecked(false);
        if (FrameUF3->CheckBoxDDPP) FrameUF3->CheckBoxDDPP->setChecked(false);
        for (QPushButton* b : {FrameUF3->btnAdr1, FrameUF3->btnAdr2, FrameUF3->btnAdr3, FrameUF3->btnAdr4})
            if (b) b->setVisible(true);
        FrameUF3->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectItems);
        FrameUF3->DBGridA2->setEditTriggers(QAbstractItemView::AllEditTriggers);
        if (FrameUF3->DBEditA01) FrameUF3->DBEditA01->setReadOnly(false);
        if (FrameUF3->PanelA22) FrameUF3->PanelA22->setVisible(true);
        rozvrhniRadky(QStringLiteral("B"));
        FrameUF3->ObnovEditHlavicky();
        FrameUF3->UkazHlavicku();
        FrameUF3->NastavPopiskySazeb();
        FrameUF3->NastavVyskuPanelu();
    }
    rad2 = U224.RecordCount();
    DetailSetFocus();
}

void TFormU13::novaFaktura()
{
    const int kniha = TU001.FVKniha;
    if (kniha >= 1) {
        // The number the frame proposes; one already used is said, the entry goes on.
        try {
            const int64_t cislo = fv::PouziteDalsiCislo(DataModule1->pFIBDBData, kniha);
            if (cislo > 0)
                ui::ShowMessage(QStringLiteral("Číslo faktury ") + QString::number(cislo) + QStringLiteral(" je již použito !\r")
                                + QStringLiteral("Opravte si nastavení číselné řady !"));
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    U224.DisableControls();
    U223.EmptyTable();
    U224.EmptyTable();
    U223.Append();
    // Every amount of a new head starts at 0.
    for (int i = 0; i < U223.fieldCount(); ++i)
        if (U223.fieldDef(i).type == MemFieldType::Currency) U223.field(i).setAsCurrency(Currency());
    const auto pole = [this](const char* p) { return U223.FieldByName(QLatin1String(p)); };
    pole("KNIHA").setAsInteger(kniha);
    const QDate vyst = TH002.DatumZapis.isValid() ? TH002.DatumZapis : QDate::currentDate();
    pole("DATVYST").setAsDate(vyst);
    QDate datDph;
    if (TH002.PlatceDPH.str() == QLatin1String("N")) {
        pole("DATDPH").Clear();
        pole("OBDOBIDPH").Clear();
    } else {
        datDph = vyst;
        pole("DATDPH").setAsDate(datDph);
        pole("OBDOBIDPH").setAsInteger(VratObdobiDPH(datDph));
    }
    const QString fuhr = TU001.FVFUhr.str().trimmed();
    pole("FORMAUHR").setAsString(fuhr);
    if (!fuhr.isEmpty()) {
        uint8_t stav = 0;
        QString h;
        VratHodnotuCis(QStringLiteral("HC07"), fuhr, QString(), QStringLiteral("KOD"), stav, h);
        bool ok = false;
        const int ku1 = h.trimmed().toInt(&ok);
        pole("KU1").setAsInteger(ok ? ku1 : 1);
        VratHodnotuCis(QStringLiteral("HC07"), fuhr, QString(), QStringLiteral("SPLATNOST"), stav, h);
        const int dnu = h.trimmed().toInt(&ok);
        pole("DATSPLAT").setAsDate(vyst.addDays(ok ? dnu : 0));
    }
    pole("KSYM").setAsString(TH002.KSym.str());
    pole("MENA").setAsString(QStringLiteral("CZK"));
    pole("KURZ").setAsCurrency(Currency::fromInt(1));
    pole("KOEFKURZU").setAsCurrency(Currency::fromInt(1));
    pole("TEXT2").setAsString(TU001.FVText);
    S003.DPH2 = float(VratSazbuDPH1(datDph));
    S003.DPH1 = float(VratSazbuDPH2(datDph));
    S003.DPH3 = float(VratSazbuDPH3(datDph));
    S003.Mena = QStringLiteral("CZK");
    S003.Kurz = Currency::fromInt(1);
    pole("DPH2").setAsCurrency(Currency::fromDouble(S003.DPH2));
    pole("DPH1").setAsCurrency(Currency::fromDouble(S003.DPH1));
    pole("DPH3").setAsCurrency(Currency::fromDouble(S003.DPH3));
    U223.Post();
    U224.EnableControls();
    rad2 = 0;
    SectiHlavicku();
}

void TFormU13::btnOpravitClick(QObject*)
{
    PrikazPozdeji(QStringLiteral("Oprava faktury"));
}

