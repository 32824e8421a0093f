// The smaller commands of the dispatch book: a parcel's print stamp toggled
// by a double click, the closing of marked parcels undone from the F8 menu,
// and the barcode sheet of a sent batch, offered to the post by mail. The window asks; the service changes the rows in one piece
// of work.
#include "stock/rozvoz/forms41.h"
#include <QAction>
#include <QDir>
#include <QTableWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include "platform/programtime.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/transfer/posta.h"
#include "stock/rozvoz/forms41_spolecne.h"

namespace bl = stock::baliky;

// DBGrid1 and MenuF8 must exist before this runs. Run it once per form: a second run would connect
// the double click again, so one double click would call the toggle twice.
void TFormS41::postavPrikazyKnihy()
{
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    mnuF8_21 = MenuF8->addAction(QStringLiteral("Zrušit uzávěrku označených balíků"));
    mnuF8_21->setObjectName(QStringLiteral("mnuF8_21"));
    connect(mnuF8_21, &QAction::triggered, this, [this] { mnuF8_21Click(); });
}

void TFormS41::DBGrid1DblClick()
{
    // The toggle needs an open dataset standing on a row, and neither bF2 nor bF9 set; otherwise
    // the double click does nothing, without a message.
    if (bF2 || bF9 || !pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString ckod = pFIBDataSet1->FieldValue(QStringLiteral("CKOD")).toString().trimmed();
    if (ckod.isEmpty()) return;
    const QVariant tisk = pFIBDataSet1->FieldValue(QStringLiteral("DATTISKPS"));
    // A null or invalid date counts as not printed, so the double click offers to set the stamp; a
    // valid one offers to clear it.
    const bool nastavit = tisk.isNull() || !tisk.toDateTime().isValid();
    if (!ui::Question(nastavit ? QStringLiteral("Nastavit datum tisku ?") : QStringLiteral("Vynulovat datum tisku ?"))) return;
    // The time is taken after the answer, so the stamp holds the moment of consent. A null
    // QDateTime is what clears it.
    const QDateTime cas = nastavit ? programtime::now() : QDateTime();
    TUkonKnihy u;
    u.zmena = nastavit ? QStringLiteral("Nastavení data tisku") : QStringLiteral("Vynulování data tisku");
    u.klice = ckod;
    u.rutina = QStringLiteral("TFormS41.DBGrid1DblClick");
    u.zprava = QStringLiteral("Nepodařilo se nastavit datum tisku !");
    // The work holds its own copies of the code and the time, so it does not depend on the grid's
    // current row.
    u.prace = [ckod, cas](TTransakceKnihy& t) { bl::NastavDatumTisku(t.rok, ckod, cas); };
    if (!ProvedUkon(u)) return;
    btnObnovitClick(nullptr);
}

void TFormS41::mnuF8_21Click()
{
    // One copy of the marks serves the question, the list of keys and the change, so all three
    // speak of the same parcels even if f5key changes meanwhile.
    const QStringList ckody = f5key;
    if (ckody.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není označen žádný balík !"));
        return;
    }
    const QString pocet = QString::number(ckody.size());
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu zrušit uzávěrku označených balíků (") + pocet + QStringLiteral(") ?")))
        return;
    TUkonKnihy u;
    u.zmena = QStringLiteral("Zrušení uzávěrky balíků");
    // Two marked parcels A1 and A2 give the key text "A1,A2".
    u.klice = ckody.join(QLatin1Char(','));
    u.rutina = QStringLiteral("TFormS41.mnuF8_21Click");
    u.zprava = QStringLiteral("Nepodařilo se zrušit uzávěrku označených balíků !");
    u.prace = [ckody](TTransakceKnihy& t) { bl::ZrusUzaverkuBaliku(t.rok, ckody); };
    if (!ProvedUkon(u)) return;
    ui::ShowMessage(QStringLiteral("Byla zrušena uzávěrka označených balíků (") + pocet + QStringLiteral(") !"));
    btnObnovitClick(nullptr);
}

QString TFormS41::btnCarKodPostCZClick()
{
    // GridOdeslane is null until its page is built; that case and an empty selection both end as
    // -1. With 3 batches the rows 0 to 2 pass.
    const int i = GridOdeslane ? GridOdeslane->currentRow() : -1;
    if (i < 0 || i >= odeslane.size()) return QStringLiteral("Není vybrána žádná dávka !");
    // A copy, so a reload of odeslane while the question is open cannot pull the batch away.
    const bl::OdeslanaDavka d = odeslane.at(i);
    const QStringList kody = VCteniFirmy([&](db::Transaction& t) { return bl::KodyOdeslaneDavky(t, d.zpusDopr, d.cas); });
    QDir().mkpath(pracovniSlozka());
    const QString soubor = QDir(pracovniSlozka()).filePath(QStringLiteral("carkody_POSTCZ.pdf"));
    const QString firma = TH002.Nazev.str().trimmed();
    // An empty text means the sheet was made; any other text is the error, returned before mail is
    // offered.
    const QString chyba = bl::TiskCarKoduPosta(kody, soubor, firma, d.cas.date());
    if (!chyba.isEmpty()) return chyba;
    const QString hotovo = QStringLiteral("Čárové kódy (%1) jsou uloženy v souboru %2 !").arg(kody.size()).arg(soubor);
    const QString adresa = settings::read(kKlicStitku, QStringLiteral("EmailPOSTCZ"), QString()).toString().trimmed();
    const bool posta = d.zpusDopr == QLatin1String("POST CZ") || d.zpusDopr == QLatin1String("POST BAL");
    // The question comes last in the condition, so it is asked only for the two post carriers and
    // with an address set. Refusing still reports the finished file.
    if (!posta || adresa.isEmpty() || !ui::QuestionDefaultNo(QStringLiteral("Poslat PDF soubor mailem na českou poštu ?")))
        return hotovo;
    const StavMailu s = OdesliMail(adresa, QString(), QString(), firma + QStringLiteral(" - carove kody zasilek"), soubor, QString(),
                                   TH002.CU, QString());
    return s == StavMailu::Odeslano ? hotovo : QStringLiteral("Soubor čárových kódů se nepodařilo odeslat na %1 !").arg(adresa);
}
