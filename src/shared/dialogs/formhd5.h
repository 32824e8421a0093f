#pragma once
// The compose window "Nová zpráva" (To, subject, attachments, text) with
// the address-book search, and the rows of the address book offered for
// mail addresses.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class MemTable;
namespace db { class Transaction; }
class MemTableModel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTableView;
class QLabel;

// The address-book rows with a mail address: firms (NAZEV, their second name
// as JMENO, ADRESAEMAIL as EMAIL, MISTO, ULICE) and their contacts (the firm's
// NAZEV, the contact's JMENO and EMAIL), ordered by NAZEV. With `text`: the
// rows whose names contain it (letter case ignored) or whose address contains
// it without diacritics; with `jenNazevFirmy` only the firm's name is
// searched. An empty text gives every row.
void NactiAdresyMailu(MemTable& t, const QString& text, bool jenNazevFirmy = false);
// The address book's module gives the statements of those rows (fields as
// above), run in order in the reading transaction: with `jenNazevFirmy` or
// `sTextem` they take :NAZEV (upper case) and, with `sTextem` only, :EMAIL.
void RegistrujAdresyMailu(
    std::function<QStringList(db::Transaction& t, bool jenNazevFirmy, bool sTextem)> dotazy);
// The fields of such a table, for a fresh MemTable.
void PripravAdresyMailu(MemTable& t);

class TFormHD5 : public QDialog {
    Q_OBJECT
public:
    explicit TFormHD5(QWidget* parent = nullptr);
    ~TFormHD5() override;

    // Fills the window as NovyMail gives it: an address "#" + firm name looks
    // up that firm's addresses (the first goes into To).
    void Napln(const QString& adresa, const QString& predmet, const QString& priloha, const QString& zprava);
    void NajdiMailyFirmy(const QString& naz1);

    QString ccList, bccList;
    bool zadaniAdresy = false;

    QLineEdit* EditKomu;
    QLineEdit* EditPredmet;
    QListWidget* ListBox1;
    QPlainTextEdit* RichEdit1;
    QTableView* DBGrid1;
    std::unique_ptr<MemTable> DatAdr;
    QLabel* panelPrilohy;
    QLabel* panelJmeno;
    QLabel* panelOd;

    void Komu();        // F3: the address window
    void Pripojit();    // F5: an attachment
    void MujEmail();
    void Odeslat();     // F8
    void HledejAdresu();            // Enter in the To field
    void VyberAdresu();             // a row of the address list
    void OdstranPrilohu();          // Delete in the attachment list
    bool adresyViditelne() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukazPocet();
    QStackedWidget* stack_;
    MemTableModel* model_;
};
