// Alt+F2 during entry: a partner firm's issued invoice (its head file
// "FV1_*.dat") read into the received invoice being entered. The partner's
// receiving folder is not looked up yet: the file is chosen in the user's
// documents folder or wherever the user goes.
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include "books/seznamknihy.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "accounting/fakturyp/partnerfp.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "shared/text/systemove.h"

void TFormU12::NactiFakturuPF()
{
    if (!porizuje() || !FrameUF2 || U221.IsEmpty()) return;
    const QString nazev = U221.TextPole(QStringLiteral("NAZEV")).trimmed();
    const QString soubor = ui::ChooseFile(QStringLiteral("Doklady partnerské firmy - ") + nazev, VratSlozkuDokumentu(),
                                          QStringLiteral("Skladové doklady (FV1_*.dat);;Všechny soubory (*)"));
    if (soubor.isEmpty()) return;
    FrameUF2->PageControlA1->setCurrentIndex(0);
    fp::SouboryPF s;
    QString chyba;
    if (!fp::NactiFakturuPF(soubor, U221, U222, s, chyba)) {
        ZapisLog(chyba);
        ui::ShowMessage(chyba);
        return;
    }
    fnamePF1 = s.hlava;
    fnamePF2 = s.radky;
    rad2 = U222.RecordCount();
    fp::SpoctiSoucty(U221);
    FrameUF2->ObnovEditHlavicky();
    FrameUF2->UkazHlavicku();
    FrameUF2->DBGridA2->setFocus();
    KontrolujDuplVarSym(U221.TextPole(QStringLiteral("VARSYM")).trimmed().toLongLong());
}
