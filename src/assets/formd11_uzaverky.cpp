// The small assets' closings: the month's depreciation and the year's end.
#include "assets/formd11.h"
#include "assets/formd11_p.h"
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "assets/formi01.h"
#include "assets/rocniuzaverka.h"
#include <QCoreApplication>
#include <QPointer>
#include <QVector>
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "shared/journal/log.h"
#include "assets/ti001.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace {

using formd11_p::pravoD020;

} // namespace

// ============================================================================ the monthly closing

void TFormD11::btnMesUzaverkaClick()
{
    // Both the right to enter and the right to correct are needed. pravoD020 grants them when
    // there is no start-up panel.
    if (!pravoD020("F2") || !pravoD020("F9")) {
        ui::ShowMessage(QString::fromUtf8("Nemáte oprávnění pro zápis a opravy DM"));
        return;
    }
    // MES is the month to be closed next, so 13 means that all twelve are done. The yearly closing
    // tests the same value from the other side.
    if (TD001.MES >= 13) {
        ui::ShowMessage(QString::fromUtf8("Všechny měsíční uzávěrky v tomto roce již byly provedeny !"));
        return;
    }
    // Year and month in one number: year 2024 and month 3 give 202403.
    const int obdobi = TD001.ROK * 100 + TD001.MES;
    if (!ui::Question(QString::fromUtf8("Opravdu chcete provést měsíční uzávěrku za období %1 ?").arg(obdobi))) return;
    MesOdpisy(obdobi);
}

// Runs the service's closing as one book operation through ProvedUkon and moves the window to the
// new month afterwards. It asks nothing and checks no rights; btnMesUzaverkaClick does both before
// the call.
void TFormD11::MesOdpisy(int obdobi)
{
    // The log and the new month are shared pointers because the work is a copyable function
    // object: every copy writes to the same two values, which are read here after ProvedUkon
    // returns.
    auto log = std::make_shared<QStringList>();
    auto mes = std::make_shared<int>(0);
    const int kniha = TD001.KNIHADOK;
    const int cu = TH002.CU;
    const bool uctovat = TD001.UCTOVAT && !TH002.JU;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormD11.MesOdpisy");
    u.tabulkaChyby = QStringLiteral("D020");
    u.kliceChyby = [obdobi] { return QString::number(obdobi); };
    u.zprava = QString::fromUtf8("Při měsíční uzávěrce došlo k chybě !");
    u.zmena = QString::fromUtf8("uzávěrka");
    u.popis = QString::fromUtf8("Měsíční uzávěrka DM ") + QString::number(obdobi);
    u.klice = QString::number(obdobi);
    u.prace = [this, obdobi, kniha, cu, uctovat, log, mes](TTransakceKnihy& t) {
        // Emptied at the start of the work, so that a repeated run would not leave its lines
        // twice.
        log->clear();
        qint64 doklad = 0;
        *mes = sluzba.MesOdpisy(t.rok, obdobi, kniha, cu, uctovat, *log, doklad);
    };
    MemoA41->clear();
    // On failure TD001 keeps the old month, so the same period can be closed again; just the memo
    // has been emptied.
    if (!ProvedUkon(u)) return;
    // The month comes from the service, and Obdobi must follow it: 4 returned in 2024 gives
    // 202404. The title and the list are refreshed after this, while the final message still names
    // the closed period.
    TD001.MES = static_cast<int16_t>(*mes);
    TD001.Obdobi = TD001.ROK * 100 + TD001.MES;
    for (const QString& r : *log) MemoA41->appendPlainText(r);
    NastavNadpis();
    btnObnovitClick();
    ui::ShowMessage(QString::fromUtf8("Měsíční uzávěrka za období %1 provedena !").arg(obdobi));
}

// ============================================================================ the yearly closing

void TFormD11::btnRocUzaverkaClick()
{
    if (TD001.MES <= 12) {
        ui::ShowMessage(QString::fromUtf8("Nejsou provedeny všechny měsíční uzávěrky !\rNení možné provést roční uzávěrku !!!"));
        return;
    }
    if (!pravoD020("FX")) {
        ui::ShowMessage(QString::fromUtf8("Nemáte oprávnění pro provádění uzávěrky !"));
        return;
    }
    if (!ui::QuestionDefaultNo(QString::fromUtf8("Bude provedena roční uzávěrka evidence DM !\r"))) return;
    // Taken by value before the closing starts, so the work does not depend on TD001 while it
    // runs.
    const int rok = TD001.ROK;
    TRocniUzaverkaRegistru r;
    r.evidence = QStringLiteral("DM");
    r.rutina = QStringLiteral("TFormD11.RocUzaverka");
    r.tabulka = QStringLiteral("D020");
    r.rok = rok;
    // The work writes with two transactions, this year's and the next one's; dalsiRok is
    // dereferenced without a test, so ProvedRocniUzaverkuRegistru has to supply it.
    r.prace = [rok](TTransakceKnihy& t, QStringList& log, const std::function<bool(int)>& prepsat) {
        TSluzbaDrobnehoMajetku::RocUzaverka(t.rok, *t.dalsiRok, rok, log, prepsat);
    };
    r.ukazLog = [this](const QStringList& log) {
        for (const QString& s : log) MemoA41->appendPlainText(s);
    };
    const std::optional<QString> zaznam = ProvedRocniUzaverkuRegistru(*this, *MemoA41, r);
    // No record means that the closing did not go through, and the window stays as it was.
    if (!zaznam) return;
    if (FormI01) FormI01->NactiD001(true);
    // Replaces the lines ukazLog appended on the way with the whole record, so they do not appear
    // twice.
    MemoA41->setPlainText(*zaznam);
    // Without the start-up panel the button ends up disabled, unlike in pravoD020, where a missing
    // panel allows the command.
    btnRocUzaverka->setEnabled(FormH02 && FormH02->ArchivniRok(TD001.ROK));
    PageControl1->setCurrentIndex(0);
    OpenDS1();
    NastavNadpis();
    ui::ShowMessage(QString::fromUtf8("Byla provedena roční uzávěrka DM \rNastavte si v novém roce číselné řady !"));
}
