#pragma once
// The dispatch book "Kniha rozvozu": the parcels of the carriers (S254). F2
// empties the workstation's work table; "Nevytištěné štítky" spreads the
// waiting sales of the chosen carrier over work parcels, F7, F8, Shift+F8 and
// "Přidat balík k faktuře" move and split pieces, "Zápis" writes them with
// the carrier's numbers and offers their labels; "Prův.sezn.bal." and
// "Prův.sezn.dob." close the open parcels' dispatch lists. The window only
// shows and asks; the data work is the service's (sluzbabaliku.h), every
// write one piece of work.
#include <QDateTime>
#include "books/formh90.h"
#include "stock/rozvoz/datadopravcu.h"
#include "stock/rozvoz/sluzbabaliku.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class QVBoxLayout;

void OtevriKnihuRozvozu(const QString& aText = QStringLiteral("Kniha rozvozu"), const QString& aKlic1 = {},
                        const QString& aKlic2 = {}, const QString& aKlic3 = {});

// Where the labels go: the folder a printing station takes ZPL files from,
// the port of an MPCL printer (settings of the workstation).
QString SlozkaStitku();
// The folder GLS's program in Poland takes its consignment files from and
// leaves its results in: a subfolder of the workstation's name.
QString SlozkaGLSPL();
// The folder of the label printer on USB (the labels of kind 12).
QString SlozkaStitkuUSB();
QString PortStitku();
// The program of WE|DO that gives its parcels their codes (a setting of the
// workstation; none by default, and WE|DO cannot be chosen without it).
QString ProgramWedo();
// The delivery-route option of the installation: the book keeps the firm's
// own routes instead of carrier parcels.
bool RezimTras();

class TFormS41 : public TFormH90 {
    Q_OBJECT
public:
    TFormS41(TFormH90::Vznik vznik, QWidget* parent);
    ~TFormS41() override;

    // ---- components of the entry page
    QGroupBox* RadioGroupZD = nullptr;
    QButtonGroup* dopravci = nullptr;
    QPushButton *btnNove = nullptr, *btnBalik = nullptr, *btnFaktury = nullptr;
    QPushButton *btnPredch = nullptr, *btnNasled = nullptr, *btnNovyBal = nullptr, *btnDalsiBal = nullptr;
    QTableWidget* DBGridD21 = nullptr;
    QLineEdit *EditPocBal = nullptr, *EditPocDob = nullptr, *EditCelkem = nullptr;
    // ---- F9 on a carrier's parcel: its recipient
    QWidget* PanelOpravy = nullptr;
    QLineEdit *EditNazev1 = nullptr, *EditNazev2 = nullptr, *EditUlice = nullptr, *EditPSC = nullptr, *EditMisto = nullptr,
              *EditTelefon = nullptr;
    // ---- the page of the writes of the last 20 days
    QWidget* StrankaDavek = nullptr;
    QTableWidget* GridDavky = nullptr;
    QPushButton *btnNastavitFaktury = nullptr, *btnFakturyFTP = nullptr;
    QList<stock::baliky::Davka> davky;
    void NactiDavky();
    // "Nastavit faktury pro nové štítky" of the current batch.
    void NastavFakturyDavky();
    // "Zapsat faktury na FTP": the invoices of the current batch's documents.
    void FakturyDavkyNaFTP();
    // The invoices of `doklady` uploaded and queued; the number that went.
    int NahrajFakturyNaFTP(const QList<int64_t>& doklady);
    // ---- the page of the batches sent to the carriers (the last 15 days)
    QWidget* StrankaOdeslanych = nullptr;
    QTableWidget* GridOdeslane = nullptr;
    QPushButton* btnPosliDavku = nullptr;
    QPushButton* btnPPLStavAPI = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QList<stock::baliky::OdeslanaDavka> odeslane;
    void NactiOdeslane();
    // "Poslat data" of that page: the current batch's file again, asked first.
    void btnPosliDavkuClick();
    // "Vytvořit seznam čárových kódů": the current batch's barcode sheet as a
    // PDF in the work folder, offered to the post by mail; the message.
    QPushButton* btnCarKodPostCZ = nullptr;
    QString btnCarKodPostCZClick();
    // The stored file of batch `id` of `zpusDopr` mailed to the post again
    // (other carriers' batches do not go again); the outcome is said.
    void PosliDavkuMailem(const QString& zpusDopr, int64_t id);
    // ---- the list page's commands
    QPushButton *btnSeznamB = nullptr, *btnSeznamD = nullptr, *btnStitky = nullptr, *btnPoslatData = nullptr;
    QPushButton* btnKodyPosta = nullptr;
    QPushButton *btnArchPSB = nullptr, *btnArchPSD = nullptr;
    // ---- PPL: its data address and the archive of its sends
    QPushButton *btnNastavE = nullptr, *btnArchiv = nullptr;
    // "Načíst GLS-PL": the numbers GLS's own program gave the Polish parcels.
    QPushButton* btnNactiGLSPL = nullptr;
    QString NactiGLSPL();
    // "Nastav email": PPL's address asked and kept.
    void btnNastavEClick();
    // "Archiv dat PPL": the sends of the last 30 days over the list.
    void btnArchivClick();
    QList<QDateTime> archivPPL;
    // The parcels PPL was sent at `odeslano` again as its text files by
    // mail; the message shown.
    QString PosliArchivPPL(const QDateTime& odeslano);
    // ---- the closings of the last 30 days, laid over the list
    QListWidget* ListBox1 = nullptr;
    QString arch;   // "B" or "D" while the list box shows that kind's closings, "E" PPL's sends
    QList<stock::baliky::UzaverkaArchivu> archiv;
    void btnArchPSClick(const QString& druh);
    // The chosen closing's list printed again; the list box closes.
    void ListBox1Vyber();
    void ZavriArchiv();
    // ---- the carrier desk: the open parcels per carrier
    bool rezimPrepazky = false;
    QWidget* PanelPocty = nullptr;
    QMap<QString, QLineEdit*> pocty;   // by carrier
    void NactiPocty();
    void NastavPocetVet1() override;

