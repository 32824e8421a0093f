// The settings dialog "Sklady - nastavení parametrů".
#include <QTabWidget>
#include <QWidget>
#include <memory>
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"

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
    d->Nacti();
    if (hlavni) {
        const QRect h = hlavni->geometry();
        d->move(h.left() + (h.width() - d->width()) / 2, h.top() + (h.height() - d->height()) / 2);
    }
    zmenaKoefMarze = false;
    d->PageControl1->setCurrentIndex(0);
    SpustDialog(*d);
}
