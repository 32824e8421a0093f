#pragma once
// The data export dialogs: "Export dat do XML" writes the rows of a table,
// given by a list of keys, as an XML file shaped by the export definitions of
// the system database (HX01 exports, HX02 nested levels, HX03 attributes);
// "Export dat - výběr údajů" chooses and orders the columns of a data export
// and remembers the choice per export. The CSV export of a report's data uses it.
#include <QDialog>
#include <QStringList>
#include <memory>

class MemTable;
class MemTableModel;
class QListWidget;
class QPushButton;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTableView;

class TFormHDX : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDX(QWidget* parent = nullptr);
    ~TFormHDX() override;

    QStringList sXML;     // the lines of the XML text
    QStringList sezn;     // the keys to export
    int cisloXML = 0;
    QString fnameXML;
    std::unique_ptr<MemTable> HX01, HX02, HX03;

    QPushButton *btnExport = nullptr, *btnUloz = nullptr, *btnKonec = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableView* CRDBGrid1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // The exports of a table; the first becomes the chosen one.
    void PripravExport1(const QString& tabulka);
    // The levels and attributes of the chosen export.
    void PripravExport2();
    // Builds the XML text of the keys. An export definition naming something
    // that is no plain column or table name is refused with a message.
    void ExportXML1();
    // Message 1024: the export of the chosen definition at once.
    void ProvedExport();
    void btnExportClick();
    // Asks for the file and writes the text in UTF-8; remembers the name.
    void btnUlozClick();

protected:
    bool event(QEvent* e) override;

private:
    std::unique_ptr<MemTableModel> model_;
};

// The caller's sequence: the dialog over the keys of a table, with a proposed file name.
void ExportToXML(const QString& tabulka, const QStringList& klice, const QString& fname);

class TFormTD4 : public QDialog {
    Q_OBJECT
public:
    explicit TFormTD4(QWidget* parent = nullptr);
    QStringList SU;          // every column offered, set by the caller
    QString NazevExportu;    // set by the caller
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;   // available, used
    QPushButton *btnPridej = nullptr, *btnOdeber = nullptr, *btnVse = nullptr, *btnNic = nullptr,
                *btnUlozit = nullptr, *btnPokracovat = nullptr;

    void NaplnListBoxy();
    QStringList pouzite() const;
    // The H006 key of the saved choice: "ED" + export name, cut to 20 characters.
    QString klic() const;

private:
    void presun(QListWidget* z, QListWidget* kam, bool vse);
    void nastavTlacitka();
};

// Lets the user choose the columns of an export; false when cancelled.
bool VyberUdajuExportu(const QStringList& sloupce, const QString& nazevExportu, QStringList& vybrane);
// Writes rows as CSV in CP1250: a header of the column names in double
// quotes, then one line per row separated by ";": texts in double quotes (their
// own double quotes removed), numbers and dates unquoted. Whole or not at all;
// false with `chyba` on failure.
bool ZapisCSV(const MemTable& radky, const QStringList& sloupce, const QString& soubor, QString* chyba = nullptr);
// The data export of a report (output mode 24): the column choice, the file,
// the CSV. Nothing is written when the user cancels.
void ExportDatTisk(const MemTable& radky, const QString& nazevExportu);
