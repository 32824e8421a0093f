#include "payroll/formm72.h"
#include <QPushButton>
#include <QDialog>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "payroll/formm12_p.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

namespace {

// The dialog around the book: Escape is the book's cancel, so that an entry
// begun never stays open behind a closed dialog; showing it starts the
// employee's wage once the dialog is on the screen.
class DialogVypoctu final : public QDialog {
public:
    explicit DialogVypoctu(QWidget* rodic) : QDialog(rodic) {}
    QPointer<TFormM72> kniha;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (zahajeno_ || !kniha) return;
        zahajeno_ = true;
        QTimer::singleShot(0, this, [this] {
            if (kniha) kniha->FormShow();
        });
    }
    void reject() override
    {
        if (kniha && (kniha->bF2 || kniha->bF9)) {
            kniha->btnZrusitClick();
            return;
        }
        QDialog::reject();
    }

private:
    bool zahajeno_ = false;
};

}   // namespace

TFormM72::TFormM72(TFormH90::Vznik vznik, QWidget* parent) : TFormM12(vznik, parent)
{
    setObjectName(QStringLiteral("FormM72"));
    setWindowTitle(Tm12("Výpočet mzdy"));
}

void TFormM72::FormShow()
{
    const int c = pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt();
    bool maMzdu = false;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        maMzdu = VypocetMzdySluzba::MaMzdu(tr, c, TM002.ObdobiP);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        if (dialog) dialog->done(QDialog::Rejected);
        return;
    }
    if (!maMzdu) {
        btnNovaClick(btnNova);
    } else {
        ui::ShowMessage(Tm12("Výpočet mzdy již byl proveden !\rZkontrolujte všechny údaje !"));
        btnOpravitClick(btnOpravit);
    }
    // a wage the book refused to start (no tax table, no right) leaves nothing to write
    if (!bF2 && !bF9 && dialog) dialog->done(QDialog::Rejected);
}

void TFormM72::btnZapsatClick(QObject* sender)
{
    if (!bF2 && !bF9) return;
    TFormM12::btnZapsatClick(sender);
    if (!bF2 && !bF9 && dialog) dialog->done(QDialog::Accepted);
}

void TFormM72::btnZrusitClick(QObject* sender)
{
    // the dialog's cancel: the entry given up, never the stored wage deleted
    if (bF2 || bF9) TFormM12::btnZrusitClick(sender);
    if (dialog) dialog->done(QDialog::Rejected);
}

void TFormM72::btnZavritClick(QObject*)
{
    if (!FormCloseQuery()) return;
    if (dialog) dialog->done(3);
}

TVysledekVypoctu VypocetMzdyPracovnika(int cPracov, QWidget* rodic)
{
    DialogVypoctu d(rodic);
    d.setObjectName(QStringLiteral("DialogM72"));
    d.setWindowTitle(Tm12("Výpočet mzdy"));
    auto* l = new QVBoxLayout(&d);
    l->setContentsMargins(0, 0, 0, 0);
    TFormM72* f = VytvorKnihu<TFormM72>(&d);
    l->addWidget(f);
    f->dialog = &d;
    d.kniha = f;
    f->pFIBDataSet1->FetchAll();
    if (cPracov <= 0 || !f->pFIBDataSet1->Locate(QStringLiteral("CPRACOV"), {QString::number(cPracov)})) {
        ui::ShowMessage(Tm12("Zadaný pracovník číslo ") + QString::number(cPracov) + Tm12(" není aktivní !"));
        return TVysledekVypoctu::NeniAktivni;
    }
    d.resize(1000, 700);
    const int r = SpustDialog(d);
    if (r == QDialog::Accepted) return TVysledekVypoctu::Zapsano;
    if (r == 3) return TVysledekVypoctu::Zavreno;
    return TVysledekVypoctu::Nedokonceno;
}
