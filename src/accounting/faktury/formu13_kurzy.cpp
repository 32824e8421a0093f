// The page "Kurzové rozdíly" of the issued-invoice book: the revaluation page
// of the receivables (strankapreceneni.h) with the book's own centre and texts.
#include <QTabWidget>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/strankapreceneni.h"
#include "shared/records/tu001.h"

// Builds the page once and hands every later call on to it. The form keeps the page as preceneni_
// and copies the pointers of its controls into its own fields, so both names reach the same
// widgets and the page must outlive their use. The handlers below use preceneni_ without a test,
// so this method has to run before any of them.
void TFormU13::postavKurzoveRozdily()
{
    auto* s = new TStrankaPreceneni(fv::PreceneniFV, QStringLiteral("Odběratel"), TU001.FVStredZaok.str(),
                                    QStringLiteral("Přecenění pohledávek kurzovými rozdíly bylo zapsáno a zaúčtováno !"));
    preceneni_ = s;
    TabSheet4 = s;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Kurzové rozdíly"));
    LabelRokKR = s->LabelRokKR;
    EditMenaKR = s->EditMenaKR;
    EditKurzKR = s->EditKurzKR;
    btnVypocetKR = s->btnVypocetKR;
    btnOpravKR = s->btnOpravKR;
    btnZapisKR = s->btnZapisKR;
    btnZrusitZapisKR = s->btnZrusitZapisKR;
    CRDBGridA41 = s->CRDBGridA41;
    LabelSoucetA41 = s->LabelSoucetA41;
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        // The index is looked up at each change, so tabs may be added or moved without breaking
        // this.
        if (i == PageControl1->indexOf(TabSheet4)) TabSheet4Show();
    });
}

void TFormU13::TabSheet4Show() { preceneni_->Ukaz(); }
void TFormU13::btnVypocetKRClick() { preceneni_->btnVypocetKRClick(); }
void TFormU13::btnOpravKRClick() { preceneni_->btnOpravKRClick(); }
void TFormU13::btnZapisKRClick() { preceneni_->btnZapisKRClick(); }
void TFormU13::btnZrusitZapisKRClick() { preceneni_->btnZrusitZapisKRClick(); }
