#pragma once
// "Výpočet mezd": the employees of the payroll month with their wage, and on
// the detail page one employee's wage of the month on the tabs "Hrubá mzda"
// and "Čistá mzda". A new wage starts from the employee's row and the month
// (payroll/vypocetmzdysluzba.h); every field left recalculates the wage
// (payroll/vypocet/prepocetmzdy.h). The window only shows and edits.
#include <QMap>
#include <QStyleOptionViewItem>
#include <QVariantMap>
#include <memory>
#include "books/dotazyoknem.h"
#include "books/formh90.h"
#include "payroll/obdobimezdokna.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tiskzdravotni.h"
#include "payroll/vypocet/prepocetmzdy.h"
#include "payroll/vypocetmzdysluzba.h"
#include "platform/memtable/memtable.h"

class QAction;
class QCalendarWidget;
class QGridLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class MemTable;

class TFormM12 : public TFormH90, public ObdobiMezdOkna {
    Q_OBJECT
public:
    TFormM12(TFormH90::Vznik vznik, QWidget* parent = nullptr);
    ~TFormM12() override;

    // the detail page
    QTabWidget* PageControlMzda = nullptr;         // "Hrubá mzda", "Čistá mzda"
    QLabel *LabelNastup = nullptr, *LabelUkonceni = nullptr, *LabelDruhPomeru = nullptr, *LabelZdravotni = nullptr;
    QTableWidget* GridM061A = nullptr;             // the month's absences
    QCalendarWidget* Kalendar = nullptr;           // the payroll month
    QPushButton *btnExekuce = nullptr, *btnStravenky = nullptr;
    QPushButton* btnNaCistou = nullptr;            // to the net wage's health-insurance correction
    // What the last calculation pass tells beside the fields: the marker panels
    // of the time worked and of the rewards (red when a rule recalculated their
    // amounts), the hours panel, the holiday balance, the captions of the
    // health, social and tax boxes, and the caption of the days' difference.
    QLabel *Panel4 = nullptr, *Panel5 = nullptr;
    QLabel *LabelHodiny = nullptr, *LabelDovolena = nullptr, *LabelPrumer = nullptr;
    QLabel *LabelZdravotni1 = nullptr, *LabelZdravotni2 = nullptr, *LabelVarovaniZP = nullptr;
    QLabel *LabelVarovaniSP = nullptr, *LabelDeti = nullptr;
    // the side panel
    QRadioButton *rbAktualni = nullptr, *rbArchiv = nullptr;
    QLineEdit *EditMesA = nullptr, *EditRokA = nullptr;
    QPushButton *btnStaleZalohy = nullptr, *btnPrumery = nullptr, *btnPrikaz = nullptr;
    QPushButton* btnStatistika = nullptr;
    QAction* mnuF8PDSHL1 = nullptr;   // the pension-saving report file
    QAction* mnuF8Prikaz = nullptr;   // "Příkaz k úhradě z mezd": the month's payment lines

    // The edit of a record field by its upper-case column name; null when the page has none.
    QLineEdit* Pole(const QString& sloupec) const { return pole_.value(sloupec); }

    // The wage being shown or entered; the distraint and meal-voucher dialogs
    // change it and then call PrepocitejAUkaz.
    ZaznamMzdy& Zaznam();
    // A full recalculation of the wage being entered and its fields shown again.
    void PrepocitejAUkaz();

    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnNovaClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    // The print list without the payroll reports whose routine is not built yet.
    void btnF6Click(QObject* sender = nullptr) override;
    // The deduction overviews and the pension company's contribution file.
    void TiskSrazky(int zpus);
    // The employees of the viewed month who take part in pension saving.
    void TiskDuchSpor(int zpus);
    // The overview of the statutory liability insurance of a quarter.
    void TiskZakPojOdp(int zpus);
    void TiskRozbory(int zpus);
    void TiskOperPrehl(int zpus);
    // The pension-savings report of a month of the scheme as the tax portal's file.
    void VystupPDSHL1();
    void TiskZdravotni(int zpus);
    // "Daň z příjmu": the income-tax overviews of a month or a range of months,
    // or the annual statement of the advances or of the withholding tax
    // shown for correction and written as the tax portal's file.
    void TiskDanZPrijmu(int zpus);
    // The statement's file saved where the user chooses; false when nothing was written.
    bool VystupVyuctovani(bool srazkova, const QVariantMap& radek);
    // the insurer's payment overview filled into his PDF form
    void TiskPPZ(int obdobi);
    // sKlientem: the dialog offered the hand-off to the filing client; else
    // the file is saved where the user chooses.
    void VystupKlientovi(const TiskZdravotni::Zadani& z, bool sKlientem);
    QString textPojistovny_;   // the insurer as the health-insurance dialog showed it
    // The book as its payroll prints see it: the month shown, the current and marked employees.
    TiskyMezdOkna::KnihaTisku knihaTisku();

