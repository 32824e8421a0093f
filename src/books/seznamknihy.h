#pragma once
// The list dataset of a book: the rows of one SELECT, read on demand as the
// grid scrolls, with a cursor, key lookups and the fetch of the rest that the
// background loader runs on its own thread; and the Qt model that shows it.
//
// Thread rule: while the background loader runs (Nacitani() true), only the
// loader reads from the statement; the user-interface thread only reads rows
// already fetched. New rows reach the model through a queued signal, so the
// model changes only on the user-interface thread.
#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include "books/radkyseznamu.h"

namespace db { class Database; class Transaction; class Query; }
enum class MemFieldType;

class TSeznamKnihy : public QObject {
    Q_OBJECT
public:
    explicit TSeznamKnihy(QObject* parent = nullptr);
    ~TSeznamKnihy() override;

    // The statement and its read transaction's database. Update table and key
    // fields drive deletes and the re-finding of rows.
    QStringList SelectSQL;
    QString UpdateTableName;
    QString KeyFields;   // "A;B;C"
    QString RefreshSQL;  // kept for the descendants; rows are re-read by reopening
    // The list's statement with every condition and without its order, the
    // key fields' conditions added with the parameters :KLIC_RADKU_1.. (one a
    // field of KeyFields), and the items of the list's ORDER BY: one row of the
    // list is read again by its key alone (UkazRadek).
    QStringList KlicSQL;
    QString Poradi;
    // Values of the statement's :NAME parameters by upper-case name (a missing one is null).
    QVariantMap Params;

    void setDatabase(db::Database* database);
    db::Database* database() const { return db_; }
    db::Transaction* readTransaction() const { return tr_.get(); }

    // Opens the statement and reads the first `prvni` rows. Throws db::DbError.
    void Open(int prvni = 100);
    void Close();
    bool Active() const { return active_; }

    // Rows read so far and whether the statement has more.
    int RecordCount() const;
    bool AllFetched() const { return allFetched_.load(); }
    // Reads up to n further rows (user-interface thread, not while loading).
    int FetchMore(int n);
    // Reads every remaining row. Safe on the loader thread (the only reader then).
    void FetchAll();
    // Set by the background loader while it reads this list; closing, reopening
    // and searching the list wait until it is done.
    std::atomic<bool> nacita{false};
    void cekejNaNacteni() const;

    // ---- cursor
    int RecNo() const { return cur_ + 1; }   // 0 when empty
    int current() const { return cur_; }
    void setCurrent(int row);
    bool IsEmpty() const { return RecordCount() == 0; }
    bool Eof() const { return cur_ + 1 >= RecordCount() && AllFetched(); }
    void First() { setCurrent(0); }
    void Next();
    void Prior() { if (cur_ > 0) setCurrent(cur_ - 1); }

    // ---- fields
    int fieldCount() const { return int(names_.size()); }
    QString fieldName(int i) const { return names_.at(i); }
    int fieldIndex(const QString& name) const;   // case-insensitive; -1 when absent
    MemFieldType fieldType(int i) const;
    QVariant value(int row, int field) const;
    // The text form of a value (numbers plainly, dates "dd.MM.yyyy").
    QString text(int row, int field) const;
    // The text of the named field of the current row; throws std::runtime_error when absent.
    QString FieldText(const QString& name) const;
    QVariant FieldValue(const QString& name) const;

    // Finds the first row whose named fields ("A;B") have these texts, compared
    // without regard to letter case: among the rows read first, then reading
    // on only until the row is there. True when found.
    bool Locate(const QString& fields, const QStringList& values);
    // Removes a fetched row from the list (after it was deleted in the database).
    void removeRow(int row);

    // A row just written or corrected, read by its key (KeyFields, the values
    // as texts) with one statement (KlicSQL) and put into the list in place:
    // a corrected row replaces its old one, a row belongs where the list's
    // order puts it, and it becomes the current row. A row that sorts past the
    // rows read so far waits at the end of the list; the rows read on later
    // come before it until the list reaches its place. Nothing of the list is
    // read again.
    //   Ukazan      the row is in the list, current;
    //   MimoSeznam  no row of the key passes the list's conditions (any old
    //               copy of it is gone from the list);
    //   Nelze       the list cannot place it (no key statement, an order by
    //               texts, whose collation is the database's, or by an
    //               expression, a key found twice, a failed read): the caller
    //               reopens the list as before.
    // `novy`: a row just inserted, whose key no row had when it was written;
    // the list then looks for an old copy only where the row sorts, not
    // through every row it holds.
    enum class Zapsany { Ukazan, MimoSeznam, Nelze };
    Zapsany UkazRadek(const QStringList& hodnoty, bool novy = false);
    // Rows written after the list read them, waiting at its end for their place.
    int cekajicichRadku() const { return ocas_; }
    // Statements UkazRadek ran since the list was created.
    qint64 klicovychDotazu() const { return klicovychDotazu_; }

