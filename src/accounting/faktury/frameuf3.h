#pragma once
// The detail of the issued-invoice book: the trade document frame with the
// head of an issued invoice (customer, payment, dates and VAT period,
// currency), its total groups by VAT band, the payment state, the delivery
// and reference fields, the postal address and VIES pages and the two texts.
// The frame keeps the VAT rates in step with the VAT date and the CZK total
// in step with the invoice total; the book window adds the head buttons.
#include <QHash>
#include <functional>
#include <optional>
#include "documents/obchod/framesf0.h"
#include "documents/pravidladph.h"

class QAction;
class QCheckBox;
class QMenu;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;

class TFrameUF3 : public TFrameSF0 {
    Q_OBJECT
public:
    explicit TFrameUF3(QWidget* parent = nullptr);
    ~TFrameUF3() override;

    // The head's displays follow once, when the event loop next turns:
    // many changes at once (a line posted, a recomputation) show together.
    void naplanujObnovu();

    // The head edit (or display) of head field `pole` (upper case), nullptr when none.
    QLineEdit* EditPole(const QString& pole) const;
    // Every edit and display bound to the head shows its field again; the
    // labels of the first totals group show the head's rates; status panel 4
    // shows "CELKEM " and the total.
    void UkazHlavicku();
    // The base frame's edits with the head's texts, then UkazHlavicku: an edit
    // both fill gets its text once, as UkazHlavicku gives it.
    void ObnovAUkazHlavicku();
    // The labels "Základní sazba 21%", "Snížená sazba 12%", "2.snížená sazba 10%"
    // of both totals groups from the head's DPH2, DPH1, DPH3.
    void NastavPopiskySazeb();
    // The payment state displays "Zbývá uhradit Kč" and "Zbývá uhradit CM".
    void UkazStavUhrad();

    // ---- head check boxes and buttons
    QCheckBox *CheckBoxOpravnyDD = nullptr, *CheckBoxDDPP = nullptr;   // "Opravný DD", "Přij.platba"
    QPushButton *btnAres = nullptr;
    QPushButton *btnAdr1 = nullptr, *btnAdr2 = nullptr, *btnAdr3 = nullptr, *btnAdr4 = nullptr;
    QLineEdit *DBEditA01C = nullptr;     // DATVYST
    QLineEdit *DBEditA16B = nullptr;     // KURZ
    QPlainTextEdit *DBMemoA1 = nullptr, *DBMemoA2 = nullptr;   // TEXT1, TEXT2
    QGroupBox* GroupStavUhrad = nullptr; // " Stav úhrad: "

    // ---- pages: 0 "Položky", 1 "Další údaje", 2 "Poštovní adresa", 3 the texts
    QWidget *TabSheetA12 = nullptr, *TabSheetA13 = nullptr;
    QGroupBox *GroupSoucty = nullptr, *GroupSoucty2 = nullptr;   // the totals of page 0 and page 1
    QGroupBox *GroupVIES = nullptr, *GroupOdberatel = nullptr;
    QLabel *LabelA12 = nullptr;          // "Datum splatn. / účet"
    QLabel *LabelA11 = nullptr;          // "Dat.DPH/Období/KH"
    QLineEdit *DBEditA12B = nullptr;     // UCETUC (hidden for single-entry firms)
    // "Přepočet DPH (F5)" on the current line (the window gives it its action).
    QPushButton* btnPrepocetDPH = nullptr;
    // The lines grid's menu: "Odečet zálohy, daň.dokladu k přijaté platbě" and
    // "Import položek faktury z CSV souboru", offered while an invoice is
    // entered or corrected (the window gives them their actions).
    QMenu* PopupMenuA2 = nullptr;
    QAction *mnuOdecetZalohy = nullptr, *mnuU224_A2 = nullptr;

    // ---- what the window answers for the frame
    // Leaving a typed band field of the head (KCBD1..3, KCDPH1..3, KCND,
    // FAKTCELK) with a changed value: the head recomputed from it.
    std::function<void(const QString& pole)> PasmoHlavickyExit;
    // A key pressed in the issue date before the frame's own handling; true
    // when the window used it up.
    std::function<bool(int key)> KlavesaDatumuVystaveni;

    // B5 of an invoice loads the exchange rate (the window's handler) and
    // Shift+F7 is the window's ARES look-up: no supplier-order history here.
    void btnB5Click() override {}
    // Every display, also the edit being typed into (after a button filled the head).
    void UkazHlavickuVse();
    // KCCELC = FAKTCELK × KURZ / KOEFKURZU in hundredths (an empty or zero rate counts as 1).
    void PrepoctiKc();
    // The head's sums the write will store (the rounding line it appends in
    // its band), which an entry shows in place of the buffer's own; none while
    // browsing or when the window has none to give.
    std::function<std::optional<doklad::SouctyHlavy>()> SouctyKZapisu;
    // After a head edit was left (its field, upper case); the window's rate rules.
    std::function<void(const QString& pole, Qt::FocusReason duvod)> PoOdchoduZHlavicky;

    void OdchodZHlavicky(QWidget* edit) override;
    void DBEditA01Exit(QWidget* edit);
    void CheckBoxDDPPClick();
    void NastavZdroje() override;
    // The colours of the VAT date (red when it is not the issue date or while
    // "Přij.platba" is ticked) and of the VAT period (red when it is not the
    // period of the VAT date).
    void UkazBarvyDatumu();
    // The text of a memo into its head field (as it is typed, so that a
    // button that leaves the focus in the text finds it stored): a text
    // longer than the field takes goes in cut to fit; with `upravitText`
    // (leaving the text) the memo is cut too and the user is told.
    void ZapisMemo(QPlainTextEdit* memo, bool upravitText = true);

