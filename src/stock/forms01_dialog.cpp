// The settings dialog "Sklady - nastavení parametrů".
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"

namespace {

// The settings row as the table holds it, for a load that left the dialog's
// rows empty.
ParamRow radekNastaveni(db::Transaction& tr, const QString& sql, int cu)
{
    ParamRow r;
    db::TransactionGuard g(tr);
    db::Query q(tr, sql);
    if (cu >= 0) q.ParamByName(QStringLiteral("CU")).setInteger(cu);
    q.ExecQuery();
    if (!q.Eof()) r.read(q);
    q.Close();
    g.commit();
    return r;
}

} // namespace

void TFormS01::EditS002()
{
    // One dialog for the life of the main window: the book numbers it showed
    // stay until a book edit is left.
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
    std::unique_ptr<TNastaveniSkladu> vlastni;
    TNastaveniSkladu* d = hlavni ? hlavni->findChild<TNastaveniSkladu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!d) {
        if (hlavni) d = new TNastaveniSkladu(hlavni);
        else d = (vlastni = std::make_unique<TNastaveniSkladu>()).get();
    }
    if (!NactiS001(true) || !NactiS002(true)) return;
    QString tabulka = QStringLiteral("S001");
    try {
        if (RadekS001.empty()) RadekS001 = radekNastaveni(*TransS01, QStringLiteral("SELECT * FROM S001"), -1);
        tabulka = QStringLiteral("S002");
        if (RadekS002.empty())
            RadekS002 = radekNastaveni(*TransS01, QStringLiteral("SELECT * FROM S002 WHERE CU = :CU"), TH002.LanCisloPC);
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("Nelze otevřít tabulku nastavení modulu sklad (") + tabulka + QStringLiteral(")\r")
                        + QString::fromUtf8(e.what()));
        return;
    }
    d->Nacti();
    if (hlavni) {
        const QRect h = hlavni->geometry();
        d->move(h.left() + (h.width() - d->width()) / 2, h.top() + (h.height() - d->height()) / 2);
    }
    zmenaKoefMarze = false;
    d->PageControl1->setCurrentIndex(0);
    SpustDialog(*d);
}
