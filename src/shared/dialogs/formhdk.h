#pragma once
// The address window "Zadání email adresy": To, Cc and Bcc filled from the
// contacts of the firm the mail is for, the whole address book or the
// colleagues.
#include <QDialog>
#include <memory>

class MemTable;
class MemTableModel;
class QLineEdit;
class QRadioButton;
class QTableView;

class TFormHDK : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDK(QWidget* parent = nullptr);
    ~TFormHDK() override;

    // The To text of the compose window (trimmed, ended with "; ").
    void NastavKomu(const QString& komu);

    void NactiKolegy();
    void Adresar1();      // the contacts of MailFirma
    void Adresar2();      // the whole address book
    void ZobrazKolegy();
    void PridejKomu();
    void PridejKopie();
    void PridejSkryta();
    void VyberKontakt();  // Enter: the row's address becomes To, and OK

    QLineEdit* EditHledej;
    QLineEdit* EditFirma;
    QRadioButton* rbKontakty;
    QRadioButton* rbAdresar;
    QRadioButton* rbKolegove;
    QTableView* DBGrid1;
    QLineEdit* EditKomu;
    QLineEdit* EditKopie;
    QLineEdit* EditSkryta;
    std::unique_ptr<MemTable> Adresy;
    std::unique_ptr<MemTable> Kolegove;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString adresaRadku() const;
    void pridej(QLineEdit* pole);
    void filtruj();
    MemTableModel* modelAdres_;
    MemTableModel* modelKolegu_;
};