    // The payroll period changed: the archive period moves to the month before it.
    void NastavObdobi() override;
    // "Prohlížení": the current or the archive period listed.
    void RadioGroupArchivClick();
    // The children's tax advantage at the rates of 2018, once, at the start of 2018.
    void PrepocetSlevDeti();
    // "Stálé zálohy": the standing advances of the payroll month.
    void btnStaleZalohyClick();
    // A field of the detail page left: its text into the record, the
    // calculation for that field.
    void PoleOpusteno(const QString& sloupec);

    int obdobiZobrazene() const { return obdobiZobrazene_; }
    // The colours of a list row: light pink with a wage of the viewed month,
    // light cyan without; a marked row's text red, yellow while selected.
    void BarvyRadku(QStyleOptionViewItem& o, int radek, bool oznacena) const;
    // Whether the list's row has a wage of the viewed month.
    bool MaMzdu(int radek) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<MemTable> datTisk_;   // the rows of the payroll print being run
    MemTable polozkyTisku_{QStringLiteral("PolozkyTisku")};
    std::unique_ptr<MemTable> zauctovaniRekap_, zauctovaniDoklad_;   // the posting preview's rows   // the payslips' wage entries (their detail rows)
    QMap<QString, QLineEdit*> pole_;
    QMap<QString, int> desetin_;
    TDotazyOknem dotazy_;
    std::unique_ptr<db::Transaction> trVypoctu_;
    std::unique_ptr<VypocetMzdy> vypocet_;
    // The statutory values of the window's computations: read once while the
    // window is open, again after the values or the payroll parameters were
    // saved or the firm database was attached anew.
    std::shared_ptr<TabulkaZakonnychHodnot> zakonne_;
    unsigned zakonneZmeny_ = 0, zakonneGenerace_ = 0;
    ZaznamMzdy prazdny_;
    int cPracov_ = 0;
    int obdobiZobrazene_ = 0;
    bool ukazuje_ = false;     // the fields are being filled: no leaving
    QString hodnotaPriVstupu_;  // the text of the field as it was entered
    QString opustenoBezZmeny_;  // the field left unchanged, already recalculated

    void postavStranku();
    // A field of the wage record in `l` (a form row with its caption) or none.
    QLineEdit* poleMzdy(QWidget* rodic, QLayout* l, const QString& nazev, bool jenCteni);
    void upravHrubouMzdu(QWidget* hruba, QGridLayout* gh);
    void upravCistouMzdu(QWidget* cista, QGridLayout* gc);
    void postavPanel();
    VypocetMzdy& novyVypocet();
    TKalendarMzdy kalendar();
    void ukazZaznam();
    void ukazAbsence();
    void ukazInfo(const TInfoMzdy& info);
    // The pass's captions, colours and panels, and which fields may be typed into.
    void ukazPopisky();
    void povolEditaci(bool ano);
    void nactiMzdu();
    int obdobiMzdy() const;
    int radekCPracov() const;
    void exportCSOB(int obdobi, QString pojistovna);
};

// Registers the book's descriptor on "Mzdy → Výpočet mezd".
void RegistrujVypocetMezd();