    // ---- the route option: the header and the stops
    bool rezimTras = false;
    QWidget* PanelD21 = nullptr;
    QLineEdit *EditRozvoz = nullptr, *EditDatum = nullptr, *EditTrasa = nullptr, *EditJmeno = nullptr, *EditSPZ = nullptr;
    QTableWidget* GridZastavky = nullptr;
    int64_t zapsanyRozvoz = 0;
    // The route sheet of route `rozvoz` as a PDF in the work folder; the message.
    QString TiskRozvozu(int64_t rozvoz);

    // What the last write wrote, for its labels.
    stock::baliky::Zapis posledniZapis;
    QString dopravceZapisu;

    // ---- the book's operations
    void DetailSetFocus() override;
    void StartProhlizeni() override;
    void StartPorizeni() override;
    void PripravZapis(TUkonKnihy& ukon, bool& dokoncit) override;
    void TestZrusit(bool& zrusit) override;
    void PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) override;
    void btnZapsatClick(QObject* sender = nullptr) override;

    QString Dopravce() const;
    // The post codes of WE|DO's service area, read once from its file.
    QSet<QString> pscOblasti;
    void NoveStitky();
    void NactiPracovni();
    void PresunObsahu(int rezim);
    // "Zadání váhy balíku": the unit weight of the current row.
    void ZadejVahu();
    // Parcels typed by hand within this entry.
    int radekBF = 0;
    // "Balík bez faktury": a parcel typed into its dialog added to the entry.
    void btnBalikClick();
    // "Balíky z označ.faktur": the entry made of the invoices marked in the
    // issued-invoice book, every line a parcel.
    void btnFakturyClick();
    void UzavTiskPS(const QString& druh);
    // The carriers whose parcel data the book sends (Česká pošta, DPD).
    static bool DopravceSDaty(const QString& zpusDopr);
    // "Poslat data": the carrier chosen among those, its data sent.
    void btnPoslatDataClick();
    // The unsent parcels of `zpusDopr` handed to it (a file by mail or the
    // queue of the outside process); the outcome is said.
    void PosliData(const QString& zpusDopr);
    // The F8 items "GLS CZ/SK - testovací XML soubor": GLS's XML file of
    // today's parcels made and kept in its folder, nothing sent or stamped.
    QAction *mnuF8_91 = nullptr, *mnuF8_92 = nullptr, *mnuF8_93 = nullptr;
    void TestGLS(const QString& zpusDopr);
    // A double click on a parcel of the list: its print stamp set, or
    // cleared when it was printed, after the question.
    void DBGrid1DblClick();
    // F8 "Zrušit uzávěrku označených balíků": the marked parcels' closing undone.
    QAction* mnuF8_21 = nullptr;
    void mnuF8_21Click();
    // Sends the prepared order file of the work folder to 123 Kurýr and shows what came back.
    void Test123kuryr();
    // "Zjisti stav API": the words of PPL's service on its state, a line of the memo.
    void btnPPLStavAPIClick();
    // The barcode sheet of Česká pošta for the parcels of the current row's
    // write, as a PDF in the work folder; the message shown.
    QString TiskKoduPosta();
    // The labels of the parcels of the last write (ZPL into the labels'
    // folder, MPCL to the printer's port); the message shown.
    QString TiskStitku(const QString& zpusDopr, const stock::baliky::Zapis& z);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postavVstup();
    void postavPrikazySeznamu();
    void postavTrasy();
    void postavOpravu(QVBoxLayout* l);
    void postavDavky();
    void postavOdeslane();
    void postavPocty();
    void postavPrikazyKnihy();
    void zrusBalik();
    void ukazOpravu(bool oprava);
    void pripravZapisOpravy(TUkonKnihy& ukon, bool& dokoncit);
    void pripravZapisTrasy(TUkonKnihy& ukon, bool& dokoncit);
    bool provedPraci(const QString& zmena, const std::function<void(db::Transaction&)>& prace);
    stock::baliky::Zapis zapisVPraci_;
    QString zpravaWedo_;
};