    // The message that refuses a write while the rate edit holds a text that
    // is no positive number (a refused text stays shown until it is typed
    // over); empty when the rate may be written.
    QString NeprectenyKurz() const;
    // An entry begins or ends: a rate refused in the last one is forgotten,
    // so the next one starts from the rate its head is given.
    void ZapomenOdmitnutyKurz();

    // The head buffer as a grid model: its changes reach the window's handler.
    MemTableModel* DataSourceA1 = nullptr;

signals:
    // A value of the head buffer changed (or another invoice was loaded).
    void DataSourceA1DataChange();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QHash<QString, QLineEdit*> editPole_;   // the first edit (or display) of each head field
    // Every widget showing a head field, with that field's name.
    QList<std::pair<QLineEdit*, QString>> zobrazeni_;
    QLabel *lblSazba2_[2] = {}, *lblSazba1_[2] = {}, *lblSazba3_ = nullptr;
    // The rates the labels show and whether the second reduced row is shown,
    // as NastavPopiskySazeb last set them (not yet while `platne` is false).
    struct PopiskySazeb {
        Currency dph1, dph2, dph3;
        bool pasmo3 = false, platne = false;
    };
    PopiskySazeb popiskySazeb_;
    // The places in the head of the fields the labels, the payment state and
    // the date colours read at every refresh, found again whenever the head
    // buffer or its fields are others (verzePoliHlavy moved on).
    struct PoleDispleju {
        unsigned verze = 0;
        int dph1 = -1, dph2 = -1, dph3 = -1, kcbd3 = -1, kcdph3 = -1, kcCelc = -1, krcm = -1, kcZapl = -1, kurz = -1,
            faktCelk = -1, cmZapl = -1, datDph = -1, datVyst = -1, obdobiDph = -1;
    };
    PoleDispleju poleDispleju_;
    const PoleDispleju& poleDispleju(unsigned verze);
    void nastavPopiskySazeb(unsigned verze);
    void ukazStavUhrad(unsigned verze);
    void ukazBarvyDatumu(unsigned verze);
    // The field each text memo shows (its property "pole"), read again once
    // the property is set anew.
    QString poleMema_[2];
    bool poleMemaZnamo_[2] = {false, false};
    QLineEdit *edZbyvaKc_ = nullptr, *edZbyvaCM_ = nullptr;
    bool obnovaNaplanovana_ = false;
    QLineEdit* edit(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka);
    QLineEdit* zobraz(QWidget* rodic, const char* jmeno, const char* pole, int x, int y, int sirka);
    QLineEdit* registruj(QLineEdit* e, const char* pole);
    void popisek(QWidget* rodic, const QString& text, int x, int y, int sirka = 110);
    void adresa(QWidget* s, char pismeno, const char* predpona, int x, int y, int r);
    void vytvorHlavu();
    void vytvorSoucty();
    void vytvorDalsiUdaje();
    void vytvorAdresu();
    void vytvorTexty();
    void vytvorTlacitka();
    QGroupBox* skupinaSouctu(QWidget* rodic, const char* jmeno, bool upravy, int kolik);
    void sazbyPodleData();
    bool vse_ = false;
    // The sums shown in place of the buffer's (SouctyKZapisu), and the one
    // of head field `pole` among them (null when that field is not one).
    std::optional<doklad::SouctyHlavy> ukazaneSoucty_;
    const Currency* ukazanySoucet(const QString& pole) const;
    // Every widget of zobrazeni_ with what it shows: the sum standing for
    // its field (an index of the sums, -1 for none), whether an amount is
    // shown as stored, and its field's value and text when last shown.
    struct VazbaHlavy {
        QLineEdit* edit;
        QString pole;
        int soucet;
        bool cislo;
        TextZHlavy hodnota;
        ZnamyText* znamy;
    };
    std::vector<VazbaHlavy> vazby_;
    // The edits of zobrazeni_ whose texts the head's refresh gives after the base frame's.
    QSet<const QLineEdit*> moje_;
    void pripravVazby();
    QString textVazby(VazbaHlavy& v, unsigned verze, bool radek);
    // The rates' texts of the labels, by value.
    QHash<int64_t, QString> textySazeb_;
    QString sazbaTextem(Currency c);
    // Amounts as the head edits show them, by value, with the separators
    // they were written with: most of a new entry's sums are the same few
    // values, written again at every refresh.
    QString penizeTextem(Currency c);
    QHash<int64_t, QString> textyCastek_;
    QChar desetinnaCastek_, tisiceCastek_;
    // The rate edit shows a text the head refused (the head's rate is not
    // shown over it), and the head's rate at that moment: a rate that comes
    // into the head another way replaces the text.
    bool kurzOdmitnut_ = false;
    QString kurzHlavy_;
    QString kurzVHlave() const;
    bool kontrolaVstupu(QLineEdit* e, const QString& pole);
    // After the payment form was left: the head's account as the form gives
    // it, or (a form without one) as it was before (`predtim`).
    void uctemFormyUhrady(const QVariant& predtim);
    void textPole(QLineEdit* e, const QString& pole);
    // Edits whose text the base frame would have set just before (asked of
    // OdlozenoAZmeneno) are set anew even to the text they hold (the cursor,
    // the undo steps).
};
