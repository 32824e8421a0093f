#pragma once
// "Foto galerie položky": the numbered photos of one item (or of a job
// order's documentation under "ZAK_" and its number). Every user browses it;
// a user with the right F9 on the items changes it: "Opravy  (F9)" starts the
// correction, F2 adds a row with a picture file, "Načti foto" loads one into
// the current row, "Zapsat změny" writes the whole gallery back, "Zrušit
// změny" reads it again. The data work is the gallery service's.
#include "books/sluzbaknihy.h"
#include <QDialog>
#include "platform/memtable/memtable.h"

class MemTableModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormSEJ : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEJ(QWidget* parent = nullptr);
    ~TFormSEJ() override;

    QString cisloPol, nazevPol, popisPol;
    bool pravoF9 = false;
    bool bF9 = false;          // the gallery is being changed
    int maxH1 = 300;           // pictures are never shown higher

    MemTable Galerie;
    MemTableModel* Model = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* EditNazevFoto = nullptr;
    QPushButton *btnNactiFoto = nullptr, *btnOpravy = nullptr, *btnZapsat = nullptr, *btnZrusit = nullptr,
                *btnZavrit = nullptr;

    // Reads the gallery of `cisloPol` and shows its first row.
    void NactiGalerii();
    void StartProhlizeni();
    void StartPorizeni();
    // Loads a picture file into the current row, or into a new one.
    void NactiFotoDoRadku(bool novyRadek);
    // "Opravdu zapsat změny ?", then the whole gallery written back.
    void ZapisData();
    void ZrusZmeny();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ukazObrazek();
    void novyRadek();
    // The whole gallery written back; false when it was not.
    bool zapis();
    bool nacteno_ = false;
    // The gallery's rows as read: a write finds them so, or is refused.
    TStavRadku stav_;
};

namespace stock::polozky {
// Opens the gallery of item `cislo` modally; the right F9 on S010 decides
// whether it may be changed.
void PolGalerieFoto(QWidget* rodic, const QString& cislo, const QString& nazev, const QString& popis);
} // namespace stock::polozky
