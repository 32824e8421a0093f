// The receivables lists of the issued-invoice book ("TKNPOH1…" templates):
// the range dialog set up for receivables, the list read through its service
// (pohledavky.h), the ageing or the saldo export, the workbooks (the list and
// the bank's receivables), the template and title, and the print through the
// accounting print hub.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formud4.h"
#include "accounting/faktury/pohledavky.h"
#include "accounting/formu01.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/journal/log.h"

void TFormU13::TiskKnihyPohledavek(int zpus, const QString& rname, bool& konecTisk)
{
    // Every list is read and printed here.
    konecTisk = true;
    if (!FormU01) return;
    const QString sablona = rname.trimmed().toUpper();

    TFormUD4 d(this);
    d.CheckBox0->setChecked(false);
    d.CheckBox0->setText(QStringLiteral("Částky ND jako úhrady (záloh)"));
    d.CheckBox4->setChecked(!f5key.isEmpty());
    d.CheckBox4->setEnabled(!f5key.isEmpty());
    d.CheckBox12->setText(QStringLiteral("Export pohledávek pro banku"));
    d.CheckBox12->setVisible(true);
    d.LabelNazevDO->setText(QStringLiteral("Název odběratele"));
    QStringList trideni = d.RadioGroup1->items();
    trideni << QStringLiteral("Obch.zástupců");
    d.RadioGroup1->setItems(trideni);
    d.RadioGroup1->setItemIndex(0);
    if (SpustDialog(d) != TFormUD4::VysledekTisk) return;

    const pohledavky::Zadani z = d.zadani();
    const bool banka = d.CheckBox12->isChecked() && d.CheckBox12->isEnabled();
    pohledavky::Kniha k;
    k.sablona = sablona;
    k.oznacene = f5key;
    k.podminkaUzivatele = Q1uzivp;
    k.podminkaKnihy = f5editW2;
    k.parametryKnihy = parametryW1;
    const pohledavky::Dotaz dotaz = pohledavky::SestavDotaz(z, k);
    if (!dotaz.chyba.isEmpty()) {
        ui::ShowMessage(dotaz.chyba);
        return;
    }

    TFormU01& u01 = *FormU01;
    // The subject names the PDF file of mode 44; ending the print transaction clears the form's.
    const QString predmet = u01.mailPredmet;
    u01.SestavaInit();
    u01.DatTisk1.Close();
    try {
        const TFormU01::KonecTransTisk konec{u01};
        u01.TransTisk->start();
        pohledavky::NactiPohledavky(*u01.TransTisk, dotaz, u01.DatTisk);
        if (z.rozpisUhrad && !z.rozbor && !z.saldoCSV) pohledavky::NactiRozpisUhrad(*u01.TransTisk, dotaz.D, u01.DatTisk1);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("TFormU13.TiskKnihyPohledavek: ") + errText);
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + errText);
        return;
    }

    if (z.saldoCSV) {
        pohledavky::ExportujSaldoCSV(u01.DatTisk, DatP1);
        return;
    }
    // The workbooks instead of the print.
    if (z.excel) {
        u01.ZapisDoExcel1(2, u01.DatTisk);
        return;
    }
    if (banka) {
        const QDate keDni = QDate::fromString(z.datUhrad, QStringLiteral("d.M.yyyy"));
        u01.ExportPohlCSOB(u01.DatTisk, keDni.isValid() ? keDni : dotaz.D);
        return;
    }
    MemTable* radky = &u01.DatTisk;
    if (z.rozbor) {
        pohledavky::NaplnP223(P223, u01.DatTisk, dotaz.D);
        radky = &P223;
    }
    const pohledavky::Vzhled v = pohledavky::VzhledSestavy(z, sablona, RadioGroup2 ? RadioGroup2->checkedId() : 0,
                                                            RadioGroup3 ? RadioGroup3->checkedId() : 0);
    QStringList parametry{v.sablona, TH002.Nazev.str()};
    parametry += pohledavky::ParametryRozsahu(z, v.titulek, dotaz.D);
    if (z.rozpisUhrad && !z.rozbor) {
        parametry[0] = QStringLiteral("TKNPOH11U");
        u01.klicDatTisk1 = QStringLiteral("FAKTURA");
    }
    TiskovaUloha& u = u01.Sestava;
    u.nazev = parametry.value(0);
    u.parametry = parametry;
    u.radky = radky;
    u.kopie = KopieTisku();
    u.mailPredmet = predmet;
    u01.TiskSestavy(u, zpus);
}
