// The stock settings dialog: reading the edits into the rows, saving,
// cancelling, closing, and the workstation's own values kept in H006.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"

namespace {

QString popisPole(const PoleNastaveni& p)
{
    QString s = QString::fromUtf8(p.popis).trimmed();
    if (s.startsWith(QLatin1Char('/'))) s = QString::fromUtf8(p.skupina) + QLatin1Char(' ') + s;
    return s;
}

} // namespace

// The value of one edit into the row (a copy the caller keeps only when every
// edit fitted). An unchanged edit leaves its column as loaded.
bool TNastaveniSkladu::prevedHodnotu(const Edit& e, ParamRow& radek, bool hlasit)
{
    const PoleNastaveni& p = *e.pole;
    const QString text = textEditu(e.widget);
    if (text == e.nacteno) return true;
    const QString nazev = popisPole(p);
    auto [v, chyba] = PrectiHodnotu(p, text, nazev);
    if (chyba.isEmpty()) chyba = ZapisHodnotu(radek, p, v, nazev);
    if (chyba.isEmpty()) return true;
    if (hlasit) {
        ukazEdit(e.widget);
        ui::ShowMessage(chyba);
    }
    return false;
}

bool TNastaveniSkladu::prevezmiDoRadku(bool hlasit)
{
    ParamRow s1 = FormS01->RadekS001, s2 = FormS01->RadekS002;
    bool vse = true;
    for (const Edit& e : edity_) {
        ParamRow& r = e.pole->tabulka == '1' ? s1 : s2;
        if (!r.has(QString::fromLatin1(e.pole->sloupec))) continue;   // a column this database lacks
        if (prevedHodnotu(e, r, hlasit)) continue;
        if (hlasit) return false;   // nothing taken over
        vse = false;
    }
    FormS01->RadekS001 = s1;
    FormS01->RadekS002 = s2;
    return vse;
}

bool TNastaveniSkladu::Uloz()
{
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("S001"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("S002"), QStringLiteral("F9")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    if (!prevezmiDoRadku(true)) return false;
    try {
        // the workstation's own values go with the firm's row
        ulozHodnotyPracoviste();
        // the firm's row first: its load resets the print variants that this workstation's row overrides
        TDotazyOknem dotazy;
        TVysledekUkonu v = FormS01->ZapisS001(dotazy);
        if (v) v = FormS01->ZapisS002();
        if (!v) {
            if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
            return false;
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS01.EditS002: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nastavení skladu se nepodařilo uložit !\r") + QString::fromUtf8(e.what()));
        return false;
    }
    FormS01->zmenaKoefMarze = false;
    naplnEdity();
    zmenaTlacitek(false);
    return true;
}

void TNastaveniSkladu::Zrus()
{
    FormS01->ZrusZmeny();
    naplnEdity();
    zmenaTlacitek(false);
}

void TNastaveniSkladu::reject()
{
    if (btnUlozit->isEnabled()) {
        if (ui::Question(QStringLiteral("Uložit změny v nastavení ?"))) {
            if (!Uloz()) return;   // the dialog stays open with the value to mend
        } else {
            // the changes stay pending in the rows; a later save writes them
            prevezmiDoRadku(false);
        }
    }
    QDialog::reject();
}

// The workstation's own values (kept in H006) live with the service form,
// which writes them with the firm's row.
void TNastaveniSkladu::nactiHodnotyPracoviste()
{
    const HodnotyPracovisteS& h = FormS01->Pracoviste;
    CheckBoxD1->setChecked(h.otevritPohyb);
    EditPor1->setText(h.poradiPohyb > 0 ? QString::number(h.poradiPohyb) : QString());
    CheckBoxF1->setChecked(h.otevritProdej);
    EditPor2->setText(h.poradiProdej > 0 ? QString::number(h.poradiProdej) : QString());
    SpinEditD1->setValue(h.pismoPohyb1);
    SpinEditD2->setValue(h.pismoPohyb2);
    SpinEditF1->setValue(h.pismoProdej1);
    SpinEditF2->setValue(h.pismoProdej2);
}

void TNastaveniSkladu::ulozHodnotyPracoviste()
{
    HodnotyPracovisteS& h = FormS01->Pracoviste;
    h.otevritPohyb = CheckBoxD1->isChecked();
    h.poradiPohyb = EditPor1->text().trimmed().toInt();
    h.otevritProdej = CheckBoxF1->isChecked();
    h.poradiProdej = EditPor2->text().trimmed().toInt();
    h.pismoPohyb1 = SpinEditD1->value();
    h.pismoPohyb2 = SpinEditD2->value();
    h.pismoProdej1 = SpinEditF1->value();
    h.pismoProdej2 = SpinEditF2->value();
}
