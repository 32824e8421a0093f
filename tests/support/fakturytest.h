#pragma once
// The issued-invoice book as a user meets it: the program started on a fresh
// installation, invoices and their lines put straight into the firm database,
// the book opened by "Účetnictví → Faktury vystavené", and its widgets found
// by their names.
#include <gtest/gtest.h>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>
#include "support/uzivatel.h"

class TFormU13;
class TFrameUF3;
class QLineEdit;
class QPushButton;
class SpoustecTisku;
class SpoustecSestav;
namespace db { class Database; }

namespace fakturytest {

using Sloupce = std::vector<std::pair<const char*, QVariant>>;

// One invoice head: the number and the columns a test sets; the rest take the
// usual values of a paid-nothing CZK invoice of today (book 1, customer
// "ALFA", 21 % basic rate, KURZ 1, DATSPLAT in 14 days), amounts 0 unless given.
struct Faktura {
    qint64 cislo = 0;
    Sloupce sloupce;
};

// The print service's previews written as PDF files of a temporary folder, in
// the order they were shown; with `zkusebniPredloha` every report is laid out
// by a one-row template of the invoice number and customer, the name of the
// template it asked for kept in `predlohy`. The program's engine is put back
// when it ends. Made after the program has started.
class NahledyPdf {
public:
    explicit NahledyPdf(bool zkusebniPredloha);
    ~NahledyPdf();
    NahledyPdf(const NahledyPdf&) = delete;
    NahledyPdf& operator=(const NahledyPdf&) = delete;
    QTemporaryDir dir;
    QStringList pdf;        // what each preview showed
    QStringList predlohy;   // the template each report asked for (zkusebniPredloha)

private:
    std::unique_ptr<SpoustecTisku> stroj_;
    SpoustecSestav* puvodni_ = nullptr;
};

// A text typed into cell `pole` of the invoice lines grid's current line, ended by Enter.
void napisDoBunky(TFormU13* kniha, const QString& pole, const QString& text);
// One line typed into the lines grid column by column (empty texts are
// skipped), then stored as leaving it stores it.
void pridejRadek(TFormU13* kniha, const QString& popis, const QString& mnoz, const QString& cena, const QString& typ);

class FakturyTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::UzivatelskyProgram> program;

    void SetUp() override;
    void TearDown() override;

    db::Database& data();
    // Inserts the head (bound values) and, when given, its lines (each line's
    // columns; RADEK numbered 1..n unless given).
    void vlozFakturu(const Faktura& f, const std::vector<Sloupce>& radky = {});
    // "Zapsat" neither prints the invoice at once nor offers to post it, as
    // the write tests want unless they ask for either.
    void bezTiskuAZauctovani();
    // Opens the book by its menu command; nullptr (and a failure) when it did not open.
    TFormU13* otevriKnihu();
    TFormU13* kniha() const { return kniha_; }
    TFrameUF3* ramec() const;

    // A widget of the book by its object name (a failure when none).
    QWidget* najdi(const QString& jmeno) const;
    template <class T>
    T* najdi(const QString& jmeno) const { return qobject_cast<T*>(najdi(jmeno)); }
    // The visible button of the book with this caption (ampersands ignored).
    QPushButton* tlacitko(const QString& text) const;
    // The list's row of invoice `cislo` made current (false when it is not listed).
    bool naFakturu(qint64 cislo);
    // How many rows the list shows, and their invoice numbers.
    int radkuSeznamu() const;
    QList<qint64> cislaSeznamu() const;

    QStringList zpravy() const;

    // ---- a new invoice typed as a user types it
    // The book opened by its menu command and F2 pressed; nullptr when no entry began.
    TFormU13* zacniNovou();
    // Text typed into the head edit of field `pole` (its old text selected
    // first), then Tab.
    void napisDoHlavy(const QString& pole, const QString& text);
    // One line typed into the lines grid column by column (empty texts are
    // skipped), then stored as leaving it stores it.
    void pridejRadek(const QString& popis, const QString& mnoz, const QString& cena, const QString& typ);
    // A text typed into cell `pole` of the lines grid's current line, ended by Enter.
    void napisDoBunky(const QString& pole, const QString& text);
    // "Zapsat" clicked.
    void zapsat();
    static void zpracuj() { testsupport::UzivatelskyProgram::zpracujUdalosti(); }
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        testsupport::UzivatelskyProgram::klavesa(k, m);
    }
    static void klikni(QWidget* w, QPoint kde = {}) { testsupport::UzivatelskyProgram::klikni(w, kde); }

private:
    TFormU13* kniha_ = nullptr;
    // The firm's and workstation's settings as they were before the test,
    // put back after it whatever the test set.
    struct Nastaveni;
    std::shared_ptr<Nastaveni> nastaveni_;
};

} // namespace fakturytest
