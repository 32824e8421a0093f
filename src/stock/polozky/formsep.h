#pragma once
// "Překlady údajů položek": the chosen columns of the marked items in Czech
// and in the languages typed, one row per language; the translations typed
// (F4 takes the Czech text), written to the items' translations, saved to
// and read from a workbook or a CSV file.
#include <QDialog>
#include <QStringList>
#include "platform/memtable/memtable.h"

class MemTableModel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TFormSEP : public QDialog {
    Q_OBJECT
public:
    explicit TFormSEP(const QStringList& polozky, QWidget* parent = nullptr);
    ~TFormSEP() override;

    MemTable DatA1{QStringLiteral("DatA1")};
    QLineEdit *EditJazyky = nullptr, *EditUdaje = nullptr;
    QPushButton *btnNactiPol = nullptr, *btnZapsat = nullptr, *btnUlozit = nullptr, *btnNacist = nullptr, *btnKonec = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPlainTextEdit *MemoText = nullptr, *MemoVzor = nullptr;

    void btnNactiPolClick();
    void btnZapsatClick();
    void btnUlozitClick();
    void btnNacistClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ukazTexty();
    int radekVzoru(int radek) const;
    QString souborPrekladu(const char* titulek, bool uloz);
    QStringList polozky_, udaje_;
    MemTableModel* model_ = nullptr;
    bool ukazuji_ = false;
};
