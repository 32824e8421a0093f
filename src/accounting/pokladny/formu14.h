#pragma once
// The cash books "Pokladní knihy": the list of cash documents (H025) and,
// on the detail page, one document edited in the head buffer U025 and the
// line buffer U026 (bufferypokladny.h) over the typed cash document. The
// window shows and edits; the book's balance, numbering, loading and the
// check before writing are the cash services' (sluzbapokladny.h), the write
// is zapispokladny.h's, run through the book's write routine.
#include <QDate>
#include <QHash>
#include <QPersistentModelIndex>
#include <QVariant>
#include "books/formh90.h"
#include "accounting/pokladny/fakturypokladny.h"
#include "accounting/pokladny/zapispokladny.h"
#include "documents/pokladni.h"
#include "platform/memtable/memtable.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QRadioButton;
class QStandardItemModel;
class QVBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class MemTableModel;

// Opens the cash books from the main menu ("Pokladny").
void OtevriPokladny(const QString& aText = QStringLiteral("Pokladní knihy"), const QString& aKlic1 = {},
                    const QString& aKlic2 = {}, const QString& aKlic3 = {});

class TFormU14 : public TFormH90 {
    Q_OBJECT
public:
    TFormU14(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormU14() override;

    // ---- buffers and the document
    MemTable U025{QStringLiteral("U025")};
    MemTable U026{QStringLiteral("U026")};
    MemTable U026F4{QStringLiteral("U026F4")};
    doklad::TPokladniDoklad dokladModel;

    // ---- head controls (by field name, upper case)
    QHash<QString, QLineEdit*> pole;
    QComboBox* ComboBox106 = nullptr;    // "Znak (P,V)"
    QLabel* Label3 = nullptr;            // "Příjmový doklad" / "Výdajový doklad"
    QLabel* LabelZustatek = nullptr;
    QCheckBox *CheckBoxCM = nullptr, *CheckBoxZaok = nullptr, *CheckBoxEET = nullptr, *CheckBoxKH = nullptr,
              *CheckBoxPomer = nullptr;
    QLabel* LabelKH = nullptr;
    // ---- lines
    QTableView* DBGrid21 = nullptr;
    MemTableModel* ModelU026 = nullptr;
    QList<QLabel*> StatusBar1;           // the panels of the document's status bar
    // ---- buttons
    QPushButton *btnDPHF5 = nullptr, *btnDPHKoef = nullptr, *btnNactiKurz = nullptr, *btnNaklady = nullptr,
                *btnStav = nullptr, *btnZauctovat = nullptr, *btnFaktury = nullptr;

    // ---- state of the entry
    int kniha = 0;
    QChar znak = QLatin1Char('P'), znakCisDok = QLatin1Char('P'), puvZnak = QLatin1Char('P'), znakF2 = QLatin1Char('P');
    int64_t doklad = 0;
    QDate datumZap;
    QString popisPok;
    QVariant value1;
    bool shiftKey = false;
    bool ukazPDP = false;
    int radekU026 = 0;
    Currency kc1, kc2, va1;
    doklad::Sazby S003;
    QString typBezDPH;   // the firm's VAT type without VAT, proposed on new lines (read as an entry starts)

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void NastavDatumZapis() override;
    void NastavQ1() override;
    void KontrolaPredZap() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void btnZapsatClick(QObject* sender = nullptr) override;
    void btnOpravitClick(QObject* sender = nullptr) override;
    void TestZrusit(bool& zrusit) override;

    // ---- cancelling, deleting, the posting flag (formu14_storno.cpp)
    QAction *mnuF8A6 = nullptr, *mnuF8_A9 = nullptr, *mnuF8EET = nullptr;
    void MenuF8Popup();
    void mnuF8A6Click();
    void mnuF8_A9Click();
    // ---- EET registration of receipts (formu14_eet.cpp)
    // "Odeslat doklad do EET": registers or re-registers the receipt under the cursor.
    void mnuF8_EET1Click();
    // Registers one cash document (`prvni` 1 a first send, 0 a repeated one).
    void ZapisDokladEET(QChar znak, int kniha, int64_t doklad, int prvni);
    // The workstation's EET mode in the head (also after its settings change).
    void ZmenaParametru();
    // Whether the workstation registers sales now (a start date is set).
    static bool eetZapnuto();
    // Whether a receipt written on `datum` is registered.
    static bool eetPlatiPro(const QDate& datum);
    QLabel *LabelEET1 = nullptr, *LabelEET2 = nullptr;
    pokl::KlicPokladny klicRadku() const;

    // ---- invoices the document pays (formu14_faktury.cpp)
    QWidget* Panel13 = nullptr;
    QLineEdit *EditFaktura = nullptr, *EditVarSym = nullptr, *EditNazev = nullptr, *EditKc = nullptr;
    QCheckBox* CheckBox41 = nullptr;       // "Neuhrazené"
    QGroupBox* RadioGroupFx = nullptr;     // "Úhrady faktur"
    QRadioButton *rbPrijatych = nullptr, *rbVydanych = nullptr;
    QTableView* DBGrid31 = nullptr;
    MemTable DatF{QStringLiteral("DatF")};
    MemTableModel* ModelDatF = nullptr;
    // The list searched (mode 1 by number, 2 symbol, 3 name, 4 open amount),
    // its columns by the layout of the firm's bookkeeping, sorted by number
    // (mode 1) or symbol, standing on the invoice nearest to `pozice`.
    void NactiFaktury(int rezim, const QString& text, bool presne = false, const QString& smlouva = {});
    void NactiFaktury(const pokl::HledaniFaktur& h, int64_t pozice);
    // From the invoice or symbol cell of the current line.
    void FakturyZRadku(const QString& nazevPole);
    // A click on a column title: the list sorted by that column.
    void DBGrid31TitleClick(int sloupec);
    QString fa1, vs1;    // the line's invoice and symbol when their column was entered
    void EditFakturaExit(QLineEdit* e, bool shift);
    void VyberFakturu();
    void UkazFakturuSeznamu();
    void NastavDruhFaktur();
    void VycistiHledaniFaktur();
    bool vydaneFaktury() const;

    // ---- the print of cash documents (formu14_tisk.cpp)
    MemTable DatTisk{QStringLiteral("DatTisk")};
    void TiskPokDoklRozsah(int zpus);
    // The documents of book `kniha` (0: all) and sign `znak` (empty: both)
    // dated `dat1` to `dat2`, numbered `dok1` to `dok2` (`dok1` 0: the marked ones).
    void TiskPokDokl(int kniha, const QString& znak, int64_t dok1, int64_t dok2, const QDate& dat1, const QDate& dat2,
                     int zpus);
    // The cash book and the overviews of documents (TKNPOK02, TKNPOK12 and their variants).
    MemTable DatA1{QStringLiteral("DatA1")};
    void TiskPokKnihy(int zpus, const QString& rname);
    // The cash inventory of a book to a day (TKNPOK03 and its variants).
    void TiskInventury(int zpus, const QString& rname);
    // The journal rows of the marked documents or of the one under the cursor (TKNPOK51).
    void TiskZauctovaniPokDokl(int zpus);

    // ---- "Stav pokladny" (formu14_stav.cpp)
    void btnStavClick();
    bool registrovanEET(const pokl::KlicPokladny& k) const;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;

    // ---- the document
    void UrciCisloDokladu();
    void NactiDoklad(bool kopie);
    void NaplnU025(bool kopie);
    void NastavHledaniF3();
    bool upravy() const { return bF2 || bF9; }

    // ---- head (formu14_hlava.cpp)
    // False when the text of the field is refused (it was said why).
    bool DBEditExit(const QString& nazevPole);
    // Why the text of a head field cannot be taken (empty when it can).
    QString ChybaTextuHlavy(const QString& nazevPole) const;
    void ComboBox106Change();
    void NactiKurzDokladu();
    void ZvolKnihu();
    void ZobrazHlavu();
    void PrevezmiZHlavy(const QString& nazevPole, const QString& text);
    void NastavSazby(const QDate& datDPH);
    // The head's total typed where it is the document's one line without VAT:
    // that line made, its amount changed or, for 0, the line removed.
    void CastkaZHlavy();
    // The head's total can be typed exactly while it is such a line (or none).
    void NastavCastkuHlavy();
    // The lines as the grid shows them, for the head's total.
    std::vector<doklad::RadekPokladny> zobrazeneRadky() const;

    // ---- lines (formu14_radky.cpp)
    void NastavSloupce();
    void UlozHodnotySloupce();
    // Single-entry books: the current line paying an invoice split by the
    // invoice's posting kinds (TU001.JURozuctDP 1), as its amount is left.
    void RozuctujPodleDp();
    void SloupecOpusten(const QString& nazevPole);
    bool PolozkaOpustena(const QString& n, uint8_t& stav);
    void TypDPHOpusten(const QString& n, uint8_t& stav);
    void VykonOpusten(const QString& n, uint8_t& stav);
    void PrepocetDPH();
    void Soucty();
    void DalsiBunka();
    Currency SazbaTypu(const QString& typDPH);
    // The second panel of the status bar: the name of the current line's
    // account (or of its posting kind in a single-entry firm).
    void UkazNazevUctu();
    // Why the text typed into a cell of the lines cannot be taken (empty when
    // it can); the text refused with the message, the cell kept open with it
    // (opened again when its editor `zavira`, is being closed).
    QString ChybaTextuBunky(const QModelIndex& bunka, const QString& text) const;
    void OdmitniTextBunky(QLineEdit* editor, const QModelIndex& bunka, const QString& chyba, bool zavira = false);
    // F7 on a line: its invoice in its invoice book.
    void UkazFakturuRadku();
    doklad::NastaveniPokladny nastaveniRadku() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavDetail();
    void postavMenuF8();
    void postavFaktury(QVBoxLayout* l);
    void ukazFaktury();
    bool klavesaFaktur(QObject* o, QKeyEvent* k);
    void rozvrhniFaktury(const QString& razeni);
    void postavHlavu(class QGridLayout* g);
    void postavRadky(class QVBoxLayout* l);
    void navazRadky();
    bool klavesaHlavy(QLineEdit* e, class QKeyEvent* k);
    bool klavesaGridu(class QKeyEvent* k);
    void vyberTextu(QLineEdit* e);
    void ukazStav(const doklad::SouctyPokladny& s);
    void obnovPoChybe();
    void poZapisu(bool nova);
    int sloupecPole(const QString& nazevPole) const;
    QString poleSloupce() const;
    // The cell whose column rules Enter or Tab has just run: leaving it does
    // not run them again.
    QPersistentModelIndex sloupecProbehl_;
    // The cell a refused text is about to be shown in again.
    QPersistentModelIndex bunkaKOtevreni_;
    bool zobrazuji_ = false;
    bool nacitam_ = false;
    pokl::VysledekZapisu zapsano_;   // the sign and number the last write gave
    bool tiskNoveho_ = false;        // printing a document just written as new
};