    // Rows read from the statement since the list was created, every opening
    // counted: what finding, scrolling and reopening cost in rows.
    qint64 nactenoRadku() const { return nactenoRadku_.load(); }

    // Moment the list was last opened.
    qint64 openedAtMs = 0;

signals:
    void opened();                 // after Open and Close (model reset)
    void rowsFetched();            // more rows are there (queued from the loader)
    void currentChanged(int row);
    void rowRemoved(int row);
    // Rows go into the list before the row `pozice` (the user-interface
    // thread only), then they are there.
    void radkyVkladany(int pozice, int pocet);
    void radkyVlozeny();
    void radekZmenen(int row);

private:
    int fetchInto(int n);
    int fetchPredCekajici(int n);
    struct PolozkaPoradi {
        int pole = -1;
        bool sestupne = false;
        bool nullPrvni = true;
    };
    bool nastavPoradi();
    bool prectiPoradi();
    // What nastavPoradi read them from (key fields and order) in this opening.
    QString poradiZ_;
    bool poradiOtevreni_ = false, poradiPlati_ = false;
    // The query's current row against the list's row in the list's order (<0 before).
    int porovnejSRadkem(const db::Query& q, int row) const;
    int porovnejRadky(int a, int b) const;
    bool stejnyKlic(const db::Query& q, int row) const;
    void vlozBlok(TRadkySeznamu::Blok& b, int pozice);
    std::vector<PolozkaPoradi> poradi_;
    std::vector<int> klicPole_;
    // The query of KlicSQL, kept with the text it was made of and, for each
    // of its parameters, the key's value it takes (its index) or the list's
    // parameter of its name (-1).
    std::unique_ptr<db::Query> klicQ_;
    QStringList klicSQLZ_;
    struct KlicovyParametr {
        QString nazev, jmeno;   // as the statement spells it; upper case
        int klic = -1;
    };
    std::vector<KlicovyParametr> klicParametry_;
    void pripravKlicovyDotaz();
    bool nastavKlic(db::Query& q, const QStringList& hodnoty);
    // A whole number of the key, where its text is one.
    struct CisloKlice {
        bool plati = false;
        qlonglong hodnota = 0;
    };
    std::vector<CisloKlice> cislaKlice(const QStringList& hodnoty) const;
    bool shodaKlice(int r, const QStringList& hodnoty, const std::vector<CisloKlice>& cisla);
    Zapsany polozRadek(TRadkySeznamu::Blok& radek, bool naMiste, int kopie, int pozice);
    // The row it reads, in a block kept for it: empty between reads.
    TRadkySeznamu::Blok klicRadek_;
    qint64 klicovychDotazu_ = 0;
    int ocas_ = 0;
    db::Database* db_ = nullptr;
    std::unique_ptr<db::Transaction> tr_;
    std::unique_ptr<db::Query> q_;
    QStringList names_;
    std::vector<MemFieldType> types_;
    mutable std::mutex mx_;
    TRadkySeznamu rows_;   // the rows read so far, typed
    std::atomic<bool> allFetched_{true};
    std::atomic<qint64> nactenoRadku_{0};
    bool active_ = false;
    int cur_ = -1;
};

// The grid model over a book's list: the columns named, their titles, title
// colours, and the text colour of marked rows.
class TSeznamKnihyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSeznamKnihyModel(TSeznamKnihy* ds, QObject* parent = nullptr);

    struct Sloupec {
        QString field;
        QString title;
        int width = 0;
        QColor color, fontColor, titleColor;
        int fontSize = 0, titleFontSize = 0;
    };
    // The columns shown; empty = every field of the list with its own name.
    void setSloupce(const std::vector<Sloupec>& s);
    const std::vector<Sloupec>& sloupce() const { return cols_; }
    std::vector<Sloupec>& sloupceRef() { return cols_; }
    int fieldAt(int column) const;
    // Tells whether a row is marked (drawn in red).
    std::function<bool(int row)> oznacena;
    int shownRows() const { return shown_; }
    // Fetches the list up to `radku` rows (unless it holds them, has them all,
    // or its loader is reading it) and shows every fetched row at once, not
    // through the queued notice: a grid about to paint gets its rows now.
    void doplnNa(int radku);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void obnovTitulky() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }
    // Colours the titles by the list's order (the ORDER BY items, "A.NAZEV DESC"
    // names NAZEV): the first column aqua, the second money green, the third
    // lime, every other one the plain title colour; then redraws them.
    void obarviTitulkyPodlePoradi(const QString& poradi);

private:
    void reset();
    void pridejRadky();
    TSeznamKnihy* ds_;
    std::vector<Sloupec> cols_;
    int shown_ = 0;
    int vkladano_ = 0;
    // The list's field of each column, looked up by its name once per opening
    // of the list (and again when the column's field changes), not per cell.
    struct PoleSloupce {
        QString nazev;
        int pole = -1;
    };
    mutable std::vector<PoleSloupce> polaSloupcu_;
};
