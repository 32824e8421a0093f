#pragma once
// The item entry dialog "Zápis položky": the item editor frame in a modal
// dialog through which the other windows create, correct or show one item
// (TFormS01::ZapisSklPol). It adds the mode handling, the checks before the
// write and the write itself with its follow-ups: the stock card of a new
// item, the sync of the item's cards, the item in the next year's database,
// the barcode variants and the change queue.
#include <QDialog>
#include <QString>
#include <memory>
#include "platform/db/database.h"

class QPushButton;
class QKeyEvent;
class TFrameSF1;
class TFormS01;

class TFormS02 : public QDialog {
    Q_OBJECT
public:
    // The dialog for the entry values `s01` holds; the mode is its SklPolZpusob.
    explicit TFormS02(TFormS01& s01, QWidget* parent = nullptr);
    ~TFormS02() override;

    // Creation and showing before the dialog is shown modally: the frame set
    // up, the item opened, the size, the captions of the mode, the new row or
    // the correction started and the entry values shown. 0 when the dialog is
    // to be shown; otherwise its result without showing it (91 the item table
    // could not be opened, 2 the item to show or correct is not there).
    int Priprav();

    // The buttons' work (also reached by the keys F9, Esc and Ctrl+Enter).
    void btnZapsatClick();
    void btnZrusitClick();
    void btnOpravitClick();

    TFrameSF1* FrameSF1 = nullptr;
    QPushButton *btnZapsat = nullptr, *btnZrusit = nullptr, *btnOpravit = nullptr;
    QString errText, msgText;

    // The form's least size, to which a stored size is raised.
    static constexpr int MinVyska = 520, MinSirka = 760;

public slots:
    void done(int r) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // A key of the dialog (F9, Esc, Ctrl+Enter); true when it was used.
    bool klavesa(QKeyEvent* e);
    void nastavVelikost();
    void titulkyRezimu();
    void zobrazHodnoty();
    // The write's parts: the number of a new item that exists already, and the write itself.
    void existujiciPolozka(const QString& cislo, const QString& nazev, const QString& popis);
    void zapis(const QString& cislo);
    // The warehouse of the new card confirmed through the warehouse picker
    // when the stock has no default warehouse (0: no card).
    int potvrdSklad(int sklad);

    TFormS01& s01_;
    quint8 zpusob_ = 0;
    bool nalezena_ = false, aktivovano_ = false;
    // The transaction under the frame's row.
    db::Transaction pFIBTransR1;
};
