// Services of the shared-routine form that run on their own: the clock of its
// timers, the date for entry that follows midnight, the automatic logout after
// the idle time, the digests of stored passwords and the users' details.
#include "shared/startup/formh02.h"
#include "shared/startup/ukoly.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/context/seznamoken.h"
#include "shared/text/sluzby.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/context/zpravy.h"
#include "platform/db/dberror.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include <QApplication>
#include <QTimer>
#include <exception>
#include "platform/programtime.h"

QDateTime TFormH02::ted() const { return hodiny ? hodiny() : programtime::now(); }

// ---------------------------------------------------------------- date for entry at midnight

void TFormH02::TimerDBTimer()
{
    const QDateTime nyni = ted();
    // Midnight has passed since the previous tick; on the first day of a new
    // year the date stays until the stock year is opened.
    if (casPoslednihoTiku.isValid() && nyni.time() < casPoslednihoTiku && nyni.date().year() == TS001.Rok) {
        TH002.DatumZapis = nyni.date();
        // The stock-movement and cash-sale windows learn of it when their turn comes.
        for (const char* nazev : {"FormS21", "FormS22"})
            if (const int i = PoziceOkna(QString::fromLatin1(nazev)); i > 0 && SeznamOken[i].Okno)
                QCoreApplication::postEvent(SeznamOken[i].Okno.data(), new ZpravaOkna(ZpravaDatumZapisu));
        if (hlavniOkno()) hlavniOkno()->NastavLabelDatZap();
        // The window in front activates itself again, once.
        if (const int h = PoziceHornihoOkna(); h > 0 && SeznamOken[h].Okno) {
            ZpravaOkna z(ZpravaAktivuj);
            QCoreApplication::sendEvent(SeznamOken[h].Okno.data(), &z);
        }
        QCoreApplication::processEvents();
        if (DataModule1)
            DataModule1->ZapisDenik1(QString(), TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy")),
                                     QStringLiteral("FormH02.TimerDBTimer"),
                                     QStringLiteral("Změna datumu pro zápis ") + nyni.time().toString(QStringLiteral("H:mm:ss")),
                                     QString());
    }
    casPoslednihoTiku = nyni.time();
}

// ---------------------------------------------------------------- automatic logout

void TFormH02::ZaznamenejVstup() { posledniVstup_ = ted(); }

qint64 TFormH02::VratNecinnost() const
{
    if (!posledniVstup_.isValid()) return 0;
    return std::max<qint64>(0, posledniVstup_.secsTo(ted()));
}

void TFormH02::NastavTimerLogout()
{
    TimerLogoutAktivni = TH002.LogoutTime > 0;
    if (!TimerLogout) return;
    if (TimerLogoutAktivni) TimerLogout->start();
    else TimerLogout->stop();
}

void TFormH02::TimerLogoutTimer()
{
    if (TH002.LogoutTime <= 0) return;
    const qint64 mez = TH002.LogoutUnit == 1 ? qint64(TH002.LogoutTime) : qint64(TH002.LogoutTime) * 60;
    if (VratNecinnost() < mez) return;
    // While a dialog of some window waits for an answer, its window cannot go
    // away under it: the logout follows once the dialog is closed.
    if (QApplication::activeModalWidget()) return;
    // The windows are hidden before the login is offered: the next user at the
    // workstation sees none of them unless it is the same user again.
    if (TimerLogout) TimerLogout->stop();
    TimerLogoutAktivni = false;
    jeLogout = true;
    SkryjOkna();
    ZmenaUziv(true);
}

// ---------------------------------------------------------------- users

bool TFormH02::JeSpravce() { return TH002.Kod == 0; }

void TFormH02::KontrolaH011_SHA1()
{
    try {
        db::TransactionGuard zapis(*TransS3, db::TransactionGuard::Fresh);
        QryS3->setSql(QStringLiteral("select CU,Heslo\n  from H011\n order by CU"));
        QryS3->ExecQuery();
        QList<QPair<int, QString>> prevest;
        for (; !QryS3->Eof(); QryS3->Next()) {
            const QString heslo = QryS3->FieldByName(QStringLiteral("HESLO")).AsString().trimmed();
            // Every row not yet a digest, whatever the first row holds.
            if (heslo.size() < 40)
                prevest << qMakePair(QryS3->FieldByName(QStringLiteral("CU")).AsInteger(), heslo);
        }
        QryS3->Close();
        if (prevest.isEmpty()) return;
        QryS3->setSql(QStringLiteral("update H011 set\n  Heslo = :Heslo\n where CU = :CU"));
        for (const auto& [cu, heslo] : std::as_const(prevest)) {
            QryS3->ParamByName(QStringLiteral("Heslo")).setString(VratSHA1(heslo.toUpper()));
            QryS3->ParamByName(QStringLiteral("CU")).setInteger(cu);
            QryS3->ExecQuery();
        }
        zapis.commit();
    } catch (const std::exception& e) {
        const auto* d = dynamic_cast<const db::DbError*>(&e);
        errText = d ? d->text() : QString::fromUtf8(e.what());
        msgText = QStringLiteral("Během zašifrování tabulky uživatelů H011 došlo k chybě !");
        ZapisLog(msgText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
    }
}

QString TFormH02::VratUdajUzivatele(int cu, int druh) const
{
    static const char* const sloupce[] = {"UZIVATEL", "TELEFON", "EMAIL", "EMAILPODPIS"};
    if (!H011 || druh < 1 || druh > 4) return {};
    const int pole = H011->fieldIndex(QString::fromLatin1(sloupce[druh - 1]));
    if (pole < 0) return {};
    for (H011->First(); !H011->Eof(); H011->Next())
        if (H011->FieldByName(QStringLiteral("CU")).AsInteger() == cu) return H011->field(pole).AsString();
    return {};
}

// ---------------------------------------------------------------- tasks due

namespace {

std::function<int(db::Query&, const QString&)>& pocetUkolu()
{
    static std::function<int(db::Query&, const QString&)> p;
    return p;
}

}   // namespace

void RegistrujPocetUkolu(std::function<int(db::Query& q, const QString& uzivatel)> pocet)
{
    pocetUkolu() = std::move(pocet);
}

void TFormH02::KontrolaUkolu()
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected() || !pocetUkolu()) return;
    int pocet = 0;
    try {
        db::TransactionGuard cteni(*TransD3, db::TransactionGuard::Fresh);
        pocet = pocetUkolu()(*QryD3, TH002.Uzivatel.str());
    } catch (const db::DbError& e) {
        // A firm database without the address book's tasks has nothing to remind of.
        ZapisLog(e.text());
        return;
    }
    if (pocet <= 0) return;
    if (spustPolozku) spustPolozku(QStringLiteral("mnuAdresar"));
    ui::ShowMessage(QStringLiteral("Máte v evidenci nesplněné úkoly !"));
}
