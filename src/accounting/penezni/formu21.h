#pragma once
// The cash journal "Peněžní deník" of a single-entry firm: the list of its
// rows (H042) and, on the detail page, one document: its head in the edits
// and its lines in the buffer U042, with the balances of the account, and
// while a bank document is entered the list of unpaid invoices its lines pay.
// The window shows and edits; loading, the check, the write and the take-over
// of a bank statement are the service's (sluzbapd.h), the write run by the
// book's runner.
#include <map>
#include "accounting/penezni/sluzbapd.h"
#include "accounting/penezni/vypoctypd.h"
#include "books/formh90.h"
#include "documents/penezni.h"
#include "platform/memtable/memtable.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class MemTableModel;
class PatickaMrizky;
class TRadioGroup;

// The journal's menu item of a single-entry firm.
void OtevriPenezniDenik(const QString& aText = QStringLiteral("Peněžní deník"), const QString& aKlic1 = {},
                        const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormU21 : public TFormH90 {
    Q_OBJECT
public:
    TFormU21(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU21() override;
    // The window's own message: the caption again (the accounting parameters were read anew).
    static constexpr int ZpravaUzivatele = 1024;

    // ---- head
    QComboBox* DBComboBox401 = nullptr;    // the document type
    QLineEdit *EditKod = nullptr, *EditVypis = nullptr, *EditDoklad = nullptr, *EditDatum = nullptr,
              *EditObdobi = nullptr, *EditKontrStav = nullptr, *EditKurz = nullptr;
    QPushButton* btnKurz = nullptr;        // "Kurz": the document's rate for its date
    QLabel *LabelNazevUctu = nullptr, *LabelVypis = nullptr, *LabelKontrStav = nullptr, *LabelPS = nullptr,
           *LabelCR = nullptr, *LabelDB = nullptr, *LabelKS = nullptr, *LabelRozdil = nullptr, *LabelRozdilText = nullptr,
           *LabelKurz = nullptr;
    QCheckBox* CheckBoxCM = nullptr;       // "Cizí měna"
    // ---- lines
    QTableView* DBGrid41 = nullptr;
    MemTable U042{QStringLiteral("U042")};
    MemTableModel* ModelU042 = nullptr;
    // ---- the invoices a bank document's lines pay
    QWidget* PanelFaktury = nullptr;
    QLineEdit *EditFaktura = nullptr, *EditVarSym = nullptr, *EditFirma = nullptr, *EditCastka = nullptr;
    QCheckBox* CheckBox41 = nullptr;       // "Neuhrazené"
    QTableView* DBGrid42 = nullptr;
    MemTable DatF{QStringLiteral("DatF")};
    MemTableModel* ModelDatF = nullptr;

    // ---- the document shown
    penez::Hlava hlava;
    QChar typDok = penez::TypBanka;
    int kodDok = 0;
    int64_t cisDok = 0;
    bool chybaNacteni = false;   // the shown document was not read whole

    // ---- the book
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    void NastavCaption();
    // "Kurz": the rate of a foreign-currency document for its date and currency.
    void btnKurzClick();
    void NastavKurzDokladu();
    void NactiDoklad();
    // The account or book typed into the head chosen (false when refused).
    bool NastavUcetDokladu();
    void PrevezmiVypis();
    void Soucty();
    // The lines as the screen holds them, the one being typed included.
    std::vector<penez::Radek> zobrazeneRadky();
    penez::Doklad Doklad();
    // ---- lines
    void posliRadek();
    void novyRadek();
    void SloupecOpusten(const QString& pole, bool shift);
    void NactiSeznamFaktur(int rezim, const QString& podminka);
    void EditFakturaExit(QLineEdit* e);
    void VyberFakturu();
    void ZauctujKurzovyRozdil();
    // The payment line split by the posting kinds of the invoice it pays; false when it is not split.
    bool RozuctujRadek();
    static ParametryDp parametryDp();

    // ---- the evaluations: the journal, the analysis, the statements (formu21_vypocty.cpp)
    struct EditsRozsahu {
        QLineEdit *obdobi1 = nullptr, *obdobi2 = nullptr, *datum1 = nullptr, *datum2 = nullptr, *stred1 = nullptr,
                  *stred2 = nullptr, *zakazka1 = nullptr, *zakazka2 = nullptr;
    };
    QWidget *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet5 = nullptr;
    EditsRozsahu rozsahPD, rozsahRH, rozsahV;
    QPushButton *btnVypocetPD = nullptr, *btnVypocetRH = nullptr, *btnVypocetV1 = nullptr;
    TRadioGroup* RadioGroupA31 = nullptr;   // "Zobrazit"
    QTableView *DBGridA31 = nullptr, *DBGridA41 = nullptr, *CRDBGridA42 = nullptr;
    MemTable DatA31{QStringLiteral("DatA31")}, DatA41{QStringLiteral("DatA41")}, DatA42{QStringLiteral("DatA42")};
    MemTableModel *ModelA31 = nullptr, *ModelA41 = nullptr, *ModelA42 = nullptr;
    PatickaMrizky *PatickaA31 = nullptr, *PatickaA41 = nullptr;
    QProgressBar* ProgressBarA31 = nullptr;   // the journal's rows while it is computed   // the sums under the journal and the analysis
    QTabWidget *PageControlA4 = nullptr, *PageControlA5 = nullptr;
    std::map<QString, QLineEdit*> vysledky;   // the shown states and totals by name
    std::map<int, QLineEdit*> EditR;          // the statement's rows R11 … R39
    penezd::StavyPD stavyPD;
    penezd::RozborPD rozbor;
    penezd::VykazPV vykaz;
    std::optional<penezd::RozsahPD> rozsahDeniku, rozsahRozboru, rozsahVykazu;   // as last computed
    bool spoctenPD = false, spoctenRH = false, spoctenV = false;
    void VypoctiPenezniDenik();
    void VypoctiRozbor();
    void VypoctiVykazPV();
    void VypoctiVykazMZ() {}   // the statement of assets and liabilities has no content yet
    void SectiVykazPV();
    void RadioGroupA31Click();
    void NastavCisloSest(int& c) override;
    // ---- the prints (formu21_tisk.cpp)
    MemTable DatA50{QStringLiteral("DatA50")}, DatA91{QStringLiteral("DatA91")}, DatA92{QStringLiteral("DatA92")};
    void PripravVypisDokladu(const QString& nazev, int zpus);
    void PripravVypisPrijmuVydaju(const QString& nazev, int zpus);
    void PripravKontroluFaktur(const QString& kniha, int zpus);
    void TiskDokladuPD(int zpus);
    // The range typed on a tab; nothing (said, the edit focused) when a field is no value.
    std::optional<penezd::RozsahPD> ctiRozsah(const EditsRozsahu& e);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void postavDetail();
    void postavHlavuDetailu(QGridLayout* g);
    void postavRadkyDetailu();
    void postavFakturyDetailu();
    void postavVypocty();
    void postavStrankuPD(int obdobi2);
    void postavStrankuRozboru(int obdobi2);
    void postavStrankuVykazu();
    QWidget* postavRozsah(QWidget* rodic, EditsRozsahu& e, bool zakazky, int obdobi2);
    void zobrazVysledky();
    bool klavesaVykazu(QObject* o, QEvent* e);
    bool klavesaRozsahu(QObject* o, QEvent* e);
    void zobrazHlavu();
    bool hlavaOpustena(QLineEdit* e);
    void ukazFakturuRadku();
public:
    QPushButton* btnUkazFa = nullptr;   // "Faktura (F7)"
    // The invoice of the row under the cursor: on the detail as F7 on the grid
    // it serves, on the list and the journal the row's own book and invoice.
    void btnUkazFaClick();
private:
    void predkontace();
    bool klavesaRadku(QKeyEvent* k);
    bool klavesaSeznamu(QKeyEvent* k);
    void nastavSloupce();
    bool porizuje() const { return bF2 || bF9; }
    void odlozAutoSave();
    bool zapsanoDoklad_ = false;   // a write succeeded: its auto-saved lines go aside
    bool nacitam_ = false;
    QString hodnotaPole_;
    QString fa1_, vs1_;
    QString skokNa_;   // the column a left column sends the entry to (a posting template's)
    penezd::VysledekZapisu zapsano_;
};
