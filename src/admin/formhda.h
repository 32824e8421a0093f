#pragma once
// "Pomocník - nastavení číselných řad": the number of one book type composed
// of its parts with a sample, and new ranges for the type's books (or the
// books of a type that has none). The books window fills it and shows it, or
// drives its set-up, renumbering and write itself; the data work is
// TSluzbaPomocnika's.
#include <QDialog>
#include <QList>
#include "admin/sluzbahda.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TFormHDA : public QDialog {
    Q_OBJECT
public:
    explicit TFormHDA(QWidget* parent = nullptr);

    // ---- filled by the books window before it is shown
    TParamPomocnika param;
    QList<TKnihaPomocnika> knihy;
    // The widths as the window opens (the parts stay switched on).
    void NastavSirky(int rok, int kniha, int uzel, int pc, int rada);

    // ---- components
    QLineEdit *edNazev = nullptr, *edRok = nullptr, *edKniha = nullptr, *edUzel = nullptr, *edCisloPC = nullptr,
              *edRada = nullptr, *edVzor = nullptr, *edPocetPC = nullptr;
    QCheckBox *cbRok = nullptr, *cbKniha = nullptr, *cbUzel = nullptr, *cbPC = nullptr, *cbRada = nullptr;
    QSpinBox *seRok = nullptr, *seKniha = nullptr, *seUzel = nullptr, *sePC = nullptr, *seRada = nullptr;
    QComboBox *rgCislovani = nullptr, *rgVytvorit = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnVytvorit = nullptr, *btnNoveCislovani = nullptr, *btnZapis = nullptr, *btnKonec = nullptr;

    // ---- operations
    // The parts read off the type's books; enables creating or renumbering.
    void NastavPomocnika();
    QString NoveCislo(int rok, int kniha, int uzel, int cisloPC, int64_t rada);
    void UkazVzor();
    void btnVytvoritClick();
    void btnNoveCislovaniClick();
    // Writes in one piece of work; true when written (the window then closes with OK).
    bool btnZapisClick();
    // Administrator's right to renumber (the books window tells).
    bool spravce = true;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void postav();
    TCastiCisla casti();
    void prevezmiCasti(const TCastiCisla& c);
    void prevezmiParam();
    void ukazKnihy();
    bool prevezmiKnihy();
    bool zobrazeno_ = false;
    bool plneni_ = false;
};
